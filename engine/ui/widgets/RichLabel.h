#pragma once

#include "engine/ui/draw/Sprite.h"
#include "engine/ui/widgets/Label.h"

#include <map>

namespace engine {

/// A label that reads the markup of engine/text/README.md. Text from outside goes through EscapeRichText first.
///
/// The name of an inline sprite is the path of a Bitmap among the Resources.
class RichLabel final : public Label {
public:
    explicit RichLabel(std::string text = {}, const LabelStyle& style = {})
        : Label(LabelKind::Rich, std::move(text), style) {}

    /// The link that the label's canvas shows at a screen point.
    std::optional<TextLink> FindLink(Vector2 screenPoint);

private:
    void Paint(DrawList& list, const Matrix& transform, Color color) override;
    const Sprite& LoadSprite(const std::string& path);

    /// Failed loads are kept too, so that they are not tried and logged again in every frame.
    std::map<std::string, Sprite> m_sprites;
};

} // namespace engine
