/*
 * Pushes game values into one card face, whose scene handles may each be unset, in which case that
 * part is skipped. The number and its text form share one label, so the later call wins, and
 * choosing a text mode hides the groups of the other two.
 */
#include "board/cards/KestrovanCardLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Label.h"

namespace kestrovan {
namespace {

void Show(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool bShown) {
    for (const auto& object : objects) {
        if (object)
            object->SetActive(bShown);
    }
}

} // namespace

void KestrovanCardLayout::SetCardNumber(int number) {
    if (!m_TextCardNumber)
        return;
    m_TextCardNumber->SetText(std::to_string(number));
    m_TextCardNumber->GetObject().SetActive(number != 0);
}

void KestrovanCardLayout::SetCardNumberText(std::string_view text) {
    if (!m_TextCardNumber)
        return;
    m_TextCardNumber->SetText(text);
    m_TextCardNumber->GetObject().SetActive(!text.empty());
}

void KestrovanCardLayout::SetTextMode(TextMode mode) {
    Show(m_GenericTextObjects, mode == TextMode::Generic);
    Show(m_SoloTextObjects, mode == TextMode::Solo);
    Show(m_MultiplayerTextObjects, mode == TextMode::Multiplayer);
}

void KestrovanCardLayout::SetUnplayableIcon(bool bShown) {
    // The present state is compared first, so that repeating the same value leaves the object
    // untouched.
    if (m_UnplayableIcon && m_UnplayableIcon->IsActiveSelf() != bShown)
        m_UnplayableIcon->SetActive(bShown);
}

bool KestrovanCardLayout::IsUnplayableIconShown() const {
    return m_UnplayableIcon && m_UnplayableIcon->IsActiveSelf();
}

} // namespace kestrovan
