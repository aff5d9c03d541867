#include "engine/storage/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto values = engine::ParseSettings({reinterpret_cast<const char*>(data), size});
    if (!values)
        return 0;
    // The texts are compared and not the values, because a float that is not a number differs from itself.
    const std::string text = engine::FormatSettings(*values);
    const auto reread = engine::ParseSettings(text);
    engine::Check(reread && engine::FormatSettings(*reread) == text, "Settings changed by being saved and read again.");
    return 0;
}
