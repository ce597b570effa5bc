#include "platform/Zip.h"
#include "shell/assets/AssetBundle.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    // A bundle may unpack to far more than a fuzzer's memory: a small limit first keeps each run small.
    const auto entries = Zip::Read(archive, 1 << 20);
    if (!entries) return 0;
    const AssetBundle bundle = AssetBundle::Open(archive);
    if (!bundle) return 0;
    // Pictures go to the platform's decoders, which are not ours to fuzz.
    for (const auto& [path, content] : *entries) {
        bundle.LoadJson(path);
        bundle.LoadClip(path);
    }
    return 0;
}
