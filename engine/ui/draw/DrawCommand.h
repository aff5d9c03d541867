#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "engine/text/GlyphRun.h"
#include "engine/ui/draw/Bitmap.h"
#include "engine/ui/draw/Mesh.h"

#include <array>
#include <cstddef>
#include <memory>
#include <variant>

namespace engine {

/// The two triangles (0, 1, 2) and (0, 2, 3). A rectangle has its corners in the order of Rect::Corners.
struct Quad {
    std::array<Vector2, 4> corners;
    /// In fractions of the bitmap, from its top-left corner.
    std::array<Vector2, 4> textureCoordinates;
    /// Null for plain colour.
    std::shared_ptr<const Bitmap> bitmap;
    /// Multiplies the bitmap's pixels.
    Color color;

    bool operator==(const Quad&) const = default;
};

/// Laid-out text. A label hands over the same run in every frame until its text changes.
struct TextRun {
    std::shared_ptr<const GlyphRun> glyphs;
    Color color;

    bool operator==(const TextRun&) const = default;
};

/// Triangles that the graphic keeps from frame to frame.
struct MeshRun {
    std::shared_ptr<const Mesh> mesh;
    /// Multiplies the colour of every part.
    Color color;

    bool operator==(const MeshRun&) const = default;
};

/// Nothing outside the bounds is drawn until the matching ClipPop.
struct ClipPush {
    /// In screen pixels, and already cut down to the clips that enclose this one.
    Rect screenBounds;

    bool operator==(const ClipPush&) const = default;
};

struct ClipPop {
    bool operator==(const ClipPop&) const = default;
};

/// One step of drawing a frame. A shape's points lie in the xy plane of `transform`.
struct DrawCommand {
    std::variant<Quad, TextRun, MeshRun, ClipPush, ClipPop> shape;
    /// From the shape's coordinates to the world.
    Matrix transform;
    /// Which of the draw list's projections the world is seen through.
    std::size_t projection = 0;

    /// Shapes are the same when they share their bitmap, glyphs or mesh, which are never changed once drawn.
    bool operator==(const DrawCommand&) const = default;
};

} // namespace engine
