#pragma once

#include "engine/core/Result.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kestrovan {

/// What a card's face shows, as tools/cards writes it into "Cards/CardFaces".
struct CardFace {
    enum class Side { US, Jihadist, Neutral, Automatic };
    /// What becomes of the card after its event.
    enum class Fate { None, Removed, Lapsing };

    std::string templateName;
    int number = 0;
    Side side = Side::Neutral;
    int operations = 0;
    std::string titleKey;
    std::string textKey;
    Fate fate = Fate::None;
    bool bHasHalfFace = true;
    /// The half-height face ("_HH") of the same record.
    bool bHalf = false;
};

/// Every face record of the game, by template name.
class CardFaceTable {
public:
    static constexpr std::string_view k_resourcePath = "Cards/CardFaces";
    static constexpr std::string_view k_halfSuffix = "_HH";

    static engine::Result<CardFaceTable> Parse(std::string_view text);

    /// The face of a name below "Cards/": a template name, or one with "_HH" for its half face. Nothing for an unknown
    /// name, and for the half of a card that has none.
    std::optional<CardFace> Find(std::string_view name) const;
    const std::map<std::string, CardFace, std::less<>>& GetFaces() const { return m_faces; }

private:
    std::map<std::string, CardFace, std::less<>> m_faces;
};

} // namespace kestrovan
