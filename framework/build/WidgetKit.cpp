/*
 * Makes child objects under a parent and adds the components that turn them into panels, frames,
 * labels and buttons. The methods build on one another: Group makes and places the object, Panel
 * adds an image to it, Frame and Button start from Panel, and KeyText puts its label on a Group.
 */
#include "framework/build/WidgetKit.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {

using engine::SceneObject;

SceneObject& WidgetKit::Group(SceneObject& parent, std::string name, const build::Place& place) {
    SceneObject& object = parent.CreateChild(std::move(name));
    place.ApplyTo(object);
    return object;
}

engine::Image& WidgetKit::Panel(SceneObject& parent, std::string name, const build::Place& place, engine::Color color) {
    return Group(parent, std::move(name), place).AddComponent<engine::Image>(color);
}

engine::Image& WidgetKit::Frame(SceneObject& parent, std::string name, const build::Place& place,
                                const build::Theme& theme) {
    constexpr float k_edge = 3;
    engine::Image& frame = Panel(parent, std::move(name), place, theme.edge);
    // The face covers all but a strip 3 wide on each side, and that strip of the panel behind is
    // the visible edge.
    Panel(frame.GetObject(), "Face", build::Place::Fill(k_edge), theme.panel);
    return frame;
}

UILocalizedText& WidgetKit::KeyText(SceneObject& parent, std::string name, std::string key, const build::Place& place,
                                    const build::TextLook& look) {
    SceneObject& object = Group(parent, std::move(name), place);
    if (look.kind == engine::LabelKind::Rich)
        object.AddComponent<engine::RichLabel>(key, look.ToStyle()).SetTakesRays(look.bTakesRays);
    else
        object.AddComponent<engine::PlainLabel>(key, look.ToStyle()).SetTakesRays(look.bTakesRays);
    auto& text = object.AddComponent<UILocalizedText>();
    // The key is moved only now, since the label above needed it first.
    text.m_KeyText = std::move(key);
    return text;
}

engine::Button& WidgetKit::Button(SceneObject& parent, std::string name, std::string key, const build::Place& place,
                                  const build::ButtonLook& look) {
    build::Place sized = place;
    // A place without a size takes the look's. For the board's button, 220 by 64 with an inset of
    // 8, the text box below becomes 204 by 48.
    if (sized.size == engine::Vector2{})
        sized.size = look.size;
    SceneObject& object = Panel(parent, std::move(name), sized, look.color).GetObject();
    // The text has a size of its own, so that one too long for its button is seen to reach past it.
    KeyText(object, look.textName, std::move(key), build::Place::Centered(sized.size - look.textInset * 2), look.text);
    return object.AddComponent<engine::Button>();
}

// The button must have a UILocalizedText beneath it, as Button provides, because the result is
// dereferenced unchecked.
UILocalizedText& WidgetKit::GetButtonText(engine::Button& button) {
    return *button.GetObject().FindInChildren<UILocalizedText>();
}

} // namespace kestrovan
