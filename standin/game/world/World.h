#pragma once

#include "standin/game/world/Card.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The marker that spares a country one decline of its governance.
inline constexpr TokenType k_reliefMarker{7};

/// The value of a plot that is a weapon of mass destruction.
inline constexpr int k_wmdPlotValue = 4;

/// The values of a country that change in play. Those that it has not been given yet are `None`.
struct CountryStatus {
    Governance governance = Governance::None;
    Alignment alignment = Alignment::None;
    Posture posture = Posture::None;

    bool operator==(const CountryStatus&) const = default;
};

struct Country {
    CountryId id = CountryId::None;
    std::string name;
    std::string region;
    Religion religion = Religion::NonMuslim;
    Governance governance = Governance::None; ///< Only a non-Muslim country has one from the start, and it is fixed.
    int resources = 0;
    bool schengen = false;
    std::vector<CountryId> neighbours;

    bool IsMuslim() const { return religion != Religion::NonMuslim; }
};

/// Where a token can be.
enum class TokenPlace : std::uint8_t { OffBoard, Map, CellTrack, TroopTrack, PlotBox, Arsenal, BlackMarket, EventBox };

struct Token {
    TokenId id = TokenId::None;
    TokenType type = TokenType::None;
    int value = 0; ///< Of a plot.
    Side owner = Side::NONE;
    TokenPlace start = TokenPlace::OffBoard;
    CardId card = CardId::None; ///< The card that an event marker carries.

    /// Cells and plots lie face down until something exposes them.
    bool IsConcealed() const { return type == TokenType::Cell || type == TokenType::Plot; }
};

/// The opening position of a game.
struct Scenario {
    struct Placement {
        CountryId country = CountryId::None;
        CountryStatus status;
        int cells = 0;
        int troops = 0;
    };

    int prestige = 0;
    int funding = 0;
    std::vector<Placement> placements;
    /// Countries whose governance, or posture outside the Muslim world, the set-up rolls in this order, one die each.
    /// An opening that rolls takes the place of the Jihadist's tests of the fourth scenario.
    std::vector<CountryId> rolled;
    /// Cards that the set-up lays on top of the shuffled deck, the first on top.
    std::vector<CardId> deckTop;
};

/// Everything that the scripts describe. It never changes once it is loaded. The `Get` functions take only ids that
/// the world holds; the `Find` functions take any.
struct World {
    BySide<std::string> sideNames;
    std::string troopTrackName;
    CountryId homeland = CountryId::None;
    std::vector<Country> countries; ///< Numbered from `CountryId::First` without gaps.
    std::vector<Token> tokens;      ///< Numbered from `TokenId::First` without gaps.
    std::vector<Card> cards;        ///< In the order of their ids.
    std::vector<Scenario> scenarios;
    /// The hint of a Travel destination next to the cell's country; the other one marks those further away.
    SelectionHint adjacentTravel = SelectionHint::TravelDestination1;
    /// The hint of a major jihad; the other jihad hint marks a minor one.
    SelectionHint majorJihad = SelectionHint::MajorJihad;
    /// Whether a Jihadist operation whose rows are all chosen waits for its Commit, as the tutorials' operations do.
    bool bFullOperationsAwaitCommit = false;
    /// Whether a Disrupt takes its cells one at a time (0xA061 on each) and waits for its Commit, as in the tutorials.
    bool bDisruptsByCell = false;
    /// Whether cells show the faces that the tutorials' filters read: any cell travels, a jihad turns its cells face
    /// up, and a failed one loses its cell to the track.
    bool bTutorialCellFaces = false;
    /// Whether a Jihad takes a row for each cell that it is given, so that a country may rise once for each of its
    /// cells, and a major jihad raises every row of its country, as in the tutorials.
    bool bJihadsByCell = false;
    /// Whether a Deploy moves each troop as it is chosen (0xA05C on each) and offers its completion (0xA05F) once it
    /// has all that it takes, as in the tutorials.
    bool bDeploysByTroop = false;
    /// Whether a side's actions end without its choice once it has played its cards, as in the tutorials.
    bool bTurnsEndByThemselves = false;
    /// How many troops a regime change takes at least.
    int regimeChangeTroops = 3;
    /// Whether operations and turns go as the tutorials' scripts wait for them: a Jihadist's commit names the Jihadist,
    /// whose commit step the runner keeps by that id, while the US's keeps the id 0; a Travel to a non-Muslim country
    /// without a posture tests the posture before the Travel's die; a plot that succeeds lets the Jihadist choose its
    /// token once every row has rolled and a first plot's card is put away as any other; a recruit in a country with
    /// troops succeeds without a die; a jihad's die succeeds up to the target number, not one over it.
    bool bTutorialOperations = false;

    static std::size_t GetIndex(CountryId id) { return std::size_t{ToNumber(id)} - ToNumber(CountryId::First); }
    static std::size_t GetIndex(TokenId id) { return std::size_t{ToNumber(id)} - ToNumber(TokenId::First); }

    const Country* Find(CountryId id) const;
    const Token* Find(TokenId id) const;
    const Card* Find(CardId id) const;
    const Country* FindCountry(std::string_view name) const;
    const Card* FindCard(std::string_view name) const;

    const Country& Get(CountryId id) const { return countries[GetIndex(id)]; }
    const Token& Get(TokenId id) const { return tokens[GetIndex(id)]; }
    const Card& Get(CardId id) const { return *Find(id); }

    /// A number that names no scenario gives the first one.
    const Scenario& GetScenario(std::uint32_t number) const;
};

} // namespace standin
