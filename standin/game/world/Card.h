#pragma once

#include "standin/game/Types.h"

#include <string>
#include <vector>

namespace standin {

/// One thing that an event does. Those from `PlaceCells` on happen in the event's target country.
enum class EffectKind {
    Prestige,
    Funding,
    Draw,
    Seize,
    Discard,
    Cancel,
    OpenArsenal,
    SmuggleWmd,
    Leak,
    TestPostures,
    Mission,

    PlaceCells,
    PlaceActiveCells,
    ExposeCells,
    RemoveCells,
    MoveCell,
    PlaceTroops,
    WithdrawTroops,
    PlacePlot,
    FoilPlot,
    PlaceRelief,
    ShiftGovernance,
    ShiftAlignment,
    ShiftPosture,
    CovertAction,
};

struct Effect {
    EffectKind kind;
    int amount; ///< A count or a shift; for `PlacePlot` the highest value, and for `Cancel` the id of a card.

    bool NeedsCountry() const { return kind >= EffectKind::PlaceCells; }
};

/// Where a card goes once its event has happened.
enum class CardFate { Discarded, Removed, Lapsing };

/// A card as the scripts describe it.
struct Card {
    CardId id = CardId::None;
    std::string name;
    std::string sound;
    Side side = Side::NONE; ///< Whose event it is; none for a neutral or an automatic one.
    bool automatic = false;
    int ops = 0;
    CardFate fate = CardFate::Discarded;
    TokenId marker = TokenId::None; ///< The token that shows that the event is in force.

    CardId needs = CardId::None;     ///< The event happens only while that card's event is in force.
    CardId blockedBy = CardId::None; ///< The event does not happen while that card's event is in force.
    int minPrestige = 0;
    int minFunding = 0;

    std::vector<CountryId> targets;          ///< Empty for an event that needs no country.
    TokenType targetHolds = TokenType::None; ///< A kind of token that the target must hold.
    std::vector<Effect> effects;
};

} // namespace standin
