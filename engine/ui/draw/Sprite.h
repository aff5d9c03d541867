#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/draw/Bitmap.h"

#include <memory>

namespace engine {

/// A bitmap, or a part of one, as a value that is cheap to copy. An empty sprite is drawn as plain colour.
struct Sprite {
    std::shared_ptr<const Bitmap> bitmap;
    /// In fractions of the bitmap, from its top-left corner.
    Rect region{0, 0, 1, 1};

    explicit operator bool() const { return bitmap != nullptr; }

    /// In pixels.
    Vector2 GetSize() const {
        return bitmap ? Scale(region.Size(), {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)})
                      : Vector2{};
    }

    /// The texture coordinates of a point given in fractions of the sprite, from its bottom-left corner.
    Vector2 GetTextureCoordinates(Vector2 fraction) const {
        return region.Min() + Scale(region.Size(), {fraction.x, 1 - fraction.y});
    }

    bool operator==(const Sprite&) const = default;
};

} // namespace engine
