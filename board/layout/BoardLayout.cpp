/*
 * Turns the layout text into a BoardLayout and answers lookups on it. Parse first reads the
 * records one by one, checking each by itself, and then checks what only the whole file can show:
 * that the required entries are there and that the lines end at countries with a box. Records may
 * therefore come in any order. The getters for parts, places and tracks rely on those last checks
 * and treat an unknown name as a programming error, while FindCountry answers null.
 */
#include "board/layout/BoardLayout.h"

#include "board/map/RecordReader.h"
#include "engine/core/Check.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrovan {
namespace {

// Takes x, y, width and height in that order. The corner may be negative, but a size of 0 or less
// gives nothing, as does a missing number. The rest of the line is left to the caller, since a
// track has its step there.
std::optional<engine::Rect> ReadRect(RecordReader& reader) {
    const auto x = reader.Number();
    const auto y = reader.Number();
    const auto width = reader.Number();
    const auto height = reader.Number();
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return engine::Rect{static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*width),
                        static_cast<float>(*height)};
}

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

engine::Result<BoardLayout> BoardLayout::Parse(std::string_view text) {
    BoardLayout layout;
    const auto result = ForEachRecord(text, [&](int lineNumber, std::string_view line) -> engine::Result<> {
        RecordReader reader(line);
        const std::string_view kind = reader.Word();
        std::string entry(kind);
        // The lambda holds entry by reference, so a message names as much of the record as has
        // been read by then: "place hand" and not just "place".
        const auto fail = [&](std::string_view what) {
            return engine::Error{fmt::format("BoardLayout: line {} ({}): {}", lineNumber, entry, what)};
        };
        if (kind == "box-size") {
            const auto width = reader.Number();
            const auto height = reader.Number();
            if (!width || !height || *width <= 0 || *height <= 0 || !reader.AtEnd())
                return fail("needs a width and a height above 0");
            layout.m_boxSize = {static_cast<float>(*width), static_cast<float>(*height)};
        } else if (kind == "box-scale") {
            // The scale may be left out of the file; it then stays at 1, which is why it is not
            // among the entries required below.
            const auto scale = reader.Number();
            if (!scale || *scale <= 0 || !reader.AtEnd())
                return fail("needs a scale above 0");
            layout.m_boxScale = static_cast<float>(*scale);
        } else if (kind == "box-part" || kind == "place") {
            const std::string name(reader.Word());
            entry += " " + name;
            const auto known = kind == "place" ? std::span<const std::string_view>(k_places)
                                               : std::span<const std::string_view>(k_boxParts);
            if (!IsOneOf(name, known))
                return fail("is not a name that the board knows");
            const auto rect = ReadRect(reader);
            if (!rect || !reader.AtEnd())
                return fail("needs x, y, a width and a height above 0");
            auto& table = kind == "place" ? layout.m_places : layout.m_boxParts;
            if (!table.emplace(name, *rect).second)
                return fail("is given twice");
        } else if (kind == "country") {
            auto name = reader.Quoted();
            entry += name ? " \"" + *name + "\"" : "";
            // Each read depends on the one before it, so an empty y stands for any of the three
            // being absent. Past that test, name and x can be dereferenced as well.
            const auto x = name ? reader.Number() : std::nullopt;
            const auto y = x ? reader.Number() : std::nullopt;
            if (!y)
                return fail("needs a quoted name and the centre of its box");
            std::optional<engine::Vector2> leader;
            // The leader is optional, but whatever follows the centre must be exactly that word,
            // two numbers and the end of the line.
            if (!reader.AtEnd()) {
                const bool bLeader = reader.Word() == "leader";
                const auto leaderX = bLeader ? reader.Number() : std::nullopt;
                const auto leaderY = leaderX ? reader.Number() : std::nullopt;
                if (!leaderY || !reader.AtEnd())
                    return fail("needs nothing after its centre but \"leader\" and the point on the country");
                leader = engine::Vector2{static_cast<float>(*leaderX), static_cast<float>(*leaderY)};
            }
            // FindCountry returns the first match, so a second box of the same name could never be
            // reached.
            if (layout.FindCountry(*name))
                return fail("is given twice");
            layout.m_countries.push_back({.name = std::move(*name),
                                          .center = {static_cast<float>(*x), static_cast<float>(*y)},
                                          .leader = leader});
        } else if (kind == "line" || kind == "schengen" || kind == "wrap") {
            auto from = reader.Quoted();
            auto to = from ? reader.Quoted() : std::nullopt;
            entry += from ? " \"" + *from + "\"" : "";
            if (!to || !reader.AtEnd())
                return fail("needs two quoted country names");
            if (*from == *to)
                return fail("joins a country to itself");
            // Whether both ends have a box is checked after the last record, because a country may
            // be listed below its lines.
            layout.m_lines.push_back({.kind = kind == "line"       ? AdjacencyLine::Kind::Ordinary
                                              : kind == "schengen" ? AdjacencyLine::Kind::Schengen
                                                                   : AdjacencyLine::Kind::Wrap,
                                      .from = std::move(*from),
                                      .to = std::move(*to)});
        } else if (kind == "track") {
            auto name = reader.Quoted();
            entry += name ? " \"" + *name + "\"" : "";
            if (!name || !IsOneOf(*name, k_tracks))
                return fail("needs the quoted name of a track that the board knows");
            const auto cells = reader.Number();
            const auto first = cells ? ReadRect(reader) : std::nullopt;
            const auto dx = first ? reader.Number() : std::nullopt;
            const auto dy = dx ? reader.Number() : std::nullopt;
            // An empty dy is tested first: it covers every earlier read of the chain, so the range
            // test behind it may dereference cells.
            if (!dy || *cells < 1 || *cells > 64 || !reader.AtEnd())
                return fail("needs 1 to 64 cells, the first cell's x, y, width and height, and the step to the next");
            TrackPlacement track{.name = *name, .cells = {}};
            // Each cell is worked out from the first one: a first cell at x 100 with a dx of 30
            // gives 100, 130, 160. The size stays the same, and a dx of 0 makes a column.
            for (long i = 0; i < *cells; ++i) {
                engine::Rect cell = *first;
                cell.x += static_cast<float>(i * *dx);
                cell.y += static_cast<float>(i * *dy);
                track.cells.push_back(cell);
            }
            if (!layout.m_tracks.emplace(*name, std::move(track)).second)
                return fail("is given twice");
        } else {
            return fail("is not an entry of the layout");
        }
        return {};
    });
    if (!result)
        return result.GetError();

    const auto missing = [](std::string_view what, std::string_view name) {
        return engine::Error{fmt::format("BoardLayout: the {} \"{}\" is missing", what, name)};
    };
    // A box-size record is accepted only with a width above 0, so a width that is not above 0 here
    // means that no such record was read.
    if (layout.m_boxSize.x <= 0)
        return missing("entry", "box-size");
    for (const std::string_view part : k_boxParts) {
        if (!layout.m_boxParts.contains(part))
            return missing("box-part", part);
    }
    for (const std::string_view place : k_places) {
        if (!layout.m_places.contains(place))
            return missing("place", place);
    }
    for (const std::string_view track : k_tracks) {
        if (!layout.m_tracks.contains(track))
            return missing("track", track);
    }
    // Lines refer to countries by name, so a misspelt name would otherwise surface only when the
    // line is drawn.
    for (const AdjacencyLine& line : layout.m_lines) {
        for (const std::string& end : {line.from, line.to}) {
            if (!layout.FindCountry(end))
                return engine::Error{
                    fmt::format("BoardLayout: a line from \"{}\" to \"{}\" names \"{}\", which has no box", line.from,
                                line.to, end)};
        }
    }
    return layout;
}

// The reference points into the layout's own map, so it must not be kept longer than the layout.
const engine::Rect& BoardLayout::GetBoxPart(std::string_view part) const {
    const auto found = m_boxParts.find(part);
    engine::Check(found != m_boxParts.end(), "Only the parts of k_boxParts are asked for.");
    return found->second;
}

// The name must match exactly. The pointer goes into m_countries, so it holds only while the
// layout lives and no country is added.
const CountryBoxPlacement* BoardLayout::FindCountry(std::string_view name) const {
    const auto found = std::ranges::find(m_countries, name, &CountryBoxPlacement::name);
    return found == m_countries.end() ? nullptr : &*found;
}

// The scale grows the box about its centre: a box of 100 by 60 at scale 1.5, centred on (500,
// 300), becomes 150 by 90 with its corner at (425, 255).
engine::Rect BoardLayout::GetBoxRect(const CountryBoxPlacement& country) const {
    const engine::Vector2 size = m_boxSize * m_boxScale;
    return {country.center.x - size.x / 2, country.center.y - size.y / 2, size.x, size.y};
}

const engine::Rect& BoardLayout::GetPlace(std::string_view place) const {
    const auto found = m_places.find(place);
    engine::Check(found != m_places.end(), "Only the places of k_places are asked for.");
    return found->second;
}

const TrackPlacement& BoardLayout::GetTrack(std::string_view track) const {
    const auto found = m_tracks.find(track);
    engine::Check(found != m_tracks.end(), "Only the tracks of k_tracks are asked for.");
    return found->second;
}

} // namespace kestrovan
