/*
 * Sums up the map for a side or for the world: GetControl counts Muslim countries and their
 * resources by governance, and GetWorldPosture tallies the postures of the other countries against
 * the homeland's.
 */
#include "standin/game/state/Standing.h"

namespace standin {

bool CountsAsCountry(Side side, Governance governance) {
    return governance == (side == Side::US ? Governance::Fair : Governance::Poor) ||
           CountsForResources(side, governance);
}

bool CountsForResources(Side side, Governance governance) {
    return governance == (side == Side::US ? Governance::Good : Governance::IslamistRule);
}

Control GetControl(const Board& board, Side side) {
    Control control;
    for (const Country& country : board.GetWorld().countries) {
        const Governance governance = board.GetStatus(country.id).governance;
        if (!country.IsMuslim() || !CountsAsCountry(side, governance))
            continue;
        ++control.countries;
        // The bar is higher here than for the count: a Fair country with 3 resources adds 1 to the
        // US countries and 0 to its resources.
        if (CountsForResources(side, governance))
            control.resources += country.resources;
    }
    return control;
}

int WorldPosture::GetTrack() const {
    constexpr int k_trackEnd = 3;
    // Five hard against one soft make 4, which is held to 3.
    return std::clamp(hardCount - softCount, -k_trackEnd, k_trackEnd);
}

WorldPosture GetWorldPosture(const Board& board) {
    WorldPosture world;
    for (const Country& country : board.GetWorld().countries) {
        const Posture posture = board.GetStatus(country.id).posture;
        // The homeland's posture stays out of the tally that it is compared with.
        if (country.id == board.GetWorld().homeland)
            world.us = posture;
        else if (posture != Posture::None)
            ++(posture == Posture::Soft ? world.softCount : world.hardCount);
    }
    return world;
}

} // namespace standin
