#include "board/cards/MagnifyBuilder.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/CardTemplates.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/tokens/BoardPalette.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 k_referenceResolution{1920, 1080};
/// In front of the popups, since a popup's cards magnify too.
constexpr int k_sortOrder = 20;
constexpr float k_magnifyScale = 1.8f;
constexpr float k_tutorialMagnifyScale = 1.4f;
/// The magnified card's middle, from the screen's middle; the action buttons stand under it.
constexpr Vector2 k_magnifyCenter{0, 70};
constexpr Vector2 k_tutorialCenter{-560, 40};
constexpr Vector2 k_shadowOffset{10, -10};
constexpr Vector2 k_buttonSize{250, 56};
constexpr float k_buttonGap = 12;
constexpr std::size_t k_actionButtonCount = 4;
constexpr engine::Color k_dim{0, 0, 0, 0.62f};
constexpr engine::Color k_tutorialDim{0, 0, 0, 0.35f};
constexpr engine::Color k_shadow{0, 0, 0, 0.45f};
constexpr engine::Color k_buttonColor{0.16f, 0.2f, 0.27f, 0.97f};

constexpr Vector2 CardSize(float scale) {
    return CardTemplates::k_fullSize * scale;
}

SceneObject& AddImage(SceneObject& parent, std::string name, Vector2 center, Vector2 size, engine::Color color) {
    SceneObject& object = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(object).Place(engine::anchor::k_center, center, size);
    object.AddComponent<engine::Image>(color);
    return object;
}

SceneObject& AddDimmer(SceneObject& canvas, std::string name, engine::Color color, KestrovanMagnifyManager& magnify) {
    SceneObject& panel = canvas.CreateChild(std::move(name));
    engine::RectTransform::Of(panel).Stretch();
    panel.AddComponent<engine::Image>(color);
    // A click beside the card puts it back.
    panel.AddComponent<engine::Button>().GetClicked().Add(magnify, [&magnify] { magnify.OnUnmagnifyButtonPressed(); });
    panel.SetActive(false);
    return panel;
}

KestrovanAnimationLocator& AddPlace(SceneObject& canvas, std::string name, Vector2 center, float scale) {
    SceneObject& object = canvas.CreateChild(std::move(name));
    engine::RectTransform::Of(object).Place(engine::anchor::k_center, center, CardSize(scale));
    auto& locator = object.AddComponent<KestrovanAnimationLocator>();
    // The card keeps the side it shows: a card whose back may be magnified is not revealed.
    locator.m_HiddenStatus = ELocatorHiddenStatus::UNDEFINED;
    locator.m_CardDisplayStateDesktop = locator.m_CardDisplayStateTablet = locator.m_CardDisplayStatePhone =
        ECardDisplayState::DISPLAY_FULL;
    locator.m_CardDisplayScaleDesktop = locator.m_CardDisplayScaleTablet = locator.m_CardDisplayScalePhone = scale;
    return locator;
}

engine::Button& AddButton(SceneObject& parent, std::string name, Vector2 center, std::string_view key) {
    SceneObject& object = AddImage(parent, std::move(name), center, k_buttonSize, k_buttonColor);
    SceneObject& label = object.CreateChild("Label");
    engine::RectTransform::Of(label).Stretch(6);
    label
        .AddComponent<engine::PlainLabel>(
            "", engine::LabelStyle{.fontSize = 22, .alignment = engine::TextAlignment::Centered()})
        .SetTakesRays(false);
    label.AddComponent<UILocalizedText>().m_KeyText = key;
    return object.AddComponent<engine::Button>();
}

void AddActionButtons(SceneObject& canvas, KestrovanMagnifyManager& magnify) {
    const float cardBottom = k_magnifyCenter.y - CardSize(k_magnifyScale).y / 2;
    const float rowWidth = static_cast<float>(k_actionButtonCount) * (k_buttonSize.x + k_buttonGap) - k_buttonGap;
    SceneObject& panel = canvas.CreateChild("Magnify Actions");
    engine::RectTransform::Of(panel).Place(engine::anchor::k_center, {0, cardBottom - k_buttonGap - k_buttonSize.y / 2},
                                           {rowWidth, k_buttonSize.y});
    for (std::size_t i = 0; i < k_actionButtonCount; ++i) {
        const float x = -rowWidth / 2 + k_buttonSize.x / 2 + static_cast<float>(i) * (k_buttonSize.x + k_buttonGap);
        engine::Button& button = AddButton(panel, "Action " + std::to_string(i), {x, 0}, "");
        SceneObject& object = button.GetObject();
        // Index 0 for most plays, 1 for the opponent's event, 2 for the automatic one.
        object.AddComponent<ColorByFaction>().m_RecolorImageTextEntries.push_back(
            {.Faction_colors = {k_buttonColor, palette::k_neutral, palette::k_automatic},
             .images = {object.GetComponent<engine::Image>()}});
        const engine::Handle<SceneObject> pressed = object;
        button.GetClicked().Add(magnify, [&magnify, pressed] {
            if (pressed)
                magnify.OnMagnifiedCardActionButtonPressed(*pressed);
        });
        object.SetActive(false);
        magnify.m_MagnifiedCardActionButtons.emplace_back(object);
    }
    panel.SetActive(false);
    magnify.m_MagnifiedCardActionButtonPanel = panel;
}

void AddNeighborButtons(SceneObject& canvas, KestrovanMagnifyManager& magnify) {
    const float beside = CardSize(k_magnifyScale).x / 2 + k_buttonGap + k_buttonSize.x / 2;
    engine::Button& left =
        AddButton(canvas, "Magnify Previous", k_magnifyCenter - Vector2{beside, 0}, "${Key_MagnifyPrevious}");
    left.GetClicked().Add(magnify, [&magnify] { magnify.OnMagnifiedCardButtonLeftPressed(); });
    engine::Button& right =
        AddButton(canvas, "Magnify Next", k_magnifyCenter + Vector2{beside, 0}, "${Key_MagnifyNext}");
    right.GetClicked().Add(magnify, [&magnify] { magnify.OnMagnifiedCardButtonRightPressed(); });
    left.GetObject().SetActive(false);
    right.GetObject().SetActive(false);
    magnify.m_MagnifiedCardButtonLeft = left.GetObject();
    magnify.m_MagnifiedCardButtonRight = right.GetObject();
}

} // namespace

void MagnifyBuilder::Build(engine::Scene& scene, KestrovanGame& game, BoardRefs& refs) {
    KestrovanCardManager* cards = refs.m_CardManager.Get();
    if (!cards)
        return;
    SceneObject& canvas = scene.CreateObject(std::string(std::string_view(k_canvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    auto& magnify = canvas.AddComponent<KestrovanMagnifyManager>();
    magnify.m_KestrovanGame = game;

    SceneObject& panel = AddDimmer(canvas, "Magnify Panel", k_dim, magnify);
    SceneObject& tutorialPanel = AddDimmer(canvas, "Tutorial Magnify Panel", k_tutorialDim, magnify);
    // Each shadow shows only with its own panel.
    SceneObject& shadow =
        AddImage(panel, "Magnify Shadow", k_magnifyCenter + k_shadowOffset, CardSize(k_magnifyScale), k_shadow);
    SceneObject& tutorialShadow = AddImage(tutorialPanel, "Tutorial Magnify Shadow", k_tutorialCenter + k_shadowOffset,
                                           CardSize(k_tutorialMagnifyScale), k_shadow);
    for (SceneObject* object : {&shadow, &tutorialShadow}) {
        object->GetComponent<engine::Image>()->SetTakesRays(false);
        object->SetActive(false);
    }
    KestrovanAnimationLocator& place = AddPlace(canvas, "Magnify Place", k_magnifyCenter, k_magnifyScale);
    KestrovanAnimationLocator& tutorialPlace =
        AddPlace(canvas, "Tutorial Magnify Place", k_tutorialCenter, k_tutorialMagnifyScale);
    AddNeighborButtons(canvas, magnify);
    AddActionButtons(canvas, magnify);
    engine::Button& close = AddButton(canvas, "Magnify Close",
                                      k_magnifyCenter + CardSize(k_magnifyScale) / 2 +
                                          Vector2{k_buttonGap + k_buttonSize.x / 2, -k_buttonSize.y / 2},
                                      "${Key_Close}");
    close.GetClicked().Add(magnify, [&magnify] { magnify.OnUnmagnifyButtonPressed(); });
    // The close button shows with the panel.
    close.GetObject().SetParent(&panel, engine::Keep::WorldPose);
    // A card flies in front of everything else of the magnify, and over one that has arrived.
    SceneObject& layerObject = canvas.CreateChild("Magnify Layer");
    engine::RectTransform::Of(layerObject).Stretch();
    auto& layer = layerObject.AddComponent<AnimationLayer>();
    place.SetOverrideAnimationLayer(&layer);
    tutorialPlace.SetOverrideAnimationLayer(&layer);

    magnify.m_MagnifyCardPanel = panel;
    magnify.m_MagnifyCardPanelOverride = tutorialPanel;
    magnify.m_MagnifyCardLocator = &place;
    magnify.m_TutorialMagnifyCardLocator = &tutorialPlace;
    magnify.m_MagnifiedCardShadow = shadow;
    magnify.m_MagnifiedCardShadowTutorial = tutorialShadow;
    cards->m_MagnifyManager = &magnify;
    refs.m_MagnifyManager = magnify;
    refs.m_Tutorial.m_TutorialMagnifyCardLocator = tutorialPlace.GetObject();
    refs.m_Tutorial.m_TutorialMagnifyCardPanel = tutorialPanel;
}

} // namespace kestrovan
