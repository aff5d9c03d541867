/*
 * Maps a token's numbers to a CounterLook of shape, colours and symbol; nothing is drawn here.
 * FaceOf and BackOf go by token type, the other functions by a marker, a country value or a die's
 * side and value. They keep no state, and numbers outside the expected range still give a look,
 * through clamping, a default case or a fallback colour.
 */
#include "board/tokens/TokenArt.h"

#include "board/tokens/BoardPalette.h"

#include <algorithm>

namespace kestrovan::token_art {
namespace {

using engine::Color;

// N comes from the array itself, so the clamp follows the palette's size. With four colours, index
// 9 gives the last one and -1 the first.
template <std::size_t N>
Color Pick(const Color (&colors)[N], int index) {
    return colors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

/// The event markers' side, by the stand-in's ranges: Jihadist 10 to 14 and 25 to 27, US 20 to 24 and 30 to 32.
Color MarkerColor(int type) {
    if ((type >= 10 && type <= 14) || (type >= 25 && type <= 27))
        return palette::k_jihadist;
    if ((type >= 20 && type <= 24) || (type >= 30 && type <= 32))
        return palette::k_us;
    // Catches the gaps as well as the ends: types 15 to 19, 28 and 29 are neutral, and so is 33.
    return palette::k_neutral;
}

} // namespace

// The type picks the case; subtype is read for cells alone.
CounterLook FaceOf(int type, int subtype) {
    switch (type) {
    // Any subtype but 1 takes the paper-coloured star, so an unexpected subtype looks like a
    // sleeper.
    case k_cell:
        // A sleeper cell (subtype 0) and an active one (1) differ in the symbol's colour.
        return {.shape = CounterShape::Circle,
                .fill = palette::k_jihadist,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Star,
                .symbolColor = subtype == 1 ? Color::FromBytes(0xF2, 0xC9, 0x4C) : palette::k_paper};
    case k_troop:
        return {.shape = CounterShape::Square,
                .fill = palette::k_us,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Chevron,
                .symbolColor = palette::k_paper};
    // The subtype makes no difference here, so all plots share this face without a symbol.
    case k_plot:
        return {.shape = CounterShape::Octagon,
                .fill = Color::FromBytes(0xA3, 0x2B, 0x22),
                .edge = palette::k_ink,
                .symbol = CounterSymbol::None,
                .symbolColor = palette::k_paper};
    case k_cadre:
        return {.shape = CounterShape::Circle,
                .fill = palette::k_paper,
                .edge = palette::k_jihadist,
                .symbol = CounterSymbol::Ring,
                .symbolColor = palette::k_jihadist};
    // Types 5, 6, 7 and 37 to 40 have no named constant in the header, so these literals must
    // match the types that callers pass.
    case 7: // relief
        return {.shape = CounterShape::Square,
                .fill = palette::k_paper,
                .edge = palette::k_us,
                .symbol = CounterSymbol::Cross,
                .symbolColor = Color::FromBytes(0xB0, 0x2A, 0x2A)};
    case 5:
        return {.shape = CounterShape::Square,
                .fill = palette::k_paper,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Block,
                .symbolColor = palette::k_neutral};
    case 6:
        return {.shape = CounterShape::Circle,
                .fill = palette::k_paper,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Ring,
                .symbolColor = palette::k_neutral};
    case 37:
        return {.shape = CounterShape::Circle,
                .fill = palette::k_paper,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Cross,
                .symbolColor = palette::k_ink};
    case 38:
        return {.shape = CounterShape::Octagon,
                .fill = Color::FromBytes(0xA3, 0x2B, 0x22),
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Burst,
                .symbolColor = palette::k_paper};
    case 39:
        return {.shape = CounterShape::Square,
                .fill = palette::k_slot,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Question,
                .symbolColor = palette::k_ink};
    case 40:
        return {.shape = CounterShape::Square,
                .fill = palette::k_paper,
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Bar,
                .symbolColor = palette::k_ink};
    // Event markers and any other type without a case land here. Type 12 gets the Jihadist fill,
    // type 20 the US fill and type 16 the neutral one, all with the same flag.
    default:
        return {.shape = CounterShape::Square,
                .fill = MarkerColor(type),
                .edge = palette::k_ink,
                .symbol = CounterSymbol::Flag,
                .symbolColor = palette::k_paper};
    }
}

// Only the shape depends on the type: a plot's back stays an octagon, while a cell and a troop
// share the same circle, though a troop's face is square.
CounterLook BackOf(int type) {
    return {.shape = type == k_plot ? CounterShape::Octagon : CounterShape::Circle,
            .fill = palette::k_hidden,
            .edge = palette::k_ink,
            .symbol = CounterSymbol::Question,
            .symbolColor = palette::k_paper};
}

// Marker 5 meets the first test and gets the Jihadist colour, marker 4 meets the second and gets
// the US one; 0 or 9 meets neither.
CounterLook Track(int marker) {
    // Prestige, funding and the reserves have the colour of their side; the victory and posture markers are neutral.
    const Color fill = marker == 2 || marker == 3 || marker == 5 || marker == 6   ? palette::k_jihadist
                       : marker == 1 || marker == 4 || marker == 7 || marker == 8 ? palette::k_us
                                                                                  : palette::k_neutral;
    return {.shape = CounterShape::Octagon,
            .fill = fill,
            .edge = palette::k_ink,
            .symbol = CounterSymbol::None,
            .symbolColor = palette::k_paper};
}

// The bound 4 is the last index of k_symbols and must change with it, while Pick clamps the fill
// by the palette's own length. Governance 7 shows the Cross, -1 no symbol.
CounterLook Governance(int governance) {
    static constexpr CounterSymbol k_symbols[] = {CounterSymbol::None, CounterSymbol::Diamond, CounterSymbol::Triangle,
                                                  CounterSymbol::Bar, CounterSymbol::Cross};
    return {.shape = CounterShape::Square,
            .fill = Pick(palette::k_governance, governance),
            .edge = palette::k_ink,
            .symbol = k_symbols[std::clamp(governance, 0, 4)],
            .symbolColor = palette::k_paper};
}

// The bound 3 goes with the four symbols: 2 gives the Bar, 6 the ArrowDown.
CounterLook Alignment(int alignment) {
    static constexpr CounterSymbol k_symbols[] = {CounterSymbol::None, CounterSymbol::ArrowUp, CounterSymbol::Bar,
                                                  CounterSymbol::ArrowDown};
    return {.shape = CounterShape::Circle,
            .fill = Pick(palette::k_alignment, alignment),
            .edge = palette::k_ink,
            .symbol = k_symbols[std::clamp(alignment, 0, 3)],
            .symbolColor = palette::k_paper};
}

// Posture 2 alone has the Block; any other value, in range or not, has the Wave.
CounterLook Posture(int posture) {
    return {.shape = CounterShape::Square,
            .fill = Pick(palette::k_posture, posture),
            .edge = palette::k_ink,
            .symbol = posture == 2 ? CounterSymbol::Block : CounterSymbol::Wave,
            .symbolColor = palette::k_paper};
}

// A side other than 1 is drawn as the US. The value goes into pips unclamped, so its range is up
// to the caller.
CounterLook Die(int side, int value) {
    const bool bJihadist = side == 1;
    return {.shape = CounterShape::Square,
            .fill = bJihadist ? palette::k_jihadist : palette::k_us,
            .edge = palette::k_ink,
            .symbol = CounterSymbol::Pips,
            .symbolColor = palette::k_paper,
            .pips = value};
}

} // namespace kestrovan::token_art
