/*
 * Walks the draw list twice to learn which quads need fewer pixels or none. The first pass goes
 * forwards, because clips nest in draw order, and keeps the clipped box and opaque part of each
 * quad for which FindCover gives a cover. The second goes backwards: Cut trims a quad by the
 * opaque parts already in the grid, then Index adds its own. A quad without a cover keeps an empty
 * entry and hides nothing.
 */
#include "engine/backend/sdl/render/Occlusion.h"

#include "engine/backend/sdl/render/QuadPainting.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In pixels: a card or two.
constexpr float k_cellSide = 128;

/// Cuts `box` on one axis by `cover` when that spans it on the other, and reaches over one of its ends.
void CutAlong(Rect& box, const Rect& cover, float Vector2::*along) {
    float Vector2::*across = along == &Vector2::x ? &Vector2::y : &Vector2::x;
    // A cover that falls short on the other axis would leave an L-shaped rest, which no single box
    // can describe.
    if (cover.Min().*across > box.Min().*across || cover.Max().*across < box.Max().*across)
        return;
    Vector2 min = box.Min();
    Vector2 max = box.Max();
    // With a box from 0 to 100, a cover from 60 to 150 moves the maximum to 60. One from -10 to
    // 120 moves the minimum to 100, leaving no area, and one from 30 to 60 cuts nothing.
    if (cover.Min().*along <= min.*along && cover.Max().*along > min.*along)
        min.*along = std::min(cover.Max().*along, max.*along);
    else if (cover.Max().*along >= max.*along && cover.Min().*along < max.*along)
        max.*along = std::max(cover.Min().*along, min.*along);
    box = Rect::FromMinMax(min, max);
}

} // namespace

void Occlusion::Find(const DrawList& list, float screenHeight, const Rect& clip, TextureCache& textures) {
    const std::span<const DrawCommand> commands = list.GetCommands();
    m_visible.assign(commands.size(), std::nullopt);
    m_quads.clear();
    m_clips.assign(1, clip);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (const auto* quad = std::get_if<engine::Quad>(&command.shape)) {
            const Placement placement(list, command, screenHeight);
            if (const std::optional<QuadCover> cover = FindCover(*quad, placement, textures.Get(quad->bitmap))) {
                // The opaque part is clipped too, since a quad hides nothing where its clip keeps
                // it from being drawn.
                m_quads.push_back({i, cover->box.Intersection(m_clips.back()),
                                   cover->opaque.Intersection(m_clips.back()), cover->bCuttable});
            }
        } else if (const auto* push = std::get_if<ClipPush>(&command.shape)) {
            m_clips.push_back(m_clips.back().Intersection(SnapClip(push->screenBounds, screenHeight)));
        } else if (std::holds_alternative<ClipPop>(command.shape) && m_clips.size() > 1) {
            // The frame's own clip stays at the bottom, so back() is valid even after an unmatched
            // pop.
            m_clips.pop_back();
        }
    }

    m_area = clip;
    // At least one cell, even for an empty clip, keeps the upper bound in FindCells from falling
    // below zero.
    m_columns = std::max(1, static_cast<int>(std::ceil(clip.width / k_cellSide)));
    m_rows = std::max(1, static_cast<int>(std::ceil(clip.height / k_cellSide)));
    m_cells.resize(static_cast<std::size_t>(m_columns * m_rows));
    for (std::vector<Rect>& cell : m_cells)
        cell.clear();
    // From the top of the picture down, so that each quad meets only those drawn after it.
    for (auto quad = m_quads.rbegin(); quad != m_quads.rend(); ++quad) {
        // Cut comes before Index, or an opaque quad would hide itself.
        const Rect visible = Cut(quad->box, quad->bCuttable);
        if (visible != quad->box)
            m_visible[quad->command] = visible;
        if (quad->opaque.width > 0 && quad->opaque.height > 0)
            Index(quad->opaque);
    }
}

Occlusion::Cells Occlusion::FindCells(const Rect& box) const {
    const auto cellOf = [&](float at, float from, int count) {
        return std::clamp(static_cast<int>((at - from) / k_cellSide), 0, count - 1);
    };
    return {cellOf(box.x, m_area.x, m_columns), cellOf(box.Max().x, m_area.x, m_columns),
            cellOf(box.y, m_area.y, m_rows), cellOf(box.Max().y, m_area.y, m_rows)};
}

void Occlusion::Index(const Rect& opaque) {
    const Cells cells = FindCells(opaque);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
            m_cells[static_cast<std::size_t>(row * m_columns + column)].push_back(opaque);
    }
}

Rect Occlusion::Cut(Rect box, bool bCuttable) const {
    if (box.width <= 0 || box.height <= 0)
        return box;
    const Rect whole = box;
    // Found once for the uncut box: cuts only shrink it, so these cells still suffice.
    const Cells cells = FindCells(box);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            // A cover lying in several cells is met again, harmlessly, as it no longer overlaps
            // what it has cut.
            for (const Rect& cover : m_cells[static_cast<std::size_t>(row * m_columns + column)]) {
                if (!cover.Overlaps(box))
                    continue;
                CutAlong(box, cover, &Vector2::y);
                CutAlong(box, cover, &Vector2::x);
                if (box.width <= 0 || box.height <= 0)
                    return {};
            }
        }
    }
    // A quad that is not hidden whole is drawn whole, unless a cut leaves its pixels as they are.
    return bCuttable ? box : whole;
}

} // namespace engine
