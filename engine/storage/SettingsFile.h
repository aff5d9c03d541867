#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int32_t, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// The settings file has one setting on a line, as `int Key=3`, `float Key=0.5` or `string Key=any text`. A backslash
// escapes a line feed (\n), a carriage return (\r), itself and, in a key, the equals sign. Empty lines are ignored.

std::string FormatSettings(const SettingValues& values);

/// The error names the first bad line but never quotes it.
Result<SettingValues> ParseSettings(std::string_view text);

} // namespace engine
