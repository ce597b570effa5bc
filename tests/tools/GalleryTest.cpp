#include "tools/gallery/Gallery.h"

#include "engine/world/Application.h"
#include "tests/support/AppTest.h"

// The parameter's base comes first, so that the pilot can be made for it.
class GalleryTest : public testing::WithParamInterface<Gallery::Entry>, public AppTest {
protected:
    GalleryTest() : AppTest({.development = GetParam().development}) {}
};

TEST_P(GalleryTest, OpensAndDrawsWithoutAFault) {
    Gallery::Show(pilot, GetParam());
    pilot.Shot(Application::DataDirectory() / "shot.png");
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest, testing::ValuesIn(Gallery::Entries()),
                         [](const auto& entry) { return entry.param.name; });
