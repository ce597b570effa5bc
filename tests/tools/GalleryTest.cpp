#include "tools/gallery/Gallery.h"

#include "engine/world/Application.h"
#include "tests/support/AppTest.h"

class GalleryTest : public AppTest, public testing::WithParamInterface<Gallery::Entry> {};

TEST_P(GalleryTest, OpensAndDrawsWithoutAFault) {
    Gallery::Show(pilot, GetParam());
    pilot.Shot(Application::DataDirectory() / "shot.png");
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest, testing::ValuesIn(Gallery::Entries()),
                         [](const auto& entry) { return entry.param.name; });
