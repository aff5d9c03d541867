/*
 * Reads the card face records from text into a table keyed by template name and answers lookups
 * for whole and half faces. Parse stops at the first bad record and returns its error instead of a
 * partial table. A half face has no record of its own: Find derives it from the whole one.
 */
#include "board/cards/CardFace.h"

#include "board/map/RecordReader.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

// Only these exact lower-case words match; anything else gives nothing, which Parse reports as a
// malformed face.
std::optional<CardFace::Side> ParseSide(std::string_view word) {
    if (word == "us")
        return CardFace::Side::US;
    if (word == "jihadist")
        return CardFace::Side::Jihadist;
    if (word == "neutral")
        return CardFace::Side::Neutral;
    if (word == "automatic")
        return CardFace::Side::Automatic;
    return std::nullopt;
}

std::optional<CardFace::Fate> ParseFate(std::string_view word) {
    if (word == "none")
        return CardFace::Fate::None;
    if (word == "removed")
        return CardFace::Fate::Removed;
    if (word == "lapsing")
        return CardFace::Fate::Lapsing;
    return std::nullopt;
}

} // namespace

engine::Result<CardFaceTable> CardFaceTable::Parse(std::string_view text) {
    CardFaceTable table;
    const auto result = ForEachRecord(text, [&](int lineNumber, std::string_view line) -> engine::Result<> {
        RecordReader reader(line);
        const auto fail = [&](std::string_view what) {
            return engine::Error{fmt::format("CardFaces: line {}: {}", lineNumber, what)};
        };
        if (reader.Word() != "face")
            return fail("every record is a \"face\"");
        CardFace face{.templateName = std::string(reader.Word())};
        // Find cuts this suffix off before it searches, so a template stored with it could never
        // be found.
        if (face.templateName.empty() || face.templateName.ends_with(k_halfSuffix))
            return fail("a face needs a template name that does not end in \"_HH\"");
        const auto expect = [&](std::string_view key) { return reader.Word() == key; };
        // Each step reads on only if the one before it succeeded, so the first wrong key or value
        // leaves all later ones empty.
        const auto number = expect("number") ? reader.Number() : std::nullopt;
        const auto side = number && expect("side") ? ParseSide(reader.Word()) : std::nullopt;
        const auto operations = side && expect("ops") ? reader.Number() : std::nullopt;
        const std::string_view title = operations && expect("title") ? reader.Word() : std::string_view();
        const std::string_view body = !title.empty() && expect("text") ? reader.Word() : std::string_view();
        const auto fate = !body.empty() && expect("fate") ? ParseFate(reader.Word()) : std::nullopt;
        const std::string_view half = fate && expect("half") ? reader.Word() : std::string_view();
        // A "yes" or "no" here proves that every earlier field was read, which is why the
        // optionals below are dereferenced unchecked.
        if ((half != "yes" && half != "no") || !reader.AtEnd())
            return fail(
                fmt::format("the face \"{}\" needs number, side, ops, title, text, fate and half, in that order",
                            face.templateName));
        face.number = static_cast<int>(*number);
        face.side = *side;
        face.operations = static_cast<int>(*operations);
        face.titleKey = title;
        face.textKey = body;
        face.fate = *fate;
        face.bHasHalfFace = half == "yes";
        // The key is a copy, because the face that holds the name is moved in the same call.
        std::string name = face.templateName;
        if (!table.m_faces.emplace(std::move(name), std::move(face)).second)
            return fail("the template is given twice");
        return {};
    });
    if (!result)
        return result.GetError();
    return table;
}

std::optional<CardFace> CardFaceTable::Find(std::string_view name) const {
    const bool bHalf = name.ends_with(k_halfSuffix);
    if (bHalf)
        name.remove_suffix(k_halfSuffix.size());
    const auto found = m_faces.find(name);
    // "X_HH" is looked up as "X" and is found only if that record says "half yes".
    if (found == m_faces.end() || (bHalf && !found->second.bHasHalfFace))
        return std::nullopt;
    // Marks a copy, so the stored record stays a whole face.
    CardFace face = found->second;
    face.bHalf = bHalf;
    return face;
}

} // namespace kestrovan
