/*
 * Builds the parts of a popup as scene objects in code, each helper resting on a simpler one.
 * Every part starts as a bare child with a rectangle; panels add a flat picture to it, labels add
 * rich text, and buttons combine a panel, a localized label and the click component. The helpers
 * return references to objects or components that the scene tree holds, so callers can go on to
 * configure them. Die faces differ: they are templates, which build a separate object each time
 * they are called.
 */
#include "decisions/popups/PopupWidgets.h"

#include "board/tokens/BoardPalette.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"

#include <array>

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr engine::Color k_frameColor = palette::k_paper;
constexpr engine::Color k_buttonColor = palette::k_us;

/// Pip places on a 3 x 3 grid, from the top-left, for each face.
constexpr std::array<std::array<bool, 9>, 7> k_pips{{
    {},
    {{false, false, false, false, true, false, false, false, false}},
    {{true, false, false, false, false, false, false, false, true}},
    {{true, false, false, false, true, false, false, false, true}},
    {{true, false, true, false, false, false, true, false, true}},
    {{true, false, true, false, true, false, true, false, true}},
    {{true, false, true, true, false, true, true, false, true}},
}};

} // namespace

SceneObject& PopupWidgets::AddFrame(SceneObject& parent, std::string name, Vector2 size) {
    // The ink panel is the frame itself and the paper face lies on it, 6 units smaller both ways,
    // which leaves a border of 3 units on each side. Callers get the outer panel, so their
    // positions count from its full size.
    SceneObject& frame = AddPanel(parent, std::move(name), engine::anchor::k_center, {0, 0}, size, palette::k_ink);
    AddPanel(frame, "Face", engine::anchor::k_center, {0, 0}, size - Vector2{6, 6}, k_frameColor);
    return frame;
}

SceneObject& PopupWidgets::AddPanel(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                                    Vector2 size, engine::Color color) {
    SceneObject& panel = AddPlace(parent, std::move(name), anchor, position, size);
    panel.AddComponent<engine::Image>(color);
    return panel;
}

SceneObject& PopupWidgets::AddPlace(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                                    Vector2 size) {
    SceneObject& place = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(place).Place(anchor, position, size);
    return place;
}

UILocalizedText& PopupWidgets::AddKeyLabel(SceneObject& parent, std::string name, std::string key, Vector2 anchor,
                                           Vector2 position, Vector2 size, float fontSize) {
    engine::RichLabel& label = AddLabel(parent, std::move(name), anchor, position, size, fontSize);
    // The localized text sits on the same object as the rich label. AddButton relies on this when
    // it reaches the label through the text's object.
    auto& text = label.GetObject().AddComponent<UILocalizedText>();
    text.m_KeyText = std::move(key);
    return text;
}

engine::RichLabel& PopupWidgets::AddLabel(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                                          Vector2 size, float fontSize) {
    SceneObject& object = AddPlace(parent, std::move(name), anchor, position, size);
    return object.AddComponent<engine::RichLabel>(
        "", engine::LabelStyle{
                .fontSize = fontSize, .color = palette::k_ink, .alignment = engine::TextAlignment::Centered()});
}

engine::Button& PopupWidgets::AddButton(SceneObject& parent, std::string name, std::string key, Vector2 anchor,
                                        Vector2 position, Vector2 size) {
    SceneObject& object = AddPanel(parent, std::move(name), anchor, position, size, k_buttonColor);
    // The label is 8 units smaller than the button both ways, so the text keeps 4 units from each
    // edge.
    UILocalizedText& text =
        AddKeyLabel(object, "Text", std::move(key), engine::anchor::k_center, {0, 0}, size - Vector2{8, 8}, k_bodySize);
    // AddLabel gives every label ink text, so the button replaces the colour with white for its
    // darker panel.
    text.GetObject().GetComponent<engine::RichLabel>()->SetColor(engine::Color::White());
    return object.AddComponent<engine::Button>();
}

UILocalizedText& PopupWidgets::GetButtonLabel(engine::Button& button) {
    // The result of the search is dereferenced unchecked, so the button must have a localized text
    // at or below its object, as AddButton gives it.
    return *button.GetObject().FindInChildren<UILocalizedText>();
}

AnimationLocator& PopupWidgets::AddLocator(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                                           Vector2 size) {
    SceneObject& place = AddPlace(parent, std::move(name), anchor, position, size);
    // Children keep their own widths and heights, so a die stays at its 48 units however large the
    // locator is.
    place.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayout{
        .axis = engine::Axis::Horizontal,
        .spacing = 6,
        .alignment = engine::anchor::k_center,
        .widths = engine::ChildSizing::Keep,
        .heights = engine::ChildSizing::Keep,
    });
    return place.AddComponent<AnimationLocator>();
}

popup::DieFaces PopupWidgets::MakeDieFaces(engine::Color color) {
    // There are seven elements for six faces: the loop starts at 1, so a die's value is its index
    // and element 0 stays an empty template.
    popup::DieFaces faces(k_pips.size());
    for (std::size_t value = 1; value < k_pips.size(); ++value) {
        // The colour and the value are captured by copy because the template is called after this
        // loop has ended.
        faces[value] = [color, value](engine::Engine& engine) {
            auto die = std::make_unique<SceneObject>(engine, "Die " + std::to_string(value));
            engine::RectTransform::Of(*die).Place(engine::anchor::k_center, {0, 0}, {k_dieSize, k_dieSize});
            die->AddComponent<engine::Image>(palette::k_ink);
            // The face is 44 units wide on a die of 48, so 2 units of ink show on each side.
            SceneObject& face =
                AddPanel(*die, "Face", engine::anchor::k_center, {0, 0}, {k_dieSize - 4, k_dieSize - 4}, color);
            constexpr float pip = k_dieSize / 6;
            constexpr float step = k_dieSize / 3.6f;
            for (std::size_t at = 0; at < 9; ++at) {
                if (!k_pips[value][at])
                    continue;
                // Place 2 is column 2 of row 0 and lands at (13.3, 13.3), the top right; place 4
                // is the centre. The casts come before the subtraction because the index is
                // unsigned. A pip is 8 units wide, so the outer ones end 17.3 from the centre,
                // inside the face's 22.
                const Vector2 position{(static_cast<float>(at % 3) - 1) * step,
                                       (1 - static_cast<float>(at / 3)) * step};
                AddPanel(face, "Pip", engine::anchor::k_center, position, {pip, pip}, engine::Color::White());
            }
            return die;
        };
    }
    return faces;
}

} // namespace kestrovan
