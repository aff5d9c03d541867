/*
 * Applies one index to several tables of looks: chat colours, image and text colours, button and
 * toggle colour blocks, sprites and animator controllers. The index comes from a caller, from a
 * fixed start-up value or from the stored theme, and all three ways end in Colorize. Each table
 * checks the index against its own length, so a short one leaves its elements as they are while
 * the others still change.
 */
#include "framework/widgets/ColorByFaction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/widgets/FactionChatColors.h"

namespace kestrovan {
namespace {

/// Calls `apply` with each element that still exists.
template <class T>
void ForEachLive(const std::vector<engine::Handle<T>>& elements, auto apply) {
    for (const engine::Handle<T>& element : elements) {
        if (element)
            apply(*element);
    }
}

} // namespace

void ColorByFaction::Colorize(std::uint32_t factionIndex) {
    const std::size_t index = factionIndex;
    // The handle names a plain component, so the cast looks for the chat interface on it; an empty
    // handle or a component without the interface gives null, and the chat is skipped. Both lists
    // must reach the index.
    if (auto* chat = dynamic_cast<FactionChatColors*>(m_chatReplacement.chat.Get());
        chat && index < m_chatReplacement.Faction_colors_local.size() &&
        index < m_chatReplacement.Faction_colors_opp.size()) {
        const engine::Color opponent = m_chatReplacement.Faction_colors_opp[index];
        chat->SetChatColors(m_chatReplacement.Faction_colors_local[index], opponent, opponent);
        // The prefixes are built from the colours, so this has to follow the call that sets them.
        chat->ResetColorStrings();
    }
    for (const ColorizeImageTextEntry& entry : m_RecolorImageTextEntries) {
        // With two colours, indexes 0 and 1 recolour the elements and 2 leaves this entry alone.
        if (index >= entry.Faction_colors.size())
            continue;
        const engine::Color color = entry.Faction_colors[index];
        ForEachLive(entry.images, [&](engine::Image& image) { image.SetColor(color); });
        ForEachLive(entry.textFields, [&](engine::RichLabel& text) { text.SetColor(color); });
    }
    for (const ColorizeButtonEntry& entry : m_RecolorButtonEntries) {
        if (index >= entry.Faction_colors.size())
            continue;
        const engine::ColorBlock& colors = entry.Faction_colors[index];
        ForEachLive(entry.buttons, [&](engine::Button& button) { button.SetColors(colors); });
        ForEachLive(entry.toggles, [&](engine::Toggle& toggle) { toggle.SetColors(colors); });
    }
    for (const ImageReplacementEntry& entry : m_ImageReplacementEntries) {
        if (index < entry.Faction_images.size())
            ForEachLive(entry.images, [&](engine::Image& image) { image.SetSprite(entry.Faction_images[index]); });
    }
    for (const AnimatorReplacementEntry& entry : m_AnimatorReplacementEntries) {
        if (index < entry.Faction_controllers.size()) {
            ForEachLive(entry.animators,
                        [&](engine::Animator& animator) { animator.SetController(entry.Faction_controllers[index]); });
        }
    }
}

void ColorByFaction::ColorizeByTheme() {
    const auto* settings = GetEngine().GetServices().Find<engine::SettingsStore>();
    // Without a settings service or a stored value the theme is 0. A negative value wraps, -1 to
    // 4294967295, and so falls outside lists of any practical length.
    Colorize(static_cast<std::uint32_t>(settings ? settings->GetInt(k_themeSetting, 0) : 0));
}

void ColorByFaction::OnFirstFrame() {
    switch (m_startupAction) {
    case StartupFunction::DoNothing: break;
    case StartupFunction::ColorizeWithValue: Colorize(m_startupColorizeValue); break;
    case StartupFunction::ColorizeByTheme: ColorizeByTheme(); break;
    }
}

} // namespace kestrovan
