#include <gmock/gmock.h>

/// Libraries that keep memory until the process ends. Leaks in our own code still fail a sanitizer run.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6Qml\nleak:libQt6WebEngine\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
