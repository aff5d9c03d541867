#pragma once

#include "engine/ui/draw/DrawCommand.h"
#include "engine/ui/draw/Projection.h"
#include "engine/ui/draw/Sprite.h"

#include <span>
#include <vector>

namespace engine {

/// The service that holds the picture of one frame as data, from back to front.
///
/// It is filled anew in FramePhase::Draw and by the immediate-mode hooks, a backend renders it in FramePhase::Present,
/// and it stays readable until the next frame is drawn.
class DrawList {
public:
    std::span<const DrawCommand> GetCommands() const { return m_commands; }
    const Projection& GetProjection(const DrawCommand& command) const { return m_projections[command.projection]; }
    /// Where a point of the command's shape lands on the screen, with its depth as z.
    Vector3 ToScreen(const DrawCommand& command, Vector2 point) const {
        return GetProjection(command).WorldToScreen(command.transform.TransformPoint(Vector3::FromXY(point)));
    }

    /// Keeps the list as that of the last frame, empties it and goes back to the projection of an overlay.
    void Clear();
    /// True when the list holds the very picture of the last frame, so that there is nothing new to show.
    bool IsSameAsLastFrame() const;
    /// What the last frame drew, for a renderer that draws again only what has changed.
    std::span<const DrawCommand> GetLastFrameCommands() const { return m_lastFrameCommands; }
    const Projection& GetLastFrameProjection(const DrawCommand& command) const {
        return m_lastFrameProjections[command.projection];
    }
    /// For the commands that are added from now on.
    void SetProjection(const Projection& projection);
    const Projection& GetCurrentProjection() const { return m_projections.back(); }

    void AddQuad(const Matrix& transform, Quad quad);
    void AddRect(const Matrix& transform, const Rect& rect, Color color, const Sprite& sprite = {});
    void AddText(const Matrix& transform, std::shared_ptr<const GlyphRun> glyphs, Color color);
    void AddMesh(const Matrix& transform, std::shared_ptr<const Mesh> mesh, Color color);

    /// A turned rectangle clips to the upright box around it.
    void PushClip(const Matrix& transform, const Rect& rect);
    void PopClip();
    /// True when the open clips leave nothing of the rectangle, so that it need not be added.
    bool IsClippedAway(const Matrix& transform, const Rect& rect) const;

private:
    template <class Shape>
    void Add(const Matrix& transform, Shape&& shape);

    std::vector<DrawCommand> m_commands;
    std::vector<Projection> m_projections{Projection()};
    std::vector<DrawCommand> m_lastFrameCommands;
    std::vector<Projection> m_lastFrameProjections;
    std::vector<Rect> m_openClips;
};

} // namespace engine
