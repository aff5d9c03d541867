#include "decisions/popups/GameOverPopupBuilder.h"

#include "board/tokens/BoardPalette.h"
#include "decisions/popups/DetailsPopup_GameOver.h"
#include "decisions/popups/DetailsPopup_GameOverCell.h"
#include "decisions/popups/PopupWidgets.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = PopupWidgets;
namespace anchor = engine::anchor;

constexpr Vector2 k_rowSize{380, 36};

SceneObject& AddList(SceneObject& parent, std::string name, Vector2 position, float height = 300) {
    SceneObject& list = W::AddPlace(parent, std::move(name), anchor::k_top, position, {380, height});
    list.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayout{.axis = engine::Axis::Vertical,
                                                                      .spacing = 4,
                                                                      .alignment = anchor::k_top,
                                                                      .widths = engine::ChildSizing::Keep,
                                                                      .heights = engine::ChildSizing::Keep});
    return list;
}

/// A row of a country: its name, and either its resources or its governance.
engine::ObjectTemplate MakeRow(bool bResources) {
    return [bResources](engine::Engine& engine) {
        auto row = std::make_unique<SceneObject>(engine, "Row");
        engine::RectTransform::Of(*row).Place(anchor::k_top, {0, 0}, k_rowSize);
        auto& cell = row->AddComponent<DetailsPopup_GameOverCell>();
        cell.m_countryName = W::AddKeyLabel(*row, "Name", "", anchor::k_left, {0, 0}, {260, 36});
        if (bResources) {
            SceneObject& value = W::AddPanel(*row, "Resources", anchor::k_right, {-40, 0}, {64, 32}, palette::k_slot);
            cell.m_resourceImage = *value.GetComponent<engine::Image>();
            cell.m_resourceColors = {palette::k_slot, palette::k_governance[3], palette::k_governance[2],
                                     palette::k_governance[1]};
            cell.m_resourceValue = W::AddLabel(value, "Value", anchor::k_center, {0, 0}, {60, 32});
            cell.m_oilIcon =
                W::AddKeyLabel(*row, "Oil", "${Key_OilBonus}", anchor::k_right, {0, 0}, {36, 32}).GetObject();
        } else {
            cell.m_goverenceLocator = W::AddLocator(*row, "Governance", anchor::k_right, {0, 0}, {100, 36});
        }
        return row;
    };
}

DetailsPopup_GameOver::Block AddBlock(SceneObject& frame, std::string name, std::string key, bool bList) {
    SceneObject& root = W::AddPlace(frame, std::move(name), anchor::k_center, {0, -40}, {820, 380});
    W::AddKeyLabel(root, "Text", std::move(key), anchor::k_top, {0, 0}, {800, 40});
    DetailsPopup_GameOver::Block block{.root = root};
    if (bList)
        block.list = AddList(root, "List", {0, -48});
    return block;
}

} // namespace

void GameOverPopupBuilder::Build(SceneObject& place, PopupManager& host) {
    SceneObject& frame = W::AddFrame(place, "Game Over", {900, 620});
    auto& popup = frame.AddComponent<DetailsPopup_GameOver>();
    host.m_Popups[static_cast<std::size_t>(EPopups::GAME_OVER)] = popup;

    W::AddKeyLabel(frame, "Title", "${Key_GameOverTitle}", anchor::k_top, {0, -20}, {820, 44},
                   PopupWidgets::k_headingSize);
    engine::RichLabel& winner = W::AddLabel(frame, "Winner", anchor::k_top, {0, -70}, {820, 44}, 32);
    popup.m_WinnerName = winner;
    popup.m_ResultText =
        W::AddKeyLabel(frame, "Result", "", anchor::k_top, {0, -116}, {820, 36}, PopupWidgets::k_headingSize);
    auto& colorizer = frame.AddComponent<ColorByFaction>();
    colorizer.m_RecolorImageTextEntries.push_back(
        {.Faction_colors = {palette::k_ink, palette::k_jihadist, palette::k_us}, .textFields = {winner}});
    popup.m_colorizer = colorizer;
    popup.m_cellTemplateRes = MakeRow(true);
    popup.m_cellTemplate = MakeRow(false);

    popup.m_resJihadist = AddBlock(frame, "Jihadist Resources", "", true);
    popup.m_resJihadist_Text = *popup.m_resJihadist.root->FindChild("Text")->GetComponent<UILocalizedText>();
    popup.m_resUS = AddBlock(frame, "US Resources", "${GameResult_USResourceWin}", true);
    popup.m_govJihadist = AddBlock(frame, "Jihadist Governance", "${GameResult_JHGovernanceWin}", true);
    popup.m_govUS = AddBlock(frame, "US Governance", "${GameResult_USGovernanceWin}", true);
    popup.m_WMD = AddBlock(frame, "WMD", "${GameResult_WMD}", false);
    popup.m_noCells = AddBlock(frame, "No Cells", "${GameResult_NoCells}", false);
    popup.m_deckReshuffleHuman = AddBlock(frame, "End Of Deck", "${GameResult_EndOfDeck}", false);
    SceneObject& human = *popup.m_deckReshuffleHuman.root;
    // Each column says whose countries it lists, and its total what it counts.
    W::AddKeyLabel(human, "Header US", "${Key_SideUS}", anchor::k_top, {-210, -44}, {380, 32});
    W::AddKeyLabel(human, "Header Jihad", "${Key_SideJihadist}", anchor::k_top, {210, -44}, {380, 32});
    popup.m_deckReshuffleHuman.list = AddList(human, "List US", {-210, -80}, 260);
    popup.m_deckReshuffleHuman_List_Jihad = AddList(human, "List Jihad", {210, -80}, 260);
    W::AddKeyLabel(human, "Total US Caption", "${Key_TotalResources}", anchor::k_bottomLeft, {20, 0}, {300, 36});
    W::AddKeyLabel(human, "Total Jihad Caption", "${Key_TotalResources}", anchor::k_bottomLeft, {440, 0}, {300, 36});
    popup.m_deckReshuffleHuman.total = W::AddLabel(human, "Total US", anchor::k_bottomLeft, {320, 0}, {60, 36});
    popup.m_deckReshuffleHuman_Resources_Jihad =
        W::AddLabel(human, "Total Jihad", anchor::k_bottomLeft, {740, 0}, {60, 36});
    popup.m_deckReshuffleBot = AddBlock(frame, "End Of Deck Bot", "${GameResult_EndOfDeckBot}", true);
    for (const auto* block : {&popup.m_resJihadist, &popup.m_resUS, &popup.m_govJihadist, &popup.m_govUS, &popup.m_WMD,
                              &popup.m_noCells, &popup.m_deckReshuffleHuman, &popup.m_deckReshuffleBot})
        block->root->SetActive(false);

    engine::Button& offline =
        W::AddButton(frame, "Button Close Offline", "${Key_LeaveGame}", anchor::k_bottom, {0, 24});
    offline.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCommit(); });
    popup.m_OfflineCloseButton = offline.GetObject();
    engine::Button& online =
        W::AddButton(frame, "Button Close Online", "${Key_LeaveGame}", anchor::k_bottom, {-120, 24});
    online.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCommit(); });
    popup.m_OnlineCloseButton = online.GetObject();
    engine::Button& rematch =
        W::AddButton(online.GetObject(), "Button Rematch", "${Key_Rematch}", anchor::k_center, {240, 0});
    rematch.GetClicked().Add(popup, [&popup] { popup.OnRematchButtonPressed(); });
    engine::Button& hide = W::AddButton(frame, "Button Hide", "${Key_Hide}", anchor::k_topRight, {-16, -16}, {96, 40});
    hide.GetClicked().Add(popup, [&popup] { popup.SetHideValue(!popup.GetIsHidden()); });
    popup.m_HideTabLabel = W::GetButtonLabel(hide);
}

} // namespace kestrovan
