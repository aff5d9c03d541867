#pragma once

#include <string>
#include <string_view>

namespace kestrovan {

/// Makes text from outside, such as a player's name or a text from the online service, show as it stands wherever it
/// goes: into a key's arguments, into a key text or onto a rich label. The result can neither open a key ("${", "$["),
/// end an argument or split one (":", "}"), take the place of an argument ("%s", "%0s") nor open a tag.
///
/// The markup has no escapes of its own, so "$" and "%" are followed by an invisible word joiner, and ":" and "}"
/// become the look-alikes U+2236 and U+2775. A plain label that shows outside text without markup needs none of this.
std::string EscapeOutsideText(std::string_view text);

} // namespace kestrovan
