#pragma once

#include <string>
#include <string_view>

namespace test {

/// What a rich label with this markup shows a reader: its characters, with those of each link in square brackets after
/// the link's id, and a "*" before each other character that is bold, italic, coloured, sized or a sprite. Outside text
/// that is escaped for key markup reads as it was written: the invisible word joiner is left out, and the look-alikes
/// of ":" and "}" read as those.
std::string DescribeShownText(std::string_view markup);

} // namespace test
