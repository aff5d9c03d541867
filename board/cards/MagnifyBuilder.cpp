/*
 * Builds the magnify screen on a canvas of its own and wires it to a KestrovanMagnifyManager that
 * sits on that canvas. The helpers lay the parts out around the magnify centre and the enlarged
 * card's size, so a new scale moves the buttons along with the card. Clicks go from the buttons to
 * the manager's handlers, and the manager reaches the parts through the handles filled in on the
 * way. Panels, shadows, neighbour buttons and action buttons start inactive. The order of creation
 * matters, because the flight layer has to come last to lie in front.
 */
#include "board/cards/MagnifyBuilder.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/CardTemplates.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/tokens/BoardPalette.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

// The sizes and offsets below are in units of this reference canvas, not in screen pixels.
constexpr Vector2 k_referenceResolution{1920, 1080};
/// In front of the popups, since a popup's cards magnify too.
constexpr int k_sortOrder = 20;
// Feeds the place's rectangle, the card's display scale, the shadow and the positions of the
// buttons around the card, so these stay in step when it changes.
constexpr float k_magnifyScale = 1.8f;
constexpr float k_tutorialMagnifyScale = 1.4f;
/// The magnified card's middle, from the screen's middle; the action buttons stand under it.
constexpr Vector2 k_magnifyCenter{0, 70};
/// On the right half, clear of the tutorial panel's placements that its steps use while a card is magnified there: the
/// centre and the left.
constexpr Vector2 k_tutorialCenter{420, 40};
// Right and down: the shadow's middle comes to (10, 60) for the normal place and to (430, 30) for
// the tutorial's.
constexpr Vector2 k_shadowOffset{10, -10};
constexpr Vector2 k_buttonSize{250, 56};
constexpr float k_buttonGap = 12;
// The row grows evenly to both sides with this count. Four buttons take 1036 units, and a fifth
// would make it 1298, still within the canvas width of 1920.
constexpr std::size_t k_actionButtonCount = 4;
constexpr engine::Color k_dim{0, 0, 0, 0.62f};
// Weaker than k_dim, so more of the board stays visible behind a card that a tutorial step
// magnifies.
constexpr engine::Color k_tutorialDim{0, 0, 0, 0.35f};
constexpr engine::Color k_shadow{0, 0, 0, 0.45f};
constexpr engine::Color k_buttonColor{0.16f, 0.2f, 0.27f, 0.97f};
/// The text leaves the pointer to the panel, which ColorByFaction recolours; the manager finds it by its name.
constexpr build::ButtonLook k_button{.color = k_buttonColor,
                                     .size = k_buttonSize,
                                     .text = build::Theme::k_board.button.text.WithSize(22).WithoutRays(),
                                     .textInset = {6, 6},
                                     .textName = "Label"};

constexpr Vector2 CardSize(float scale) {
    return CardTemplates::k_fullSize * scale;
}

// The whole panel is one button that covers the canvas, so whatever is not drawn in front of it
// counts as beside the card.
SceneObject& AddDimmer(SceneObject& canvas, std::string name, engine::Color color, KestrovanMagnifyManager& magnify) {
    SceneObject& panel = WidgetKit::Panel(canvas, std::move(name), build::Place::Fill(), color).GetObject();
    // A click beside the card puts it back.
    panel.AddComponent<engine::Button>().GetClicked().Add(magnify, [&magnify] { magnify.OnUnmagnifyButtonPressed(); });
    // Left active, the panel would darken the board and take its clicks before a card is
    // magnified.
    panel.SetActive(false);
    return panel;
}

// Makes a spot for a card to fly to. The rectangle and the display scale come from the same
// number, so the card that arrives and the place reserved for it agree in size.
KestrovanAnimationLocator& AddPlace(SceneObject& canvas, std::string name, Vector2 center, float scale) {
    auto& locator = WidgetKit::Locator<KestrovanAnimationLocator>(canvas, std::move(name),
                                                                  build::Place::Centered(CardSize(scale), center));
    // The card keeps the side it shows: a card whose back may be magnified is not revealed.
    locator.m_HiddenStatus = ELocatorHiddenStatus::UNDEFINED;
    // The three device kinds get the same state and scale, so the layout computed here holds on
    // each of them.
    locator.m_CardDisplayStateDesktop = locator.m_CardDisplayStateTablet = locator.m_CardDisplayStatePhone =
        ECardDisplayState::DISPLAY_FULL;
    locator.m_CardDisplayScaleDesktop = locator.m_CardDisplayScaleTablet = locator.m_CardDisplayScalePhone = scale;
    return locator;
}

// Centres the row under the magnified card, with its top edge k_buttonGap below the card's bottom
// edge. Places are given by their middle, hence the half heights in the sums.
void AddActionButtons(SceneObject& canvas, KestrovanMagnifyManager& magnify) {
    const float cardBottom = k_magnifyCenter.y - CardSize(k_magnifyScale).y / 2;
    // Each button brings one gap, and the last gap is taken off again: 4 * (250 + 12) - 12 = 1036.
    const float rowWidth = static_cast<float>(k_actionButtonCount) * (k_buttonSize.x + k_buttonGap) - k_buttonGap;
    SceneObject& panel = WidgetKit::Group(
        canvas, "Magnify Actions",
        build::Place::Centered({rowWidth, k_buttonSize.y}, {0, cardBottom - k_buttonGap - k_buttonSize.y / 2}));
    for (std::size_t i = 0; i < k_actionButtonCount; ++i) {
        // The middle of button i, counted from the row's middle. With four buttons the values are
        // -393, -131, 131 and 393, which are 262 apart and symmetrical around 0.
        const float x = -rowWidth / 2 + k_buttonSize.x / 2 + static_cast<float>(i) * (k_buttonSize.x + k_buttonGap);
        engine::Button& button =
            WidgetKit::Button(panel, "Action " + std::to_string(i), "", build::Place::Centered({}, {x, 0}), k_button);
        SceneObject& object = button.GetObject();
        // Index 0 for most plays, 1 for the opponent's event, 2 for the automatic one.
        object.AddComponent<ColorByFaction>().m_RecolorImageTextEntries.push_back(
            {.Faction_colors = {k_buttonColor, palette::k_neutral, palette::k_automatic},
             .images = {object.GetComponent<engine::Image>()}});
        // The callback keeps a handle and tests it before use, so a click after the button's
        // object is gone does nothing.
        const engine::Handle<SceneObject> pressed = object;
        button.GetClicked().Add(magnify, [&magnify, pressed] {
            if (pressed)
                magnify.OnMagnifiedCardActionButtonPressed(*pressed);
        });
        // Each button is hidden as well as the panel around it, so showing the panel alone brings
        // up no button.
        object.SetActive(false);
        // The list runs from left to right, in step with the names "Action 0" to "Action 3".
        magnify.m_MagnifiedCardActionButtons.emplace_back(object);
    }
    panel.SetActive(false);
    magnify.m_MagnifiedCardActionButtonPanel = panel;
}

void AddNeighborButtons(SceneObject& canvas, KestrovanMagnifyManager& magnify) {
    // Half the card, the gap and half a button, so that each button's inner edge stays 12 units
    // off the card's side. The buttons' middles lie 137 units beyond that side.
    const float beside = CardSize(k_magnifyScale).x / 2 + k_buttonGap + k_buttonSize.x / 2;
    engine::Button& left =
        WidgetKit::Button(canvas, "Magnify Previous", "${Key_MagnifyPrevious}",
                          build::Place::Centered({}, k_magnifyCenter - Vector2{beside, 0}), k_button);
    left.GetClicked().Add(magnify, [&magnify] { magnify.OnMagnifiedCardButtonLeftPressed(); });
    engine::Button& right =
        WidgetKit::Button(canvas, "Magnify Next", "${Key_MagnifyNext}",
                          build::Place::Centered({}, k_magnifyCenter + Vector2{beside, 0}), k_button);
    right.GetClicked().Add(magnify, [&magnify] { magnify.OnMagnifiedCardButtonRightPressed(); });
    left.GetObject().SetActive(false);
    right.GetObject().SetActive(false);
    magnify.m_MagnifiedCardButtonLeft = left.GetObject();
    magnify.m_MagnifiedCardButtonRight = right.GetObject();
}

} // namespace

// The card manager must already be in refs. Without it nothing is created and refs keeps its
// magnify entries as they were.
void MagnifyBuilder::Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs) {
    KestrovanCardManager* cards = refs.m_CardManager.Get();
    if (!cards)
        return;
    // The path is absolute and the object's name is not, so the leading slash is dropped:
    // "/Magnify Canvas" becomes "Magnify Canvas".
    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(k_canvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    auto& magnify = canvas.AddComponent<KestrovanMagnifyManager>();
    magnify.m_KestrovanGame = game;

    // The two dimmers are made first, so that the places and buttons created after them are not
    // covered by them.
    SceneObject& panel = AddDimmer(canvas, "Magnify Panel", k_dim, magnify);
    SceneObject& tutorialPanel = AddDimmer(canvas, "Tutorial Magnify Panel", k_tutorialDim, magnify);
    // Each shadow shows only with its own panel.
    SceneObject& shadow =
        WidgetKit::Panel(panel, "Magnify Shadow",
                         build::Place::Centered(CardSize(k_magnifyScale), k_magnifyCenter + k_shadowOffset), k_shadow)
            .GetObject();
    SceneObject& tutorialShadow =
        WidgetKit::Panel(tutorialPanel, "Tutorial Magnify Shadow",
                         build::Place::Centered(CardSize(k_tutorialMagnifyScale), k_tutorialCenter + k_shadowOffset),
                         k_shadow)
            .GetObject();
    // The strip of shadow that shows beside the card must let the pointer through, or a click
    // there would miss the dimmer behind it.
    for (SceneObject* object : {&shadow, &tutorialShadow}) {
        object->GetComponent<engine::Image>()->SetTakesRays(false);
        object->SetActive(false);
    }
    KestrovanAnimationLocator& place = AddPlace(canvas, "Magnify Place", k_magnifyCenter, k_magnifyScale);
    KestrovanAnimationLocator& tutorialPlace =
        AddPlace(canvas, "Tutorial Magnify Place", k_tutorialCenter, k_tutorialMagnifyScale);
    AddNeighborButtons(canvas, magnify);
    AddActionButtons(canvas, magnify);
    // Stands to the right of the card with its top level with the card's top: half the card's size
    // leads to the top right corner, then 137 units go right and 28 down. The position is worked
    // out from the canvas's middle, which is why the later change of parent keeps the world pose.
    engine::Button& close = WidgetKit::Button(
        canvas, "Magnify Close", "${Key_Close}",
        build::Place::Centered({}, k_magnifyCenter + CardSize(k_magnifyScale) / 2 +
                                       Vector2{k_buttonGap + k_buttonSize.x / 2, -k_buttonSize.y / 2}),
        k_button);
    close.GetClicked().Add(magnify, [&magnify] { magnify.OnUnmagnifyButtonPressed(); });
    // The close button shows with the panel.
    close.GetObject().SetParent(&panel, engine::Keep::WorldPose);
    // A card flies in front of everything else of the magnify, and over one that has arrived.
    auto& layer = WidgetKit::Group(canvas, "Magnify Layer", build::Place::Fill()).AddComponent<AnimationLayer>();
    // Both places share the one layer, so a flight to either of them passes over the panels and
    // buttons.
    place.SetOverrideAnimationLayer(&layer);
    tutorialPlace.SetOverrideAnimationLayer(&layer);

    magnify.m_MagnifyCardPanel = panel;
    magnify.m_MagnifyCardPanelOverride = tutorialPanel;
    magnify.m_MagnifyCardLocator = &place;
    magnify.m_TutorialMagnifyCardLocator = &tutorialPlace;
    magnify.m_MagnifiedCardShadow = shadow;
    magnify.m_MagnifiedCardShadowTutorial = tutorialShadow;
    // Only now, with its places and panels set, is the manager handed to the card manager and to
    // the board's references.
    cards->m_MagnifyManager = &magnify;
    refs.m_MagnifyManager = magnify;
    // The tutorial's references take the scene object of the place, while the manager above takes
    // the locator itself.
    refs.m_Tutorial.m_TutorialMagnifyCardLocator = tutorialPlace.GetObject();
    refs.m_Tutorial.m_TutorialMagnifyCardPanel = tutorialPanel;
}

} // namespace kestrovan
