#pragma once

#include "engine/text/StyledText.h"

namespace engine {

/// Reads the markup that engine/text/README.md lists, starting from the given size and style.
///
/// Any input is fine: a tag that is unknown or malformed, or that closes nothing, stays in the text as it stands.
StyledText ParseRichText(std::string_view markup, float size, FontStyle style = {});

/// Makes text from outside, such as a player's name, show as it stands: it can neither open nor finish a tag.
std::string EscapeRichText(std::string_view text);

/// The tag that starts opaque text of this colour. The channels are truncated, so 0.5 gives 7F.
std::string MakeColorTag(Color color);

} // namespace engine
