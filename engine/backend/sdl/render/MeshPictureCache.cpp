/*
 * Keeps small meshes as ready pixels and blends those onto the target instead of filling the
 * triangles again. Paint looks for a picture by mesh and placement, then by the shape that its
 * corners make in whole pixels, and rasterises one only when both fail. FindCorners leaves its
 * result in m_corners, which the second search and Rasterise read, so it must run before them.
 * Each mesh's pictures stand with the last used first, and DropUnused relies on that order to
 * bring the bytes back within the budget.
 */
#include "engine/backend/sdl/render/MeshPictureCache.h"

#include "engine/backend/sdl/render/MeshLayerCache.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// The state of a pixel of a picture being made: untouched, opaque, or under so many translucent triangles alone.
constexpr std::uint8_t k_untouched = 0;
// Shares a byte with the count of translucent layers, so k_mostLayers must stay below this value
// for the two to be told apart.
constexpr std::uint8_t k_opaque = UINT8_MAX;
constexpr std::uint32_t k_opaqueAlpha = 0xFF000000;

// The union of the parts' boxes in the mesh's plane; empty for a mesh without parts.
std::optional<Rect> FindBounds(const Mesh& mesh) {
    std::optional<Rect> bounds;
    for (const Mesh::Part& part : mesh.GetParts()) {
        bounds = bounds ? Rect::FromMinMax({std::min(bounds->x, part.bounds.x), std::min(bounds->y, part.bounds.y)},
                                           {std::max(bounds->Max().x, part.bounds.Max().x),
                                            std::max(bounds->Max().y, part.bounds.Max().y)})
                        : part.bounds;
    }
    return bounds;
}

} // namespace

// Counts elements in use, not reserved capacity: a layer of 100 by 50 pixels adds 20,000 bytes,
// and its opaque runs come on top. Paint adds this to m_bytes once the picture is complete, so
// nothing counted here may change size afterwards.
std::size_t MeshPictureCache::Picture::GetMemoryBytes() const {
    std::size_t bytes = sizeof(Picture) + corners.size() * sizeof(std::int16_t);
    for (const PixelImage& layer : layers)
        bytes += layer.pixels.size() * sizeof(std::uint32_t) + layer.opaqueRuns.size() * sizeof(layer.opaqueRuns[0]);
    return bytes;
}

// True means that nothing is left to draw, also when the mesh is invisible or outside the clip.
// False means that no pixel was touched and the triangles are still to be filled.
bool MeshPictureCache::Paint(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch) {
    const std::optional<PixelTarget>& target = batch.GetTarget();
    const std::span<const Mesh::Triangle> triangles = run.mesh->GetTriangles();
    if (!target || !placement.IsAffine() || triangles.size() >= MeshLayerCache::k_fewestTriangles)
        return false;
    const Rect& clip = batch.GetClip();
    const std::optional<Rect> bounds = FindBounds(*run.mesh);
    if (run.color.a <= 0 || !bounds || !placement.ToPixels(*bounds)->Overlaps(clip))
        return true;

    Entry& entry = m_entries[run.mesh.get()];
    // The key is a bare address, which a new mesh may get after an old one is gone. Comparing
    // owners both ways tells whether the entry still belongs to this very mesh; a newly made
    // entry, whose weak pointer is empty, is filled in here too.
    if (entry.mesh.owner_before(run.mesh) || run.mesh.owner_before(entry.mesh) || entry.mesh.expired()) {
        for (const Picture& picture : entry.pictures)
            Forget(picture);
        entry = {run.mesh, {}};
    }
    std::vector<Picture>& pictures = entry.pictures;
    // The same placement cuts the corners as it did before, which a mesh at rest in every frame then need not do.
    auto found = std::ranges::find_if(pictures, [&](const Picture& picture) {
        return picture.tint == run.color && picture.origin == placement.GetOrigin() &&
               picture.axisX == placement.GetAxisX() && picture.axisY == placement.GetAxisY();
    });
    if (found == pictures.end()) {
        const std::optional<PixelRect> box = FindCorners(*run.mesh, placement);
        if (!box)
            return false;
        if (box->IsEmpty())
            return true;
        // The corners are relative to the box's top left, so a mesh moved by whole pixels finds
        // its old picture: a move from x 10 to x 15 changes `left` alone.
        found = std::ranges::find_if(pictures, [&](const Picture& picture) {
            return picture.tint == run.color && picture.corners == m_corners;
        });
        if (found == pictures.end()) {
            // The last picture is the one used longest ago, because each use moves a picture to
            // the front.
            if (pictures.size() == k_picturesPerMesh) {
                Forget(pictures.back());
                pictures.pop_back();
            }
            pictures.insert(pictures.begin(), Rasterise(run, box->width, box->height));
            m_bytes += pictures.front().GetMemoryBytes();
            found = pictures.begin();
        }
        // Set for a reused picture too, so that the next frame at this placement succeeds in the
        // first search and need not cut the corners.
        found->left = box->x;
        found->top = box->y;
        found->origin = placement.GetOrigin();
        found->axisX = placement.GetAxisX();
        found->axisY = placement.GetAxisY();
    }
    // Brings the found picture to the front and keeps the order of the others: A B C with C found
    // becomes C A B.
    std::rotate(pictures.begin(), found, found + 1);
    Picture& picture = pictures.front();
    picture.lastUse = ++m_uses;
    // A picture without layers records that Rasterise gave up on this shape and tint. Keeping it
    // spares a new attempt at every frame.
    if (picture.layers.empty())
        return false;

    const PixelRect pixelClip{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                              static_cast<int>(clip.height)};
    const PixelRect shown = PixelRect{picture.left, picture.top, picture.width, picture.height}.Intersection(pixelClip);
    if (shown.IsEmpty())
        return true;
    batch.FlushToPixels();
    const PixelRect source{shown.x - picture.left, shown.y - picture.top, shown.width, shown.height};
    // The layers go on from the bottom up; another order would blend the translucent triangles
    // wrongly.
    for (const PixelImage& layer : picture.layers)
        blitter::Copy(*target, shown.x, shown.y, layer, source, {}, PixelBlend::Blend);
    return true;
}

// Gives the mesh's box on the screen and leaves in m_corners each corner's offset from its top
// left, x then y, in the order of the triangles. Needs an affine placement. Empty when the box is
// too large to keep, and m_corners then still holds an earlier mesh's.
std::optional<PixelRect> MeshPictureCache::FindCorners(const Mesh& mesh, const MeshPlacement& placement) {
    // As the triangles' own filling cuts them, so that the picture is theirs to the pixel.
    m_pixelCorners.clear();
    PixelPoint min{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()};
    PixelPoint max{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
    for (const Mesh::Triangle& triangle : mesh.GetTriangles()) {
        for (const Vector2 point : triangle) {
            const PixelPoint corner = ToWholePixel(*placement.ToPixels(point));
            min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
            max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
            m_pixelCorners.push_back(corner);
        }
    }
    // The far edge is exclusive: corners at x 3 and x 7 give a width of 4, for columns 3 to 6.
    const std::int64_t width = max.x - min.x;
    const std::int64_t height = max.y - min.y;
    // The offsets are stored in 16 bits and the box in ints, so both must fit before the casts
    // below.
    if (width * height > k_mostPixels || width > INT16_MAX || height > INT16_MAX ||
        min.x < std::numeric_limits<int>::min() || min.y < std::numeric_limits<int>::min() ||
        max.x > std::numeric_limits<int>::max() || max.y > std::numeric_limits<int>::max())
        return std::nullopt;
    m_corners.clear();
    for (const PixelPoint& corner : m_pixelCorners) {
        m_corners.push_back(static_cast<std::int16_t>(corner.x - min.x));
        m_corners.push_back(static_cast<std::int16_t>(corner.y - min.y));
    }
    return PixelRect{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(width),
                     static_cast<int>(height)};
}

// Replays the triangles into a picture that can be blended over any background. Over an opaque
// pixel a translucent one is blended at once, as the result is known; with nothing opaque beneath,
// it waits in a layer of its own until the screen's pixel is there. Two translucent triangles over
// one untouched pixel thus fill layers 0 and 1 and leave its state at 2.
MeshPictureCache::Picture MeshPictureCache::Rasterise(const MeshRun& run, int width, int height) {
    ++m_madeCount;
    Picture picture{.tint = run.color, .corners = m_corners, .width = width, .height = height};
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    m_opaque.assign(pixels, 0);
    m_states.assign(pixels, k_untouched);
    // Each layer is cleared when a pixel first needs it.
    std::size_t layerCount = 0;
    const auto addLayer = [&] {
        if (m_layers.size() == layerCount)
            m_layers.emplace_back(pixels, 0);
        else
            m_layers[layerCount].assign(pixels, 0);
        ++layerCount;
    };
    // Layer 0 is there even when no pixel is translucent, since the opaque pixels end up in it. A
    // finished picture therefore has at least one layer.
    addLayer();

    const PixelRect all{0, 0, width, height};
    for (const Mesh::Part& part : run.mesh->GetParts()) {
        const SDL_Color bytes = ToBytes(part.color * run.color);
        if (bytes.a == 0)
            continue;
        const bool bOpaque = bytes.a == SDL_ALPHA_OPAQUE;
        const std::uint32_t word = std::uint32_t{bytes.a} << 24 | std::uint32_t{bytes.r} << 16 |
                                   std::uint32_t{bytes.g} << 8 | std::uint32_t{bytes.b};
        bool bTooMany = false;
        const auto paint = [&](std::int64_t y, std::int64_t first, std::int64_t count) {
            for (auto i = static_cast<std::size_t>(y * width + first), end = i + static_cast<std::size_t>(count);
                 i < end; ++i) {
                std::uint8_t& state = m_states[i];
                if (bOpaque) {
                    // An opaque pixel hides the translucent ones below it, so they are wiped from
                    // layer 1 up. Layer 0 needs no wiping: the loop at the end writes the opaque
                    // pixel over it.
                    for (std::size_t layer = 1; layer < state && state != k_opaque; ++layer)
                        m_layers[layer][i] = 0;
                    state = k_opaque;
                    m_opaque[i] = word;
                } else if (state == k_opaque) {
                    BlendOver(m_opaque[i], word);
                } else if (state == k_mostLayers) {
                    bTooMany = true;
                } else {
                    // The state is also the index of the next free layer for this pixel. With one
                    // layer and a state of 1, layer 1 is added, takes the colour, and the state
                    // becomes 2.
                    if (state == layerCount)
                        addLayer();
                    m_layers[state++][i] = word;
                }
            }
        };
        for (std::uint32_t t = part.first; t < part.first + part.count; ++t) {
            // Six numbers per triangle, in the order in which FindCorners wrote them: triangle 2
            // starts at 12, and its second corner is at 14 and 15.
            const std::size_t at = static_cast<std::size_t>(t) * 6;
            const auto corner = [&](std::size_t i) {
                return PixelPoint{picture.corners[at + 2 * i], picture.corners[at + 2 * i + 1]};
            };
            ForEachSoftwareTriangleRow(all, corner(0), corner(1), corner(2), paint);
        }
        // Returned before any layer is added, which is how Paint knows to leave the mesh to its
        // triangles.
        if (bTooMany)
            return picture;
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        // Full alpha is set whatever the blending left in those bits, so that the pixel replaces
        // the one on the screen.
        if (m_states[i] == k_opaque)
            m_layers[0][i] = m_opaque[i] | k_opaqueAlpha;
    }
    for (std::size_t layer = 0; layer < layerCount; ++layer) {
        PixelImage& image = picture.layers.emplace_back(
            PixelImage{.pixels = m_layers[layer], .width = width, .height = height, .bOpaque = false});
        // Runs only now that the pixels are final.
        image.FindOpaqueRuns();
    }
    return picture;
}

// Uses the same copy as Paint does on the screen, on a target of one pixel, so that colours
// blended here round as they would there.
void MeshPictureCache::BlendOver(std::uint32_t& pixel, std::uint32_t source) {
    m_onePixel.pixels[0] = source;
    blitter::Copy({&pixel, 1, 1, 1}, 0, 0, m_onePixel, {0, 0, 1, 1}, {}, PixelBlend::Blend);
}

// Pictures of meshes that no longer exist go whatever the budget; those of living meshes go only
// when the bytes exceed it. An entry emptied that way stays until its mesh is gone.
void MeshPictureCache::DropUnused() {
    std::erase_if(m_entries, [&](const auto& item) {
        if (!item.second.mesh.expired())
            return false;
        for (const Picture& picture : item.second.pictures)
            Forget(picture);
        return true;
    });
    if (m_bytes <= m_mostBytes)
        return;
    // The pictures drawn longest ago go first, until half the budget is free again for the next zoom.
    std::vector<std::pair<std::uint64_t, Entry*>> oldest;
    for (auto& [mesh, entry] : m_entries) {
        for (const Picture& picture : entry.pictures)
            oldest.emplace_back(picture.lastUse, &entry);
    }
    // With uses 9 and 4 in one entry and 7 and 2 in another, the order is 2, 4, 7, 9, and each
    // step finds its picture at the back of its entry.
    std::ranges::sort(oldest, {}, &std::pair<std::uint64_t, Entry*>::first);
    for (const auto& [lastUse, entry] : oldest) {
        if (m_bytes <= m_mostBytes / 2)
            break;
        // Within an entry the pictures stand in the order of their use, so its last is its oldest.
        Forget(entry->pictures.back());
        entry->pictures.pop_back();
    }
}

} // namespace engine
