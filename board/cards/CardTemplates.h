#pragma once

#include "board/cards/CardFace.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace kestrovan {

/// The card art, built in code: a face from its record, in full or half height, and the back that every card shares.
///
/// A face's tree: "Band" (the side's colour) with "Operations" and "Number" at its left, "Title", "Text" (full face
/// only) and "Mark" (for a card that is removed or lapses: under the text of the full face, in the band of the half
/// face). The band's right end is left to the unplayable icon. The title and text show the record's text-table keys as
/// "${Key}", for the localization to expand.
class CardTemplates {
public:
    static constexpr engine::Vector2 k_fullSize{240, 336};
    static constexpr engine::Vector2 k_halfSize{240, 112};
    static constexpr float k_bandHeight = 40;

    static std::unique_ptr<engine::SceneObject> BuildFace(engine::Engine& engine, const CardFace& face);
    static std::unique_ptr<engine::SceneObject> BuildBack(engine::Engine& engine, bool bHalf);
    static engine::Color GetSideColor(CardFace::Side side);
};

} // namespace kestrovan
