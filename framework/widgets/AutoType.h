#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {
struct AudioClip;
class PlainLabel;
} // namespace engine

namespace kestrovan {

/// Types the text of the plain label beside it out one character at a time, with a sound for each when one is set.
/// A character is a whole UTF-8 code point, so that no letter of Russian, Polish, Chinese or Japanese shows broken.
class AutoType final : public engine::Component {
public:
    /// Types the text from the start. On an inactive object the label takes the whole text, which its activation
    /// then types.
    void SetMessage(std::string_view text);
    const std::string& GetMessage() const { return message; }

    /// Seconds between two characters.
    float letterPause = 0.01f;
    std::shared_ptr<const engine::AudioClip> sound;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    engine::Task TypeMessage();
    engine::PlainLabel* FindLabel() const;

    std::string message;
    engine::TaskId routine = engine::TaskId::None;
};

} // namespace kestrovan
