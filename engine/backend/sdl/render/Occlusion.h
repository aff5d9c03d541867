#pragma once

#include "engine/backend/sdl/render/TextureCache.h"
#include "engine/math/Rect.h"
#include "engine/ui/draw/DrawList.h"

#include <optional>
#include <vector>

namespace engine {

/// Finds the parts of a draw list's quads that later opaque quads hide, so that the software renderer spends nothing
/// on pixels that it would paint over. Cards that overlap, as in a hand or in rows, are mostly hidden.
///
/// A quad's box is cut from its sides by each later opaque quad that spans it, and only where the cut draws the very
/// pixels that the whole would: a quad that cannot be cut so is passed over only when it is hidden whole.
class Occlusion {
public:
    /// `clip` is the part of the screen that the frame draws, in pixels with rows running downwards.
    void Find(const DrawList& list, float screenHeight, const Rect& clip, TextureCache& textures);

    /// For the command of that index: empty to draw it as it is, or the box to which to cut it, which has no area
    /// when it is hidden.
    const std::optional<Rect>& GetVisible(std::size_t command) const { return m_visible[command]; }

private:
    struct Quad {
        std::size_t command;
        Rect box;
        Rect opaque;
        bool bCuttable;
    };

    struct Cells {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };

    /// The cells of the grid that the box touches.
    Cells FindCells(const Rect& box) const;
    void Index(const Rect& opaque);
    /// Cuts `box` by the opaque parts indexed so far.
    Rect Cut(Rect box, bool bCuttable) const;

    std::vector<std::optional<Rect>> m_visible;
    std::vector<Quad> m_quads;
    std::vector<Rect> m_clips;
    Rect m_area;
    int m_columns = 0;
    int m_rows = 0;
    /// The opaque parts indexed so far, by the cells of a coarse grid over the area that they touch.
    std::vector<std::vector<Rect>> m_cells;
};

} // namespace engine
