#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace kestrovan {

/// On a touch screen a text that says "Click" says "Tap" instead; elsewhere it stays as it is. It applies to a text
/// that is already expanded, so that keys are never changed and every language's own wording stays.
std::string AdaptToTouch(engine::Engine& engine, std::string_view text);

} // namespace kestrovan
