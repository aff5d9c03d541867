/*
 * Adds links and inline pictures to a label, taking both from the layout that the base class keeps
 * and loading each picture the first time it is painted.
 */
#include "engine/ui/widgets/RichLabel.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {

std::optional<TextLink> RichLabel::FindLink(Vector2 screenPoint) {
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(screenPoint);
    const TextLink* link = point ? GetLayout().FindLink(*point) : nullptr;
    return link ? std::optional(*link) : std::nullopt;
}

void RichLabel::Paint(DrawList& list, const Matrix& transform, Color color) {
    Label::Paint(list, transform, color);
    for (const InlineSprite& sprite : GetLayout().GetSprites()) {
        // A picture keeps its own colours and takes only the alpha of the label, so that the two
        // fade together.
        if (const Sprite& picture = LoadSprite(sprite.name))
            list.AddRect(transform, sprite.rect, Color::White().WithAlpha(color.a), picture);
    }
}

const Sprite& RichLabel::LoadSprite(const std::string& path) {
    const auto [entry, bNew] = m_sprites.try_emplace(path);
    // Only a new path looks for the service; if there is none, the empty entry stays.
    if (Resources* resources = bNew ? GetEngine().GetServices().Find<Resources>() : nullptr)
        entry->second.bitmap = resources->Load<Bitmap>(path);
    return entry->second;
}

} // namespace engine
