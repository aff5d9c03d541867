#include "engine/backend/sdl/render/ChangedRegion.h"

#include "engine/backend/sdl/render/Placement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

/// No glyph's ink lies farther from its pen, in ems.
constexpr float k_inkReach = 2;
/// Filtering and the rounding of edges spread a shape by up to a pixel.
constexpr float k_spread = 1;
/// How far ahead the walk looks for the commands that follow a run that one frame added or took away, such as a
/// tooltip's; a longer run counts as changed commands, which draws the same pixels, more of them.
constexpr std::size_t k_farthestRun = 64;

Rect Enclose(const std::optional<Rect>& box, const Rect& more) {
    return box ? Rect::FromMinMax({std::min(box->x, more.x), std::min(box->y, more.y)},
                                  {std::max(box->Max().x, more.Max().x), std::max(box->Max().y, more.Max().y)})
               : more;
}

std::optional<Rect> EncloseLocal(const Rect& local, const Projection& projection, const DrawCommand& command,
                                 float screenHeight) {
    std::optional<Rect> box;
    for (const Vector2 corner : local.Corners()) {
        const Vector3 onScreen = projection.WorldToScreen(command.transform.TransformPoint(Vector3::FromXY(corner)));
        if (!projection.IsDepthVisible(onScreen.z) || !std::isfinite(onScreen.x) || !std::isfinite(onScreen.y))
            return std::nullopt;
        const Vector2 pixel{onScreen.x, screenHeight - onScreen.y};
        box = Enclose(box, Rect::FromMinMax(pixel, pixel));
    }
    return box;
}

Rect EncloseGlyphs(const GlyphRun& glyphs) {
    std::optional<Rect> box;
    for (const PositionedGlyph& glyph : glyphs.glyphs) {
        const Vector2 reach{k_inkReach * glyph.size, k_inkReach * glyph.size};
        const Rect ink = Rect::FromMinMax(glyph.position - reach, glyph.position + reach);
        box = Enclose(box, ink);
    }
    return box.value_or(Rect{});
}

Rect EncloseMesh(const Mesh& mesh) {
    std::optional<Rect> box;
    for (const Mesh::Part& part : mesh.GetParts()) {
        box = Enclose(box, part.bounds);
    }
    return box.value_or(Rect{});
}

/// Empty for a clip, whose change touches all that it holds, and for a shape that reaches behind the viewer.
std::optional<Rect> FindPixels(const DrawCommand& command, const Projection& projection, float screenHeight) {
    std::optional<Rect> local;
    if (const auto* quad = std::get_if<Quad>(&command.shape)) {
        const auto [minX, maxX] = std::ranges::minmax(quad->corners, {}, &Vector2::x);
        const auto [minY, maxY] = std::ranges::minmax(quad->corners, {}, &Vector2::y);
        local = Rect::FromMinMax({minX.x, minY.y}, {maxX.x, maxY.y});
    } else if (const auto* text = std::get_if<TextRun>(&command.shape)) {
        local = EncloseGlyphs(*text->glyphs);
    } else if (const auto* mesh = std::get_if<MeshRun>(&command.shape)) {
        local = EncloseMesh(*mesh->mesh);
    }
    return local ? EncloseLocal(*local, projection, command, screenHeight) : std::nullopt;
}

/// A few of a command's fields in one number: commands that are the same have the same print, so that the walk's
/// search ahead, which meets dozens of commands for each one that changed, can pass over most with one comparison.
class PrintMaker {
public:
    std::uint64_t Make(const DrawCommand& command) {
        m_print = command.shape.index();
        Add(command.projection);
        Add(command.transform.origin.x);
        Add(command.transform.origin.y);
        if (const auto* quad = std::get_if<Quad>(&command.shape)) {
            Add(reinterpret_cast<std::uintptr_t>(quad->bitmap.get()));
            Add(quad->corners[0].x);
            Add(quad->corners[0].y);
            Add(quad->color);
        } else if (const auto* text = std::get_if<TextRun>(&command.shape)) {
            Add(reinterpret_cast<std::uintptr_t>(text->glyphs.get()));
            Add(text->color);
        } else if (const auto* mesh = std::get_if<MeshRun>(&command.shape)) {
            Add(reinterpret_cast<std::uintptr_t>(mesh->mesh.get()));
            Add(mesh->color);
        } else if (const auto* clip = std::get_if<ClipPush>(&command.shape)) {
            Add(clip->screenBounds.x);
            Add(clip->screenBounds.y);
        }
        return m_print;
    }

private:
    void Add(std::uint64_t value) { m_print = (m_print ^ value) * 0x100000001B3u; }
    // Nought and minus nought are equal, and must print alike.
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value + 0.0f)}); }
    void Add(const Color& color) {
        Add(color.r);
        Add(color.g);
        Add(color.b);
        Add(color.a);
    }

    std::uint64_t m_print = 0;
};

/// One frame's commands as the walk reads them, with the clips that hold the next command.
class CommandReader {
public:
    CommandReader(std::span<const DrawCommand> commands,
                  const Projection& (DrawList::*projection)(const DrawCommand&) const)
        : m_commands(commands), m_projection(projection) {
        PrintMaker maker;
        m_prints.reserve(commands.size());
        for (const DrawCommand& command : commands)
            m_prints.push_back(maker.Make(command));
    }

    bool IsAtEnd() const { return m_next == m_commands.size(); }
    std::size_t GetLeft() const { return m_commands.size() - m_next; }
    const DrawCommand& Peek(std::size_t ahead = 0) const { return m_commands[m_next + ahead]; }
    std::uint64_t PeekPrint(std::size_t ahead = 0) const { return m_prints[m_next + ahead]; }
    const Projection& GetProjection(const DrawList& list, const DrawCommand& command) const {
        return (list.*m_projection)(command);
    }
    const std::vector<Rect>& GetClips() const { return m_clips; }

    void Skip() {
        const DrawCommand& command = m_commands[m_next++];
        if (const auto* clip = std::get_if<ClipPush>(&command.shape))
            m_clips.push_back(clip->screenBounds);
        else if (std::holds_alternative<ClipPop>(command.shape) && !m_clips.empty())
            m_clips.pop_back();
    }

private:
    std::span<const DrawCommand> m_commands;
    std::vector<std::uint64_t> m_prints;
    const Projection& (DrawList::*m_projection)(const DrawCommand&) const;
    std::size_t m_next = 0;
    std::vector<Rect> m_clips;
};

bool IsClip(const DrawCommand& command) {
    return std::holds_alternative<ClipPush>(command.shape) || std::holds_alternative<ClipPop>(command.shape);
}

/// Walks both frames' commands in step, matching each command with the same one of the other frame where it can, and
/// encloses the pixels of every command that is not matched. A clip's change shows in the commands that it holds: a
/// command is matched only when the same clips hold it in both frames, so that it covers the very same pixels.
class ChangeFinder {
public:
    ChangeFinder(const DrawList& list, float screenHeight)
        : m_list(list), m_screenHeight(screenHeight), m_now(list.GetCommands(), &DrawList::GetProjection),
          m_before(list.GetLastFrameCommands(), &DrawList::GetLastFrameProjection) {}

    /// Empty when the pixels of a changed command cannot be told.
    std::optional<std::optional<Rect>> Find() {
        while (m_bKnown && !(m_now.IsAtEnd() && m_before.IsAtEnd())) {
            if (m_now.IsAtEnd()) {
                Enclose(m_before);
            } else if (m_before.IsAtEnd()) {
                Enclose(m_now);
            } else if (AreSame(0, 0)) {
                const bool bSameClips = m_now.GetClips() == m_before.GetClips();
                if (!bSameClips && !IsClip(m_now.Peek())) {
                    Enclose(m_now);
                    Enclose(m_before);
                } else {
                    m_now.Skip();
                    m_before.Skip();
                }
            } else {
                SkipUnmatched();
            }
        }
        return m_bKnown ? std::optional(m_changed) : std::nullopt;
    }

private:
    /// Whether the commands that many ahead of each frame's next one are the same.
    bool AreSame(std::size_t nowAhead, std::size_t beforeAhead) const {
        if (m_now.PeekPrint(nowAhead) != m_before.PeekPrint(beforeAhead))
            return false;
        const DrawCommand& now = m_now.Peek(nowAhead);
        const DrawCommand& before = m_before.Peek(beforeAhead);
        return now == before && m_now.GetProjection(m_list, now) == m_before.GetProjection(m_list, before);
    }

    /// The nearest command ahead in one frame that is the next one of the other frame ends a run that the one frame
    /// added; with none near, the two next commands both changed.
    void SkipUnmatched() {
        const std::size_t farthest = std::min(k_farthestRun, std::max(m_now.GetLeft(), m_before.GetLeft()));
        for (std::size_t ahead = 1; ahead < farthest; ++ahead) {
            if (ahead < m_now.GetLeft() && AreSame(ahead, 0)) {
                for (std::size_t i = 0; m_bKnown && i < ahead; ++i)
                    Enclose(m_now);
                return;
            }
            if (ahead < m_before.GetLeft() && AreSame(0, ahead)) {
                for (std::size_t i = 0; m_bKnown && i < ahead; ++i)
                    Enclose(m_before);
                return;
            }
        }
        Enclose(m_now);
        if (m_bKnown)
            Enclose(m_before);
    }

    void Enclose(CommandReader& reader) {
        const DrawCommand& command = reader.Peek();
        if (!IsClip(command)) {
            const std::optional<Rect> pixels =
                FindPixels(command, reader.GetProjection(m_list, command), m_screenHeight);
            if (!pixels)
                m_bKnown = false;
            else
                m_changed = engine::Enclose(m_changed, *pixels);
        }
        reader.Skip();
    }

    const DrawList& m_list;
    float m_screenHeight;
    CommandReader m_now;
    CommandReader m_before;
    std::optional<Rect> m_changed;
    bool m_bKnown = true;
};

} // namespace

std::optional<Rect> FindChangedRegion(const DrawList& list, Vector2 screenSize) {
    const std::optional<std::optional<Rect>> found = ChangeFinder(list, screenSize.y).Find();
    if (!found)
        return std::nullopt;
    const std::optional<Rect>& changed = *found;
    if (!changed)
        return Rect{};
    // Whole pixels, so that the edge of the region cuts no shape inside a pixel.
    const Vector2 min{std::floor(changed->x - k_spread), std::floor(changed->y - k_spread)};
    const Vector2 max{std::ceil(changed->Max().x + k_spread), std::ceil(changed->Max().y + k_spread)};
    return Rect::FromMinMax(min, max).Intersection(Rect::FromMinMax({}, screenSize));
}

} // namespace engine
