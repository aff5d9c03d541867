#include "decisions/operations/OperationsOverlayUSBuilder.h"

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/operations/OperationsOverlayUS.h"
#include "decisions/operations/OverlayWidgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

#include <string>

namespace kestrovan {
namespace {

using namespace overlay_widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Overlay = OperationsOverlayUS;
using Row = Overlay::OperationsTargetDisplay;
using Result = Overlay::OperationsResultDisplay;

// The overlay's frame at 1920 x 1080: at the left edge, where the Jihadist one stands too, over the ocean, so that the
// Muslim world and Europe, where the US operations take their targets, stay clear to click; and clear of the
// decision bar and the prompt.
constexpr Vector2 k_overlaySize{720, 700};
constexpr Vector2 k_overlayPosition{24, 150};
constexpr float k_inset = 16;
constexpr float k_contentWidth = k_overlaySize.x - 2 * k_inset;
constexpr float k_panelTop = 64;
constexpr float k_panelHeight = 500;
constexpr float k_rowHeight = 48;
constexpr float k_rowGap = 6;
constexpr Vector2 k_buttonSize{132, 48};
constexpr float k_buttonGap = 6;
constexpr Vector2 k_tokenSlot{40, 40};
constexpr Vector2 k_cardSlot{90, 126};
constexpr Vector2 k_helpButtonSize{40, 44};
/// The help button stands beside the title, in the header above the panel.
constexpr Vector2 k_helpButtonPosition{384, 10 - k_panelTop};
constexpr float k_columnGap = 14;
constexpr float k_leftColumn = 330;

constexpr Color k_frameColor = palette::k_us;
constexpr Color k_buttonColor = Color::FromBytes(0x1A, 0x26, 0x40);
constexpr Color k_choiceColor = Color::FromBytes(0x8E, 0x1F, 0x1F);
constexpr Color k_light = palette::k_paper;
constexpr Color k_ink = palette::k_ink;
constexpr Color k_warningInk = Color::FromBytes(0xF2, 0xC9, 0x4C);
constexpr Color k_successInk = Color::FromBytes(0x2E, 0x7D, 0x32);
constexpr Color k_noteFill = Color::FromBytes(0x1A, 0x26, 0x40, 0xF0);
constexpr Color k_glow = Color::FromBytes(0xF2, 0xC9, 0x4C, 0x90);

float Stack(int slot, float height, float top = 0) {
    return top + static_cast<float>(slot) * (height + k_rowGap);
}

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

/// One target row: the source, the cell, plot or card, the target with its token and roll label, the die, and the
/// outcome.
Row BuildRow(SceneObject& panel, std::string name, float top, float height = k_rowHeight) {
    Row row;
    SceneObject& root =
        AddPanel(panel, std::move(name), {0, top}, {k_contentWidth, height}, Color::White()).GetObject();
    row.m_TargetRoot = root;
    const float middle = (height - k_tokenSlot.y) / 2;
    row.m_SourceCountryName = AddLabel(root, "Source Name", {8, middle}, {150, 40}, k_bodyFontSize, k_ink);
    SceneObject& cell = Hidden(AddPlace(root, "Display Cell", {162, middle}, k_tokenSlot));
    row.m_DisplayCell = cell;
    row.m_LocatorCellToken = AddLocator(cell, "Locator", {0, 0}, k_tokenSlot);
    row.m_TargetCountryName = AddLabel(root, "Target Name", {206, middle}, {150, 40}, k_bodyFontSize, k_ink);
    SceneObject& roll = Hidden(AddPlace(root, "Target Roll", {360, middle}, {150, 40}));
    row.m_TargetRoll = roll;
    row.m_LocatorTargetRollToken = AddLocator(roll, "Locator", {0, 0}, {80, 40});
    row.m_TargetRollValue = AddLabel(roll, "Roll Value", {82, 0}, {66, 40}, k_bodyFontSize, k_ink);
    SceneObject& die = Hidden(AddPlace(root, "Roll Result", {514, middle}, k_tokenSlot));
    row.m_RollResult = die;
    row.m_LocatorDieRollToken = AddLocator(die, "Locator", {0, 0}, k_tokenSlot);
    SceneObject& success = Hidden(AddPlace(root, "Success Result", {558, middle}, {122, 40}));
    row.m_SuccessResult = success;
    AddText(success, "Caption", "Map_USPrestige", {0, 0}, {80, 40}, k_noteFontSize, k_successInk);
    row.m_TextResultIcon = AddLabel(success, "Result Icon", {82, 0}, {40, 40}, k_bodyFontSize, k_successInk);
    row.m_RemoveButton = Hidden(AddPlace(root, "Remove Button", {0, 0}, {1, 1}));
    return row;
}

std::vector<Row> BuildRows(SceneObject& panel, int count, float top = 0) {
    std::vector<Row> rows;
    for (int slot = 0; slot < count; ++slot)
        rows.push_back(BuildRow(panel, "Row " + std::to_string(slot), Stack(slot, k_rowHeight, top)));
    return rows;
}

/// One outcome row: its token, the die faces that give it, the die rolled, and a glow when the die landed here.
Result BuildResult(SceneObject& panel, std::string name, Vector2 position, float width) {
    Result row;
    SceneObject& root = Hidden(AddPanel(panel, std::move(name), position, {width, 46}, k_noteFill).GetObject());
    row.m_ResultRoot = root;
    row.m_RolledResultGlow = Hidden(AddPanel(root, "Glow", {0, 0}, {width, 46}, k_glow).GetObject());
    row.m_ResultTokenLocator = AddLocator(root, "Token", {4, 3}, {width - 190, 40});
    row.m_ResultPrestigeBonus = Hidden(AddText(root, "Prestige Bonus", "OPS_US_PrestigeBonus", {width - 186, 3},
                                               {44, 40}, k_noteFontSize, k_warningInk)
                                           .GetObject());
    row.m_ResultDiceLocator = AddLocator(root, "Dice", {width - 140, 3}, {96, 40});
    row.m_RolledDiceLocator = AddLocator(root, "Rolled", {width - 42, 3}, k_tokenSlot);
    row.m_RolledDiceLocator->GetObject().SetActive(false);
    return row;
}

Overlay::OperationsGovernanceTestDisplay BuildGovernanceDisplay(SceneObject& panel, float top) {
    Overlay::OperationsGovernanceTestDisplay display;
    SceneObject& root = Hidden(AddPanel(panel, "Test", {0, top}, {k_contentWidth, 46}, Color::White()).GetObject());
    display.m_GovernanceRoot = root;
    display.m_TitleLabel = AddText(root, "Title", "OPS_GovernanceTest", {8, 3}, {190, 40}, k_bodyFontSize, k_ink);
    display.m_ResultDiceLocator = AddLocator(root, "Die", {200, 3}, k_tokenSlot);
    display.m_ResultLabel = AddText(root, "Result", "", {246, 3}, {150, 40}, k_bodyFontSize, k_ink);
    display.m_ResultTokenLocator = AddLocator(root, "Token", {400, 3}, k_tokenSlot);
    SceneObject& banner = Hidden(AddPanel(root, "New Prestige", {460, 3}, {220, 40}, k_frameColor).GetObject());
    display.m_NewPrestigeBanner = banner;
    AddText(banner, "Caption", "Map_USPrestige", {8, 0}, {140, 40}, k_bodyFontSize, k_light);
    display.m_NewPrestigeValue = AddLabel(banner, "Value", {150, 0}, {62, 40}, k_headingFontSize, k_light, true);
    return display;
}

engine::Handle<SceneObject> BuildNote(SceneObject& panel, const char* name, const char* key, Vector2 position,
                                      Vector2 size, Color ink = k_warningInk) {
    SceneObject& note = Hidden(AddPanel(panel, name, position, size, k_noteFill).GetObject());
    AddText(note, "Text", key, {10, 0}, {size.x - 20, size.y}, k_noteFontSize, ink);
    return note;
}

/// The help tray shows the help text of the panel whose button opened it, and pauses the close timer meanwhile.
engine::Handle<SceneObject> BuildHelpButton(SceneObject& panel, Overlay& overlay, std::string helpKey) {
    engine::Button& button =
        AddButton(panel, "Help Button", "OPS_HelpButton", k_helpButtonPosition, k_helpButtonSize, k_buttonColor);
    button.GetClicked().Add(overlay, [&overlay, helpKey = std::move(helpKey)] {
        const engine::Handle<SceneObject>& tray = overlay.GetControls().m_HelpTrayPopup;
        if (!tray)
            return;
        const bool bOpen = !tray->IsActiveSelf();
        if (auto* text = tray->FindInChildren<UILocalizedText>())
            text->SetKeyText(helpKey);
        tray->SetActive(bOpen);
        if (bOpen)
            overlay.SetPauseDismissOn();
        else
            overlay.SetPauseDismissOff();
    });
    return button.GetObject();
}

SceneObject& BuildPanel(SceneObject& root, std::string name) {
    return Hidden(AddPlace(root, std::move(name), {k_inset, k_panelTop}, {k_contentWidth, k_panelHeight}));
}

void BuildHeader(SceneObject& root, Overlay& overlay) {
    OperationsOverlayControls& controls = overlay.GetControls();
    SceneObject& banner =
        AddPanel(root, "Banner Homeland Security", {0, -30}, {k_overlaySize.x, 30}, k_choiceColor).GetObject();
    AddText(banner, "Text", "OPS_US_HomelandSecurity", {k_inset, 0}, {k_contentWidth, 30}, k_bodyFontSize, k_light);
    overlay.m_BannerHomelandSecurity = banner;
    controls.m_TextOperationType =
        AddText(root, "Operation Type", "", {k_inset, 10}, {370, 44}, k_headingFontSize, k_light);
    SceneObject& ops =
        AddPanel(root, "Ops Value", {k_overlaySize.x - k_inset - 120, 10}, {120, 44}, k_buttonColor).GetObject();
    AddText(ops, "Caption", "OPS_Value", {8, 0}, {64, 44}, k_noteFontSize, k_light);
    controls.m_OpsValueDisplay = ops;
    controls.m_OpsValueText = AddLabel(ops, "Value", {72, 0}, {40, 44}, k_headingFontSize, k_light, true);
    SceneObject& used = AddPanel(root, "Used Reserves", {440, 10}, {136, 44}, k_choiceColor).GetObject();
    AddText(used, "Caption", "OPS_UsedReserves", {6, 0}, {90, 44}, k_noteFontSize, k_light);
    SceneObject& usedText = AddPlace(used, "Text Holder", {96, 0}, {38, 44});
    controls.m_UsedReservesObject = used;
    controls.m_UsedReservesTextObject = usedText;
    controls.m_UsedReservesText = AddLabel(usedText, "Value", {0, 0}, {40, 44}, k_headingFontSize, k_light, true);
}

void BuildWarOfIdeasPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "War Of Ideas");
    overlay.m_WarOfIdeasRoot = panel;
    overlay.m_WarOfIdeasTargetDisplays = BuildRows(panel, 1);
    overlay.m_WarOfIdeasHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_WarOfIdeas");
    const float top = k_rowHeight + 12;
    for (int slot = 0; slot < 5; ++slot) {
        Overlay::OperationsModifierDisplay modifier;
        SceneObject& row = Hidden(AddPanel(panel, "Modifier " + std::to_string(slot), {0, Stack(slot, 34, top)},
                                           {k_leftColumn, 34}, Color::White())
                                      .GetObject());
        modifier.m_ModifierRoot = row;
        modifier.m_ModifierLabel = AddLabel(row, "Label", {8, 0}, {250, 34}, k_bodyFontSize, k_ink);
        modifier.m_ModifierValue = AddLabel(row, "Value", {262, 0}, {60, 34}, k_bodyFontSize, k_ink, true);
        overlay.m_WarOfIdeasModifierDisplays.push_back(modifier);
    }
    SceneObject& total =
        Hidden(AddPanel(panel, "Total Modifier", {0, Stack(5, 34, top)}, {k_leftColumn, 34}, k_frameColor).GetObject());
    overlay.m_WarOfIdeasTotalModifier = total;
    AddText(total, "Caption", "OPS_US_WoI_Total", {8, 0}, {250, 34}, k_bodyFontSize, k_light);
    overlay.m_WarOfIdeasTotalModifierText = AddLabel(total, "Value", {262, 0}, {60, 34}, k_bodyFontSize, k_light, true);
    const float resultsLeft = k_leftColumn + k_columnGap;
    for (int slot = 0; slot < 3; ++slot)
        overlay.m_WarOfIdeasResultDisplays.push_back(BuildResult(panel, "Result " + std::to_string(slot),
                                                                 {resultsLeft, Stack(slot, 46, top)},
                                                                 k_contentWidth - resultsLeft));
    const float testTop = Stack(6, 34, top) + 6;
    overlay.m_WarOfIdeasGovernanceDisplay = BuildGovernanceDisplay(panel, testTop);
    overlay.m_WarOfIdeasUntestedGovernanceObject =
        BuildNote(panel, "Untested Governance", "OPS_US_WoI_Untested", {0, testTop + 52}, {k_contentWidth, 34});
    SceneObject& invalid =
        Hidden(AddPanel(panel, "Invalid Country", {0, testTop + 92}, {k_contentWidth, 40}, k_noteFill).GetObject());
    overlay.m_WarOfIdeasInvalidCountryObject = invalid;
    overlay.m_WarOfIdeasInvalidCountryText =
        AddText(invalid, "Text", "", {10, 0}, {k_contentWidth - 20, 40}, k_noteFontSize, k_warningInk);
}

void BuildDeployPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Deploy");
    overlay.m_DeployRoot = panel;
    overlay.m_DeployTargetDisplays = BuildRows(panel, 1);
    overlay.m_DeployHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Deploy");
    const float top = k_rowHeight + 8;
    overlay.m_DeployRegimeChangeResultsText =
        AddText(panel, "Results Heading", "${OPS_WillCause}:", {0, top}, {k_leftColumn, 30}, k_bodyFontSize, k_light);
    const float rowsTop = top + 34;
    const float width = 400;
    for (int slot = 0; slot < 6; ++slot)
        overlay.m_DeployTroopDisplays.push_back(
            BuildResult(panel, "Result " + std::to_string(slot), {0, Stack(slot, 46, rowsTop)}, width));
    const float right = width + k_columnGap;
    const float rightWidth = k_contentWidth - right;
    for (int line = 0; line < 5; ++line)
        overlay.m_DeployWillCauseObjects.push_back(
            Hidden(AddText(panel, "Will Cause " + std::to_string(line), "OPS_US_WillCause" + std::to_string(line),
                           {right, Stack(line, 30, rowsTop)}, {rightWidth, 30}, k_noteFontSize, k_light)
                       .GetObject()));
    SceneObject& posture =
        Hidden(AddPanel(panel, "US Posture", {right, Stack(5, 30, rowsTop)}, {rightWidth, 46}, k_noteFill).GetObject());
    overlay.m_DeployUsPostureDisplay = posture;
    AddText(posture, "Caption", "OPS_US_Posture", {8, 3}, {rightWidth - 60, 40}, k_noteFontSize, k_light);
    overlay.m_DeployUsPostureTokenLocator = AddLocator(posture, "Token", {rightWidth - 46, 3}, k_tokenSlot);
    SceneObject& prestige =
        AddPanel(panel, "Regime Change Prestige", {right, Stack(5, 30, rowsTop) + 52}, {rightWidth, 46}, k_noteFill)
            .GetObject();
    overlay.m_DeployRegimeChangePrestige = prestige;
    AddText(prestige, "Caption", "Map_USPrestige", {8, 3}, {rightWidth - 80, 40}, k_noteFontSize, k_light);
    overlay.m_DeployRegimeChangePrestigeValue =
        AddLabel(prestige, "Value", {rightWidth - 70, 3}, {62, 40}, k_bodyFontSize, k_light, true);
    overlay.m_DeployGovernanceDisplay = BuildGovernanceDisplay(panel, Stack(6, 46, rowsTop));
}

void BuildDisruptPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Disrupt");
    overlay.m_DisruptRoot = panel;
    overlay.m_DisruptHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Disrupt");
    overlay.m_DisruptTargetText =
        AddText(panel, "Target Heading", "OPS_US_TargetCells", {0, 0}, {k_contentWidth, 30}, k_bodyFontSize, k_light);
    overlay.m_DisruptTargetDisplays = BuildRows(panel, 2, 34);
    const float top = Stack(2, k_rowHeight, 34) + 6;
    SceneObject& revealed = Hidden(AddPanel(panel, "Revealed", {0, top}, {k_leftColumn, 46}, k_noteFill).GetObject());
    AddText(revealed, "Caption", "OPS_US_Revealed", {8, 3}, {120, 40}, k_noteFontSize, k_light);
    AddLocator(revealed, "Cells", {130, 3}, {k_leftColumn - 134, 40});
    overlay.m_DisruptCellResults.push_back(revealed);
    const float right = k_leftColumn + k_columnGap;
    for (int marker = 1; marker <= 3; ++marker)
        overlay.m_DisruptCellResults.push_back(
            BuildNote(panel, "Cell Result", ("OPS_US_CellResult" + std::to_string(marker)).c_str(),
                      {right, Stack(marker - 1, 30, top)}, {k_contentWidth - right, 30}, k_light));
    const float rewardsTop = Stack(3, 30, top) + 6;
    Result prestige = BuildResult(panel, "Reward Prestige", {0, rewardsTop}, k_contentWidth);
    SceneObject& prestigeRoot = *prestige.m_ResultRoot;
    AddText(prestigeRoot, "Caption", "Map_USPrestige", {200, 3}, {120, 40}, k_bodyFontSize, k_light);
    overlay.m_DisruptPrestigeChangeText =
        AddLabel(prestigeRoot, "Change", {320, 3}, {60, 40}, k_bodyFontSize, k_warningInk, true);
    overlay.m_DisruptPrestigeText =
        AddLabel(prestigeRoot, "Prestige", {384, 3}, {60, 40}, k_headingFontSize, k_light, true);
    // The troops that earned the reward stand where a War of Ideas row shows its dice.
    prestige.m_ResultDiceLocator = AddLocator(prestigeRoot, "Troops", {450, 3}, {k_contentWidth - 500, 40});
    Result cadre = BuildResult(panel, "Reward Cadre", {0, Stack(1, 46, rewardsTop)}, k_contentWidth);
    AddText(*cadre.m_ResultRoot, "Caption", "OPS_US_CadreRemoved", {200, 3}, {300, 40}, k_bodyFontSize, k_light);
    overlay.m_DisruptRewardDisplays = {prestige, cadre};
}

void BuildAlertPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Alert");
    overlay.m_AlertRoot = panel;
    overlay.m_AlertHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Alert");
    // Rows 0 and 1 are the targets, 2 and 3 their plots (3 also the backlash), 4 and 5 a WMD plot.
    overlay.m_AlertTargetDisplays = BuildRows(panel, 6);
    overlay.m_AlertStartingText =
        BuildNote(panel, "Starting Text", "OPS_US_AlertChoose", {0, Stack(6, k_rowHeight) + 4}, {k_contentWidth, 40});
}

void BuildReassessmentPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Reassessment");
    overlay.m_ReassessmentRoot = panel;
    overlay.m_ReassessmentHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Reassessment");
    for (int index = 0; index < 3; ++index) {
        const float height = index < 2 ? k_cardSlot.y + 12 : k_rowHeight + 12;
        Row row = BuildRow(panel, "Choice " + std::to_string(index), Stack(index, k_cardSlot.y + 12), height);
        SceneObject& rowRoot = *row.m_TargetRoot;
        if (index < 2) {
            // A card row shows the card and, beside it, a copy that does not magnify.
            SceneObject& card = AddPlace(rowRoot, "Card", {162, 6}, k_cardSlot);
            row.m_DisplayCell = card;
            row.m_LocatorCellToken = AddLocator(card, "Locator", {0, 0}, k_cardSlot);
            row.m_LocatorDieRollToken = AddLocator(rowRoot, "Card Copy", {300, 6}, k_cardSlot);
        } else {
            AddText(rowRoot, "Caption", "OPS_US_ChoosePosture", {8, 4}, {150, 40}, k_bodyFontSize, k_ink);
            row.m_RollResult->SetActive(true);
        }
        engine::Button& button = rowRoot.AddComponent<engine::Button>();
        button.GetClicked().Add(overlay, [&overlay, index] { overlay.OnButtonPressesdReassessment(index); });
        rowRoot.SetActive(false);
        overlay.m_ReassessmentTargetDisplays.push_back(row);
    }
}

void BuildCardTestPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Card Test");
    overlay.m_CorvanthRoot = panel;
    overlay.m_CorvanthHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_CardTest");
    overlay.m_CorvanthTargetDisplays = BuildRows(panel, 3);
}

void BuildReservesPanel(SceneObject& root, Overlay& overlay) {
    SceneObject& panel = BuildPanel(root, "Reserves");
    overlay.m_ReservesRoot = panel;
    overlay.m_ReservesHelpButton = BuildHelpButton(panel, overlay, "OPS_US_Help_Reserves");
    SceneObject& box = AddPanel(panel, "Amounts", {0, 0}, {k_contentWidth, 80}, Color::White()).GetObject();
    AddText(box, "Before Caption", "OPS_ReservesBefore", {12, 0}, {200, 80}, k_bodyFontSize, k_ink);
    overlay.m_ReservesBeforeAmount = AddLabel(box, "Before", {212, 0}, {80, 80}, k_headingFontSize, k_ink);
    AddText(box, "After Caption", "OPS_ReservesAfter", {340, 0}, {200, 80}, k_bodyFontSize, k_ink);
    overlay.m_ReservesAfterAmount = AddLabel(box, "After", {540, 0}, {80, 80}, k_headingFontSize, k_ink);
}

void BuildButtons(SceneObject& root, Overlay& overlay) {
    OperationsOverlayControls& controls = overlay.GetControls();
    const float top = k_overlaySize.y - k_inset - k_buttonSize.y;
    const auto slot = [&](int index) {
        return Vector2{k_inset + static_cast<float>(index) * (k_buttonSize.x + k_buttonGap), top};
    };
    const auto button = [&](const char* name, const char* key, int index, auto press) {
        engine::Button& made = AddButton(root, name, key, slot(index), k_buttonSize, k_buttonColor);
        made.GetClicked().Add(overlay, [&overlay, press] { (overlay.*press)(); });
        made.GetObject().SetActive(false);
        return engine::Handle<SceneObject>(made.GetObject());
    };
    controls.m_ButtonUseReserves =
        button("Button Use Reserves", "Key_UseReserves", 0, &Overlay::OnButtonPressedUseReserves);
    overlay.m_ButtonNone = button("Button None", "Key_NoAction", 1, &Overlay::OnButtonPressedNone);
    controls.m_ButtonUndo = button("Button Undo", "Key_Undo", 2, &Overlay::OnButtonPressedUndo);
    controls.m_ButtonPauseDismiss = button("Button Pause", "Key_Pause", 3, &Overlay::OnButtonPressedPauseDismiss);
    controls.m_TextPauseDismiss = controls.m_ButtonPauseDismiss->FindInChildren<UILocalizedText>();
    controls.m_ButtonCommitOperation =
        button("Button Commit", "Key_Commit", 4, &Overlay::OnButtonPressedCommitOperation);
    controls.m_ButtonDismiss = button("Button Dismiss", "Key_Dismiss", 4, &Overlay::OnButtonPressedDismiss);

    engine::Image& timer = AddPanel(root, "Timer", {k_inset, top - 14}, {k_contentWidth, 8}, k_warningInk);
    timer.SetFillMethod(engine::FillMethod::FromLeft);
    timer.GetObject().SetActive(false);
    controls.m_TimerImage = timer;
    overlay.m_ButtonInvalidTarget =
        BuildNote(root, "Button Invalid Target", "OPS_US_InvalidTarget", {k_inset, top - 60}, {k_contentWidth, 40});
}

void BuildHelpTray(SceneObject& overlayObject, Overlay& overlay) {
    constexpr Vector2 k_traySize{460, 300};
    SceneObject& tray =
        AddPanel(overlayObject, "Help Tray", {k_overlayPosition.x + k_overlaySize.x + 12, k_overlayPosition.y},
                 k_traySize, k_noteFill)
            .GetObject();
    AddPlace(tray, "Text", {16, 16}, {k_traySize.x - 32, k_traySize.y - 32})
        .AddComponent<engine::PlainLabel>("", engine::LabelStyle{.fontSize = k_bodyFontSize, .color = k_light});
    tray.AddComponent<UILocalizedText>();
    tray.SetActive(false);
    overlay.GetControls().m_HelpTrayPopup = tray;
}

} // namespace

void OperationsOverlayUSBuilder::Build(engine::Scene& scene) {
    SceneObject* canvas = scene.Find(InGameScene::k_canvasPath);
    SceneObject* controller = scene.Find(KestrovanGame::k_path);
    KestrovanGame* game = controller ? controller->GetComponent<KestrovanGame>() : nullptr;
    if (!canvas || !game)
        return;
    SceneObject& object = canvas->CreateChild(
        std::string(std::string_view(k_path).substr(std::string_view(InGameScene::k_canvasPath).size() + 1)));
    engine::RectTransform::Of(object).Stretch();
    // Under the popups, which the player must see over it.
    if (SceneObject* popups = scene.Find(InGameScene::k_popupPlacePath))
        object.SetSiblingIndex(popups->GetSiblingIndex());

    auto& overlay = object.AddComponent<Overlay>();
    overlay.m_KestrovanGame = game;
    overlay.m_CountryManager = game->m_CountryManager;
    overlay.m_TokenManager = game->m_TokenManager;
    overlay.GetControls().m_TemplateDisplayDice = TokenTemplates::Build().dice[static_cast<std::size_t>(EPlayer::US)];

    SceneObject& root = AddPanel(object, "Overlay Root", k_overlayPosition, k_overlaySize, k_frameColor).GetObject();
    overlay.GetControls().m_OverlayRoot = root;
    BuildHeader(root, overlay);
    BuildWarOfIdeasPanel(root, overlay);
    BuildDeployPanel(root, overlay);
    BuildDisruptPanel(root, overlay);
    BuildAlertPanel(root, overlay);
    BuildReassessmentPanel(root, overlay);
    BuildCardTestPanel(root, overlay);
    BuildReservesPanel(root, overlay);
    BuildButtons(root, overlay);
    BuildHelpTray(object, overlay);
    root.SetActive(false);
    game->m_OperationsOverlayUS = overlay;
}

} // namespace kestrovan
