/*
 * Turns the map's text into shapes, one record a line, and answers lookups and a memory count over
 * them. The "map" record has to come first, since it gives the divisor that turns the whole
 * numbers of the later records into map units. A "country" opens a shape that the "fill" and
 * "ring" records after it add to, while "land", "border" and "coast" belong to the whole map. The
 * first error ends the parse and is returned in place of the map.
 */
#include "board/map/WorldMap.h"

#include "board/map/RecordReader.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

/// A count and that many points, each after the first as a step from the one before.
std::optional<std::vector<engine::Vector2>> ReadPoints(RecordReader& reader, long pointsPerItem, float unit) {
    const auto count = reader.Number();
    // Checked before the count sizes the reserve: at three points an item the limit gives 30
    // million, which still fits a 32-bit long.
    if (!count || *count < 1 || *count > 10'000'000)
        return std::nullopt;
    std::vector<engine::Vector2> points;
    points.reserve(static_cast<std::size_t>(*count * pointsPerItem));
    long x = 0;
    long y = 0;
    for (long i = 0; i < *count * pointsPerItem; ++i) {
        long dx = 0;
        long dy = 0;
        if (!reader.ReadNumber(dx) || !reader.ReadNumber(dy))
            return std::nullopt;
        // The steps are summed as whole numbers and divided only for the stored point, so rounding
        // does not build up along a line. With a unit of 10, "2 100 50 5 -10" gives (10, 5) and
        // (10.5, 4).
        x += dx;
        y += dy;
        points.push_back({static_cast<float>(x) / unit, static_cast<float>(y) / unit});
    }
    // Words left over mean that the count and the points disagree.
    if (!reader.AtEnd())
        return std::nullopt;
    return points;
}

} // namespace

engine::Result<WorldMap> WorldMap::Parse(std::string_view text) {
    WorldMap map;
    float unit = 0;
    const auto result = ForEachRecord(text, [&](int lineNumber, std::string_view line) -> engine::Result<> {
        const auto fail = [&](std::string_view what) {
            return engine::Error{fmt::format("WorldMap: line {}: {}", lineNumber, what)};
        };
        RecordReader reader(line);
        const std::string_view kind = reader.Word();
        if (kind == "map") {
            const auto width = reader.Number();
            const auto height = reader.Number();
            const auto subunits = reader.Number();
            if (!width || !height || !subunits || *width <= 0 || *height <= 0 || *subunits <= 0 || !reader.AtEnd())
                return fail("\"map\" needs a width, a height and the subunits, all above 0");
            map.m_size = {static_cast<float>(*width), static_cast<float>(*height)};
            unit = static_cast<float>(*subunits);
            return {};
        }
        // Subunits of 0 are refused above, so 0 here means that no "map" record has come yet. The
        // divisions below rely on this check.
        if (unit == 0)
            return fail("the first record must be \"map\"");
        if (kind == "country") {
            auto name = reader.Quoted();
            long box[4];
            for (long& value : box) {
                // Without a name no number is read, so a missing name and a bad number end in the
                // same error.
                const auto number = name ? reader.Number() : std::nullopt;
                if (!number)
                    return fail("\"country\" needs a quoted name and its bounds");
                value = *number;
            }
            // The bounds are left, top, right and bottom in subunits, as positions and not steps;
            // equal edges pass.
            if (!reader.AtEnd() || box[2] < box[0] || box[3] < box[1])
                return fail("\"country\" needs a quoted name and its bounds");
            const auto point = [unit](long x, long y) {
                return engine::Vector2{static_cast<float>(x) / unit, static_cast<float>(y) / unit};
            };
            map.m_countries.push_back(
                {.name = std::move(*name),
                 .bounds = engine::Rect::FromMinMax(point(box[0], box[1]), point(box[2], box[3]))});
            return {};
        }
        // These two count triangles, so "fill 2" needs six points; the line records count single
        // points.
        const bool bTriangles = kind == "land" || kind == "fill";
        auto points = ReadPoints(reader, bTriangles ? 3 : 1, unit);
        if (!points)
            return fail(fmt::format("\"{}\" needs a count and as many points", kind));
        if (kind == "land") {
            map.m_otherLand = std::move(*points);
        } else if (kind == "fill" || kind == "ring") {
            if (map.m_countries.empty())
                return fail(fmt::format("\"{}\" must follow a \"country\"", kind));
            MapCountryShape& country = map.m_countries.back();
            // Further fills of a country join one triangle list, while each ring stays a line of
            // its own.
            if (kind == "fill")
                country.fill.insert(country.fill.end(), points->begin(), points->end());
            else
                country.rings.push_back(std::move(*points));
        } else if (kind == "border") {
            map.m_borders.push_back(std::move(*points));
        } else if (kind == "coast") {
            map.m_coasts.push_back(std::move(*points));
        } else {
            return fail(fmt::format("unknown record \"{}\"", kind));
        }
        return {};
    });
    if (!result)
        return result.GetError();
    // Empty text, or nothing but comments, never reaches the handler and so brings no error of its
    // own.
    if (unit == 0)
        return engine::Error{"WorldMap: the file has no \"map\" record"};
    return map;
}

const MapCountryShape* WorldMap::FindCountry(std::string_view name) const {
    // Names must match exactly, and the first match wins. The pointer leads into m_countries, so
    // it is good only while that list lives.
    for (const MapCountryShape& country : m_countries) {
        if (country.name == name)
            return &country;
    }
    return nullptr;
}

std::size_t WorldMap::GetMemoryBytes() const {
    const auto lines = [](const std::vector<std::vector<engine::Vector2>>& all) {
        // Capacity counts reserved room too; sizeof does not evaluate all[0], so an empty list is
        // fine.
        std::size_t bytes = all.capacity() * sizeof(all[0]);
        for (const auto& line : all)
            bytes += line.capacity() * sizeof(engine::Vector2);
        return bytes;
    };
    std::size_t bytes = sizeof(*this) + m_otherLand.capacity() * sizeof(engine::Vector2) + lines(m_borders) +
                        lines(m_coasts) + m_countries.capacity() * sizeof(MapCountryShape);
    for (const MapCountryShape& country : m_countries)
        bytes += country.name.capacity() + country.fill.capacity() * sizeof(engine::Vector2) + lines(country.rings);
    return bytes;
}

} // namespace kestrovan
