/*
 * Assembles the widgets of the game-over popup and stores handles to them in its
 * DetailsPopup_GameOver component, which works with them later. The blocks for the different
 * endings share one area of the frame and are all switched off at the end of the build, so the
 * popup has to activate the one it needs. Country rows are not made here: the popup receives two
 * templates, one with resources and one with governance, and the blocks have empty lists for the
 * rows. The buttons lead straight to methods of the popup.
 */
#include "decisions/popups/GameOverPopupBuilder.h"

#include "board/tokens/BoardPalette.h"
#include "decisions/popups/DetailsPopup_GameOver.h"
#include "decisions/popups/DetailsPopup_GameOverCell.h"
#include "decisions/popups/PopupDice.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = WidgetKit;
using build::Place;
constexpr const build::Theme& k_popups = build::Theme::k_popups;
namespace anchor = engine::anchor;

// As wide as the lists that AddList makes, so a row fills its list from side to side.
constexpr Vector2 k_rowSize{380, 36};

// The rows keep their own size. At 36 high with a spacing of 4, seven rows take 7 * 36 + 6 * 4 =
// 276 and fit the default height of 300, while an eighth would bring them to 316. A list of height
// 260 holds six, at 236.
SceneObject& AddList(SceneObject& parent, std::string name, Vector2 position, float height = 300) {
    SceneObject& list = W::Group(parent, std::move(name), Place::At(anchor::k_top, position, {380, height}));
    list.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayout{.axis = engine::Axis::Vertical,
                                                                      .spacing = 4,
                                                                      .alignment = anchor::k_top,
                                                                      .widths = engine::ChildSizing::Keep,
                                                                      .heights = engine::ChildSizing::Keep});
    return list;
}

/// A row of a country: its name, and either its resources or its governance.
engine::ObjectTemplate MakeRow(bool bResources) {
    // The flag is captured by value because the template is called after MakeRow has returned.
    return [bResources](engine::Engine& engine) {
        auto row = std::make_unique<SceneObject>(engine, "Row");
        engine::RectTransform::Of(*row).Place(anchor::k_top, {0, 0}, k_rowSize);
        auto& cell = row->AddComponent<DetailsPopup_GameOverCell>();
        // The key is empty because SetCountryData sets the name for the country of the row.
        cell.m_countryName = W::KeyText(*row, "Name", "", Place::At(anchor::k_left, {0, 0}, {260, 36}), k_popups.body);
        // The handles of the branch not taken stay empty, and
        // DetailsPopup_GameOverCell::SetCountryData tests them before use.
        if (bResources) {
            // The offset of -40 leaves room for the oil mark, 36 wide, at the row's right edge.
            SceneObject& value =
                W::Panel(*row, "Resources", Place::At(anchor::k_right, {-40, 0}, {64, 32}), palette::k_slot)
                    .GetObject();
            cell.m_resourceImage = *value.GetComponent<engine::Image>();
            // Indexed by base resources, and running through the governance colours backwards: a
            // base of 1 takes k_governance[3] and a base of 3 takes k_governance[1]. A base above
            // 3 has no entry and keeps the panel's own k_slot.
            cell.m_resourceColors = {palette::k_slot, palette::k_governance[3], palette::k_governance[2],
                                     palette::k_governance[1]};
            cell.m_resourceValue =
                W::Label(value, "Value", Place::At(anchor::k_center, {0, 0}, {60, 32}), k_popups.body);
            cell.m_oilIcon =
                W::KeyText(*row, "Oil", "${Key_OilBonus}", Place::At(anchor::k_right, {0, 0}, {36, 32}), k_popups.body)
                    .GetObject();
        } else {
            cell.m_goverenceLocator = W::Locator<AnimationLocator>(
                *row, "Governance", Place::At(anchor::k_right, {0, 0}, {100, 36}), PopupDice::k_row);
        }
        return row;
    };
}

// Makes the block of one ending: a line of text and, on request, a list below it. Since the blocks
// have the same place and size, two active ones would cover each other. Without bList the list
// handle stays empty.
DetailsPopup_GameOver::Block AddBlock(SceneObject& frame, std::string name, std::string key, bool bList) {
    SceneObject& root = W::Group(frame, std::move(name), Place::At(anchor::k_center, {0, -40}, {820, 380}));
    W::KeyText(root, "Text", std::move(key), Place::At(anchor::k_top, {0, 0}, {800, 40}), k_popups.body);
    DetailsPopup_GameOver::Block block{.root = root};
    // The list begins 48 below the block's top, clear of the text line, which is 40 high.
    if (bList)
        block.list = AddList(root, "List", {0, -48});
    return block;
}

} // namespace

void GameOverPopupBuilder::Build(SceneObject& place, PopupManager& host) {
    SceneObject& frame = W::Frame(place, "Game Over", Place::Centered({900, 620}), k_popups).GetObject();
    auto& popup = frame.AddComponent<DetailsPopup_GameOver>();
    host.m_Popups[static_cast<std::size_t>(EPopups::GAME_OVER)] = popup;

    W::KeyText(frame, "Title", "${Key_GameOverTitle}", Place::At(anchor::k_top, {0, -20}, {820, 44}), k_popups.heading);
    engine::RichLabel& winner =
        W::Label(frame, "Winner", Place::At(anchor::k_top, {0, -70}, {820, 44}), k_popups.body.WithSize(32));
    popup.m_WinnerName = winner;
    popup.m_ResultText =
        W::KeyText(frame, "Result", "", Place::At(anchor::k_top, {0, -116}, {820, 36}), k_popups.heading);
    auto& colorizer = frame.AddComponent<ColorByFaction>();
    // The winner's name is the one text handed to the colorizer, so the result line keeps the
    // colour of its style.
    colorizer.m_RecolorImageTextEntries.push_back(
        {.Faction_colors = {palette::k_ink, palette::k_jihadist, palette::k_us}, .textFields = {winner}});
    popup.m_colorizer = colorizer;
    // The two templates are not interchangeable: this one makes rows with a resource box, the next
    // one rows with a locator for the governance token.
    popup.m_cellTemplateRes = MakeRow(true);
    popup.m_cellTemplate = MakeRow(false);

    // This block alone starts without a key. Its text is kept in a handle of its own, so that the
    // popup can set the wording later.
    popup.m_resJihadist = AddBlock(frame, "Jihadist Resources", "", true);
    // The lookup relies on the child name that AddBlock gives and is dereferenced without a test,
    // so the name must change in both places together.
    popup.m_resJihadist_Text = *popup.m_resJihadist.root->FindChild("Text")->GetComponent<UILocalizedText>();
    popup.m_resUS = AddBlock(frame, "US Resources", "${GameResult_USResourceWin}", true);
    popup.m_govJihadist = AddBlock(frame, "Jihadist Governance", "${GameResult_JHGovernanceWin}", true);
    popup.m_govUS = AddBlock(frame, "US Governance", "${GameResult_USGovernanceWin}", true);
    popup.m_WMD = AddBlock(frame, "WMD", "${GameResult_WMD}", false);
    popup.m_noCells = AddBlock(frame, "No Cells", "${GameResult_NoCells}", false);
    // Built without the standard list because this block gets two columns, one for each side,
    // which are added below.
    popup.m_deckReshuffleHuman = AddBlock(frame, "End Of Deck", "${GameResult_EndOfDeck}", false);
    SceneObject& human = *popup.m_deckReshuffleHuman.root;
    // Each column says whose countries it lists, and its total what it counts.
    W::KeyText(human, "Header US", "${Key_SideUS}", Place::At(anchor::k_top, {-210, -44}, {380, 32}), k_popups.body);
    W::KeyText(human, "Header Jihad", "${Key_SideJihadist}", Place::At(anchor::k_top, {210, -44}, {380, 32}),
               k_popups.body);
    // The columns are 380 wide and centred 210 to either side, so they run from -400 to -20 and
    // from 20 to 400 within a block 820 wide. Starting 80 down and 260 high, they end at 340 and
    // leave 40 of the block's 380 for the totals, which are 36 high.
    popup.m_deckReshuffleHuman.list = AddList(human, "List US", {-210, -80}, 260);
    popup.m_deckReshuffleHuman_List_Jihad = AddList(human, "List Jihad", {210, -80}, 260);
    // Measured from the block's left edge, the US caption runs from 20 to 320 and its number from
    // 320 to 380. The other side's pair sits 420 further right, the distance between the two
    // columns.
    W::KeyText(human, "Total US Caption", "${Key_TotalResources}", Place::At(anchor::k_bottomLeft, {20, 0}, {300, 36}),
               k_popups.body);
    W::KeyText(human, "Total Jihad Caption", "${Key_TotalResources}",
               Place::At(anchor::k_bottomLeft, {440, 0}, {300, 36}), k_popups.body);
    popup.m_deckReshuffleHuman.total =
        W::Label(human, "Total US", Place::At(anchor::k_bottomLeft, {320, 0}, {60, 36}), k_popups.body);
    popup.m_deckReshuffleHuman_Resources_Jihad =
        W::Label(human, "Total Jihad", Place::At(anchor::k_bottomLeft, {740, 0}, {60, 36}), k_popups.body);
    popup.m_deckReshuffleBot = AddBlock(frame, "End Of Deck Bot", "${GameResult_EndOfDeckBot}", true);
    // A block added to the popup must be added here too, or it would be visible from the start on
    // top of the others.
    for (const auto* block : {&popup.m_resJihadist, &popup.m_resUS, &popup.m_govJihadist, &popup.m_govUS, &popup.m_WMD,
                              &popup.m_noCells, &popup.m_deckReshuffleHuman, &popup.m_deckReshuffleBot})
        block->root->SetActive(false);

    engine::Button& offline = W::Button(frame, "Button Close Offline", "${Key_LeaveGame}",
                                        Place::At(anchor::k_bottom, {0, 24}), k_popups.button);
    // The lambdas hold the popup by reference. The buttons are built below the frame that owns the
    // popup component, so they belong to the same object tree.
    offline.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCommit(); });
    popup.m_OfflineCloseButton = offline.GetObject();
    engine::Button& online = W::Button(frame, "Button Close Online", "${Key_LeaveGame}",
                                       Place::At(anchor::k_bottom, {-120, 24}), k_popups.button);
    online.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCommit(); });
    popup.m_OnlineCloseButton = online.GetObject();
    // A child of the online button, so switching that button off takes the rematch button with it.
    // The offset of 240 from a parent at -120 puts it at 120, which makes the pair symmetrical.
    engine::Button& rematch = W::Button(online.GetObject(), "Button Rematch", "${Key_Rematch}",
                                        Place::At(anchor::k_center, {240, 0}), k_popups.button);
    rematch.GetClicked().Add(popup, [&popup] { popup.OnRematchButtonPressed(); });
    engine::Button& hide = W::Button(frame, "Button Hide", "${Key_Hide}",
                                     Place::At(anchor::k_topRight, {-16, -16}, {96, 40}), k_popups.button);
    // The same button hides the popup and brings it back, by asking for the opposite of the
    // present state.
    hide.GetClicked().Add(popup, [&popup] { popup.SetHideValue(!popup.GetIsHidden()); });
    popup.m_HideTabLabel = W::GetButtonText(hide);
}

} // namespace kestrovan
