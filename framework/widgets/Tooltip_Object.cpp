/*
 * Shows one tooltip box beside the pointer once the pointer has stayed still long enough over the
 * current location. Setting or releasing a location hides the box and restarts the wait. FrameStep
 * counts the rest time, shows the parts and moves the box, even while it is hidden. Reset clears
 * the offset and the override, so SetOffset and SetOverrideTime must come after
 * SetCurrentTooltipLocation to have an effect.
 */
#include "framework/widgets/Tooltip_Object.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/widgets/Tooltip_Location.h"
#include "framework/widgets/TouchWording.h"

#include <algorithm>

namespace kestrovan {

void Tooltip_Object::SetCurrentTooltipLocation(Tooltip_Location& location) {
    m_currentLocation = location;
    Reset();
}

void Tooltip_Object::ReleaseTooltip() {
    m_currentLocation = {};
    Reset();
}

void Tooltip_Object::SetText(std::string_view keyText) {
    if (m_displayLocalizedText) {
        m_displayLocalizedText->SetKeyText(keyText);
    } else if (m_displayText) {
        // Text without "${" is taken as a bare key and wrapped, so "Title" is converted as
        // "${Title}". If the conversion gives nothing, the text that was passed in is shown
        // instead.
        LocalizationService& service = LocalizationService::Instance(GetEngine());
        std::string_view text =
            keyText.find("${") != std::string_view::npos
                ? service.ConvertLocalizationKeysWithStringBuilder(keyText)
                : service.ConvertLocalizationKeysWithStringBuilder("${" + std::string(keyText) + "}");
        m_displayText->SetText(text.empty() ? keyText : text);
    }
    if (m_displayText)
        m_displayText->SetText(AdaptToTouch(GetEngine(), m_displayText->GetText()));
}

void Tooltip_Object::SetOverrideTime(bool bUseOverrideTime, float seconds) {
    m_bUseOverrideTime = bUseOverrideTime;
    m_OverrideTime = seconds;
}

void Tooltip_Object::Reset() {
    m_tooltipOffset = {};
    SetShown(false);
    m_bDisplaying = false;
    m_timer = 0;
    m_bUseOverrideTime = false;
}

void Tooltip_Object::SetShown(bool bShown) {
    if (m_displayText)
        m_displayText->SetEnabled(bShown);
    if (m_displayBase)
        m_displayBase->SetEnabled(bShown);
    if (m_displayBorder)
        m_displayBorder->SetEnabled(bShown);
}

void Tooltip_Object::FrameStep() {
    const engine::Vector2 pointer = GetEngine().GetServices().Get<engine::Input>().GetPointerPosition();
    if (m_currentLocation && !m_bDisplaying) {
        // Any movement sets the wait back to zero. With a limit of 0.5 and frames of 0.2 seconds,
        // the box shows on the third resting frame, at 0.6. An override of 0 shows it at once,
        // even while the pointer moves. Once shown, it stays until Reset.
        const bool bResting = pointer.x == m_lastMouseX && pointer.y == m_lastMouseY;
        m_timer = bResting ? m_timer + GetEngine().GetClock().GetDeltaTime() : 0;
        if (m_timer >= (m_bUseOverrideTime ? m_OverrideTime : m_delayTimer)) {
            SetShown(true);
            m_bDisplaying = true;
            // The box takes its text's size at once, so that it is kept inside the window from its first frame.
            GetEngine().GetServices().Get<engine::LayoutSystem>().Update();
        }
    }
    FollowPointer(pointer);
    m_lastMouseX = pointer.x;
    m_lastMouseY = pointer.y;
}

void Tooltip_Object::FollowPointer(engine::Vector2 pointer) {
    const engine::SceneObject* parent = GetObject().GetParent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const auto local = parentRect ? parentRect->ScreenToLocal(pointer) : std::nullopt;
    // Without a parent rectangle, or a pointer position inside its plane, the box stays where it
    // was.
    if (!local)
        return;
    const engine::Rect box = GetObject().GetComponent<engine::RectTransform>()->GetRect();
    const engine::Rect room = parentRect->GetRect();
    // Near an edge of the window the box goes to the other side of the pointer, as far from it as it was, so that it
    // neither covers what the pointer shows nor is cut off; what still does not fit is pushed back inside.
    const auto place = [](float from, float offset, float low, float size, float roomLow, float roomSize) {
        // Here low is the box's near edge relative to its own position. In a room from 0 to 100, a
        // box of size 30 with low 0, pointer 80 and offset 10 would end at 120, so it moves to 40
        // and ends at 70, again 10 from the pointer.
        float at = from + offset;
        if (at + low < roomLow || at + low + size > roomLow + roomSize) {
            const float other = offset >= 0 ? from - offset - low - size : from - offset - low;
            if (other + low >= roomLow && other + low + size <= roomLow + roomSize)
                at = other;
        }
        // A box as large as the room or larger is aligned with the room's low edge. This also
        // keeps the lower limit of std::clamp below its upper one, which it requires.
        return size >= roomSize ? roomLow - low : std::clamp(at, roomLow - low, roomLow + roomSize - low - size);
    };
    GetTransform().SetLocalPosition({place(local->x, m_tooltipOffset.x, box.x, box.width, room.x, room.width),
                                     place(local->y, m_tooltipOffset.y, box.y, box.height, room.y, room.height),
                                     m_tooltipOffset.z});
}

} // namespace kestrovan
