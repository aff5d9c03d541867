#include "decisions/operations/OverlayWidgets.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/TokenTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan::overlay_widgets {
namespace {

engine::LabelStyle MakeStyle(float fontSize, engine::Color color, bool bCentered) {
    return {.fontSize = fontSize,
            .color = color,
            .alignment =
                bCentered ? engine::TextAlignment::Centered()
                          : engine::TextAlignment{engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle},
            .wrapping = engine::TextWrapping::None};
}

} // namespace

engine::SceneObject& AddPlace(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::SceneObject& place = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(place).Place(engine::anchor::k_topLeft, {position.x, -position.y}, size);
    return place;
}

engine::Image& AddPanel(engine::SceneObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color) {
    return AddPlace(parent, std::move(name), position, size).AddComponent<engine::Image>(color);
}

engine::RichLabel& AddLabel(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, float fontSize, engine::Color color, bool bCentered) {
    return AddPlace(parent, std::move(name), position, size)
        .AddComponent<engine::RichLabel>("", MakeStyle(fontSize, color, bCentered));
}

UILocalizedText& AddText(engine::SceneObject& parent, std::string name, std::string key, engine::Vector2 position,
                         engine::Vector2 size, float fontSize, engine::Color color, bool bCentered) {
    engine::SceneObject& label = AddPlace(parent, std::move(name), position, size);
    label.AddComponent<engine::PlainLabel>("", MakeStyle(fontSize, color, bCentered));
    auto& text = label.AddComponent<UILocalizedText>();
    text.m_KeyText = std::move(key);
    return text;
}

engine::Button& AddButton(engine::SceneObject& parent, std::string name, std::string key, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color) {
    engine::Image& panel = AddPanel(parent, std::move(name), position, size, color);
    engine::SceneObject& object = panel.GetObject();
    AddText(object, "Text", std::move(key), {2, 0}, {size.x - 4, size.y}, k_buttonFontSize, engine::Color::White(),
            true);
    return object.AddComponent<engine::Button>();
}

KestrovanAnimationLocator& AddLocator(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size) {
    engine::SceneObject& place = AddPlace(parent, std::move(name), position, size);
    place.AddComponent<engine::GridLayoutGroup>(
        engine::GridLayout{.cellSize = {TokenTemplates::k_dieSize, TokenTemplates::k_dieSize},
                           .spacing = {3, 3},
                           .padding = engine::Padding::All(2),
                           .alignment = engine::anchor::k_left});
    return place.AddComponent<KestrovanAnimationLocator>();
}

} // namespace kestrovan::overlay_widgets
