/*
 * Collects a frame's drawing as a flat list of commands and keeps the previous frame's list to
 * compare with. Each command refers to the projection that was current when it was added, so
 * SetProjection must come before the shapes and clips that it is meant for.
 */
#include "engine/ui/draw/DrawList.h"

#include "engine/core/Check.h"

namespace engine {

template <class Shape>
void DrawList::Add(const Matrix& transform, Shape&& shape) {
    m_commands.push_back({std::forward<Shape>(shape), transform, m_projections.size() - 1});
}

void DrawList::Clear() {
    // Swapped, so that neither list gives up its memory.
    std::swap(m_commands, m_lastFrameCommands);
    std::swap(m_projections, m_lastFrameProjections);
    m_commands.clear();
    // With one projection there from the start, the index that Add takes is valid before any call
    // of SetProjection.
    m_projections.assign(1, Projection());
    m_openClips.clear();
}

bool DrawList::IsSameAsLastFrame() const {
    // Commands hold just an index, so a change of the view alone shows up only in the projections.
    return m_commands == m_lastFrameCommands && m_projections == m_lastFrameProjections;
}

void DrawList::SetProjection(const Projection& projection) {
    if (projection != GetCurrentProjection())
        m_projections.push_back(projection);
}

void DrawList::AddQuad(const Matrix& transform, Quad quad) {
    Add(transform, std::move(quad));
}

void DrawList::AddRect(const Matrix& transform, const Rect& rect, Color color, const Sprite& sprite) {
    // The rows of a bitmap run downwards, so its corners are met in another order than those of the rectangle.
    const auto [topLeft, bottomLeft, bottomRight, topRight] = sprite.region.Corners();
    Add(transform, Quad{rect.Corners(), {bottomLeft, topLeft, topRight, bottomRight}, sprite.bitmap, color});
}

void DrawList::AddText(const Matrix& transform, std::shared_ptr<const GlyphRun> glyphs, Color color) {
    if (glyphs && !glyphs->glyphs.empty())
        Add(transform, TextRun{std::move(glyphs), color});
}

void DrawList::AddMesh(const Matrix& transform, std::shared_ptr<const Mesh> mesh, Color color) {
    if (mesh && mesh->GetTriangleCount() > 0)
        Add(transform, MeshRun{std::move(mesh), color});
}

void DrawList::PushClip(const Matrix& transform, const Rect& rect) {
    const Rect bounds = GetCurrentProjection().GetScreenBounds(rect, transform);
    // Each entry is already cut down to those below it, so the last alone decides what is clipped,
    // and popping it brings the enclosing clip back.
    m_openClips.push_back(m_openClips.empty() ? bounds : bounds.Intersection(m_openClips.back()));
    Add(transform, ClipPush{m_openClips.back()});
}

void DrawList::PopClip() {
    Check(!m_openClips.empty(), "A clip was popped that had not been pushed.");
    m_openClips.pop_back();
    Add(Matrix(), ClipPop{});
}

bool DrawList::IsClippedAway(const Matrix& transform, const Rect& rect) const {
    // Without an open clip nothing counts as clipped away, wherever it lies on the screen.
    return !m_openClips.empty() &&
           !m_openClips.back().Overlaps(GetCurrentProjection().GetScreenBounds(rect, transform));
}

} // namespace engine
