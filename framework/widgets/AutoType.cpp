/*
 * Types a message into the label with a task that shows a prefix one code point longer after each
 * pause. Activation takes the label's own text as the message, and deactivation puts the whole
 * message back, so that the next activation does not start from a half-typed one.
 */
#include "framework/widgets/AutoType.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/widgets/PlainLabel.h"

namespace kestrovan {

void AutoType::SetMessage(std::string_view text) {
    // The running task reads the message again after every pause, so it must stop before the text
    // changes under its offset.
    StopTask(routine);
    message = text;
    engine::PlainLabel* label = FindLabel();
    if (!IsActiveAndEnabled()) {
        if (label)
            label->SetText(message);
        return;
    }
    if (label)
        label->SetText({});
    routine = StartTask(TypeMessage());
}

void AutoType::OnActivate() {
    engine::PlainLabel* label = FindLabel();
    message = label ? label->GetText() : std::string();
    if (label)
        label->SetText({});
    routine = StartTask(TypeMessage());
}

void AutoType::OnDeactivate() {
    StopTask(routine);
    if (engine::PlainLabel* label = FindLabel())
        label->SetText(message);
}

engine::Task AutoType::TypeMessage() {
    for (std::size_t offset = 0; offset < message.size();) {
        // Moves the offset past one whole code point: for "Żó", two bytes each, it becomes 2, then
        // 4.
        engine::ReadCodePoint(message, offset);
        if (engine::PlainLabel* label = FindLabel())
            label->SetText(std::string_view(message).substr(0, offset));
        if (sound) {
            if (auto* source = GetObject().GetComponent<engine::AudioSource>())
                source->PlayOneShot(sound);
        }
        co_await engine::WaitSeconds(letterPause);
    }
}

engine::PlainLabel* AutoType::FindLabel() const {
    return GetObject().GetComponent<engine::PlainLabel>();
}

} // namespace kestrovan
