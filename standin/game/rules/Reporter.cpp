/*
 * Translates changes of the position into client events and log lines, both appended to the
 * journal in the order of the calls. It reads the new values from the board, so a change must be
 * made before it is reported, and the counts of cards and tokens already include the piece that
 * moved. A move is sent as an animation from one location to another, followed by a pause that
 * makes the client wait for it. Between the begin and the end of simultaneous moves those waits
 * are left out and replaced by a single one at the end, except in a tutorial.
 */
#include "standin/game/rules/Reporter.h"

#include "library/events/GameEvent.h"
#include "standin/game/state/Standing.h"

namespace standin {
namespace {

namespace GameEvent = kestrovan::GameEvent;
namespace CardAnimationHint = kestrovan::CardAnimationHint;

/// The country id with which a token is taken off the board.
constexpr std::int32_t k_offBoard = 0xFFFF;
// Turns a count of tokens into a section: 0 to 4 others give section 0, 5 to 9 give section 1.
constexpr int k_tokensPerSection = 5;

/// A board location with the instance id that qualifies it.
struct Location {
    // None means that the board has no place to animate from or to; ReportTokenMove then sends no
    // animation.
    BoardLocation kind = BoardLocation::None;
    std::uint16_t id = 0;
};

// Only the reassessment cards use the slot. The two hands share one kind of location and are told
// apart by the instance id of their player; for the other piles the kind is enough and the id
// stays 0.
Location GetLocation(Pile pile, std::uint16_t slot) {
    switch (pile) {
    case Pile::Reassessment: return {BoardLocation::ReassessmentCards, slot};
    case Pile::Draw: return {BoardLocation::DrawPile};
    case Pile::JihadistHand: return {BoardLocation::PlayerHand, GetPlayerInstanceID(Side::JIHADIST)};
    case Pile::USHand: return {BoardLocation::PlayerHand, GetPlayerInstanceID(Side::US)};
    case Pile::Resolving: return {BoardLocation::ResolveEffects};
    case Pile::Revealed: return {BoardLocation::RevealCards};
    case Pile::InPlay: return {BoardLocation::CardsInPlay};
    case Pile::Lapsed: return {BoardLocation::DiscardCardsInPlay};
    case Pile::FirstPlot: return {BoardLocation::FirstPlotCard};
    case Pile::Discard: return {BoardLocation::DiscardedCards};
    case Pile::Removed: return {BoardLocation::RemovedCards};
    }
    return {};
}

/// A track fills from its first section and is emptied from its last, so the number of the other tokens on it gives
/// the section of the one that comes or goes.
Location GetLocation(TokenSpot spot, int otherTokensThere) {
    const auto section = static_cast<std::uint16_t>(otherTokensThere / k_tokensPerSection);
    switch (spot.place) {
    case TokenPlace::Map: return {BoardLocation::Map, ToNumber(spot.country)};
    case TokenPlace::CellTrack: return {BoardLocation::AvailableCellTrack, section};
    case TokenPlace::TroopTrack: return {BoardLocation::AvailableTroopTrack, section};
    case TokenPlace::PlotBox: return {BoardLocation::AvailablePlotBox};
    case TokenPlace::Arsenal: return {BoardLocation::PakistanArsenalPlots};
    case TokenPlace::BlackMarket: return {BoardLocation::AdditionalWMDPlots};
    // Neither place can be shown as the end of an animation, so both fall through to the empty
    // location.
    case TokenPlace::OffBoard:
    case TokenPlace::EventBox: break;
    }
    return {};
}

std::int32_t GetAnimationHint(CardShow show) {
    if (show == CardShow::Plain)
        return 0;
    // The shift binds more tightly than the bars, so the number of the badge is moved into its own
    // bits before the flags are joined to it. AsDiscard, for example, puts a 4 there.
    return CardAnimationHint::k_announceIfNotLocal | CardAnimationHint::k_showStateBadge |
           ToNumber(show) << CardAnimationHint::k_stateIndexShift;
}

// Each noun opens a log line, hence the article and the capital. Event markers never get here,
// because ReportTokenMove hands them over before it logs.
std::string GetNoun(TokenType type) {
    switch (type) {
    case TokenType::Cell: return "A cell";
    case TokenType::Troop: return "A troop";
    case TokenType::Plot: return "A plot";
    case TokenType::Cadre: return "A cadre";
    default: return "Relief";
    }
}

// The names are looked up by the number of the enumerator, so each list must keep the order and
// the length of its enum. A Muslim country is described by governance and alignment, as in "Fair,
// Neutral", any other by its posture alone.
std::string Describe(const Country& country, const CountryStatus& status) {
    constexpr const char* k_governances[] = {"Untested", "Good", "Fair", "Poor", "Islamist Rule"};
    constexpr const char* k_alignments[] = {"Untested", "Ally", "Neutral", "Adversary"};
    constexpr const char* k_postures[] = {"Untested", "Soft", "Hard"};
    if (!country.IsMuslim())
        return k_postures[ToNumber(status.posture)];
    // The first name is made a std::string because two plain character pointers cannot be added.
    return std::string(k_governances[ToNumber(status.governance)]) + ", " + k_alignments[ToNumber(status.alignment)];
}

// The tag says what kind of thing is linked and the id says which one; the name is the text that
// is shown between the opening and the closing tag.
std::string MakeLink(const std::string& tag, int id, const std::string& name) {
    return "<" + tag + " id=\"" + std::to_string(id) + "\">" + name + "</" + tag + ">";
}

} // namespace

void Reporter::ReportCardMove(CardId card, Pile from, Pile to, CardShow show) {
    // A reassessment card fills the next free slot, and the last one filled is emptied first.
    const Location source = GetLocation(from, static_cast<std::uint16_t>(m_board.CountCards(from)));
    // The card already lies in its new pile, so it is left out of the count. If it is the third
    // card there, the count is 3 and its slot is 2. For the source no correction is needed: with
    // two cards left behind, the slot it came from is also 2.
    const Location destination = GetLocation(to, static_cast<std::uint16_t>(m_board.CountCards(to) - 1));
    Announce(GameEvent::OutputEventAnimationCard{ToNumber(card), source.kind, source.id, destination.kind,
                                                 destination.id, GetAnimationHint(show)});
    // An announced card is not yet heading for its destination, so a wait for that would end at once. A tutorial's
    // script counts the arrivals at each destination, so there every move is waited for by where it goes.
    if (show == CardShow::Plain || IsTutorial())
        AwaitArrival(destination.kind);
    else
        Pause(PauseType::UntilAllAnimationsEnd);
}

// Needs the old spot from the caller, because the board already holds the new one. The order is
// log line, animation, assignment to the place, and last the wait.
void Reporter::ReportTokenMove(TokenId id, TokenSpot from) {
    const Token& token = m_board.GetWorld().Get(id);
    const TokenSpot to = m_board.GetState(id).spot;
    // The marker of a card's event is not a piece that travels. Entering the event box means that
    // the event begins, and going anywhere else means that it ends.
    if (token.card != CardId::None)
        return ReportEventMarker(token, to == TokenPlace::EventBox);

    LogTokenMove(token, from, to);
    const Location source = GetLocation(from, m_board.CountTokens(token.type, from));
    // The token itself is taken off the count here but not for the source, which it has already
    // left. A cell that arrives as the sixth on its track has 5 others and goes to section 1; one
    // that leaves 10 behind came from section 2.
    const Location destination = GetLocation(to, m_board.CountTokens(token.type, to) - 1);
    // Both ends must be places on the board. A token that comes from off the board is only
    // assigned.
    const bool bTravels = source.kind != BoardLocation::None && destination.kind != BoardLocation::None;
    if (bTravels) {
        Announce(GameEvent::OutputEventAnimationToken{.token_instance_id = ToNumber(id),
                                                      .animation_source_location = ToUnsigned(source.kind),
                                                      .animation_source_instance_id = source.id,
                                                      .animation_destination_location = ToUnsigned(destination.kind),
                                                      .animation_destination_instance_id = destination.id});
    }
    // A token that returns to a track is not assigned as well: the board would look for a free section a second time.
    if (to.place == TokenPlace::Map)
        ReportTokenFace(id);
    else if (to == TokenPlace::OffBoard)
        Announce(GameEvent::AssignToken{k_offBoard, ToNumber(id)});
    // Without an animation there is no arrival to wait for.
    if (bTravels)
        AwaitArrival(destination.kind);
}

// The same event carries the country and the face, so this serves both a token that arrives on the
// map and one that is merely turned over.
void Reporter::ReportTokenFace(TokenId token) {
    const TokenState& state = m_board.GetState(token);
    Announce(GameEvent::AssignToken{.country_instance_id = ToNumber(state.spot.country),
                                    .token_instance_id = ToNumber(token),
                                    .token_facedown = state.faceDown});
}

// Tells the client twice, once about the token and once about the card's event. A marker without
// an owner is sent with player 0.
void Reporter::ReportEventMarker(const Token& marker, bool bInForce) {
    constexpr std::int32_t k_lastsTheTurn = 1;
    constexpr std::int32_t k_lastsTheGame = 2;
    // Any fate other than Lapsing counts as lasting for the game.
    const bool bLapsing = m_board.GetWorld().Get(marker.card).fate == CardFate::Lapsing;
    LogDetail(GetLink(marker.card) + (bInForce ? " is in force." : " is no longer in force."));
    Announce(GameEvent::AssignToken{bInForce ? 0 : k_offBoard, ToNumber(marker.id), bInForce});
    Announce(GameEvent::CardInPlayStatus{ToNumber(marker.id), ToNumber(marker.card),
                                         marker.owner == Side::NONE ? 0 : m_board.GetPlayerID(marker.owner),
                                         bLapsing ? k_lastsTheTurn : k_lastsTheGame, bInForce});
    if (marker.type == TokenType::PatriotActMarker)
        Announce(GameEvent::PatriotAct{bInForce});
}

void Reporter::LogTokenMove(const Token& token, TokenSpot from, TokenSpot to) {
    const std::string noun = GetNoun(token.type);
    // The case of both ends on the map comes first, since the two tests after it look at one end
    // only and would also match. A move that does not touch the map at all is logged as becoming
    // available.
    if (from.place == TokenPlace::Map && to.place == TokenPlace::Map)
        LogDetail(noun + " moves from " + GetLink(from.country) + " to " + GetLink(to.country) + ".");
    else if (from.place == TokenPlace::Map)
        LogDetail(noun + " leaves " + GetLink(from.country) + ".");
    else if (to.place == TokenPlace::Map)
        LogDetail(noun + " is placed in " + GetLink(to.country) + ".");
    else
        LogDetail(noun + " becomes available.");
}

void Reporter::ReportOperationStep(const GameEvent::OperationsDisplay& step) {
    Announce(step);
}

// Sends the totals along with the country, as the client is told sums and not left to add them up.
// A Muslim country's change can shift the control of countries and resources, another's the world
// posture, so only the matching total goes out.
void Reporter::ReportCountry(CountryId id) {
    const Country& country = m_board.GetWorld().Get(id);
    const CountryStatus& status = m_board.GetStatus(id);
    LogDetail(GetLink(id) + " is now " + Describe(country, status) + ".");
    Announce(
        GameEvent::CountryStatus{ToNumber(id), country.religion, status.governance, status.alignment, status.posture});
    if (country.IsMuslim()) {
        const Control jihadist = GetControl(m_board, Side::JIHADIST);
        const Control us = GetControl(m_board, Side::US);
        Announce(GameEvent::ControlCount{jihadist.countries, jihadist.resources, us.countries, us.resources});
    } else {
        const WorldPosture world = GetWorldPosture(m_board);
        Announce(
            GameEvent::UpdateGWOT{world.us, world.softCount, world.hardCount, world.GetTrack(), world.GetPenalty()});
    }
}

void Reporter::ReportPrestige() {
    const int prestige = m_board.GetPosition().prestige;
    LogDetail("Prestige is now " + std::to_string(prestige) + ".");
    Announce(GameEvent::TrackPrestige{prestige});
}

void Reporter::ReportFunding() {
    const int funding = m_board.GetPosition().funding;
    LogDetail("Funding is now " + std::to_string(funding) + ".");
    Announce(GameEvent::TrackFunding{funding});
}

void Reporter::ReportReserves(Side side) {
    const int reserves = m_board.GetPosition().reserves[side];
    LogDetail(GetName(side) + " reserves are now " + std::to_string(reserves) + ".");
    Announce(GameEvent::PlayerReserves{GetPlayerInstanceID(side), side, reserves});
}

// Table::Choose calls this before it applies the choice, so the event precedes all that follows
// from it.
void Reporter::ReportChoice(Side side, const Choice& choice) {
    Announce(GameEvent::PlayerSelectedOption{static_cast<std::uint32_t>(m_board.GetPlayerID(side)), choice.hint,
                                             choice.subject});
}

// Reads the outcome from the position, which must therefore be set first. The loser is taken to be
// the enemy of the winner.
void Reporter::ReportOutcome() {
    const Outcome& outcome = m_board.GetPosition().outcome;
    Announce(GameEvent::GameOver{m_board.GetPlayerID(outcome.winner), m_board.GetPlayerID(GetEnemy(outcome.winner)),
                                 outcome.type});
}

// This one pause makes up for the waits that AwaitArrival left out. In a tutorial Pause drops it,
// because none was left out.
void Reporter::EndSimultaneousMoves() {
    m_bSimultaneous = false;
    Pause(PauseType::UntilAllAnimationsEnd);
}

void Reporter::Pause(PauseType type, Side exempt) {
    // In a tutorial each move has been waited for by its destination already.
    if (type == PauseType::UntilAllAnimationsEnd && IsTutorial())
        return;
    // Player 0 excludes nobody, so both players wait when no side is exempt. Other kinds of pause,
    // such as a short one, are sent in a tutorial too.
    Announce(GameEvent::OutputEventPause{
        .pause_type = type, .exclude_player_index = exempt == Side::NONE ? 0 : m_board.GetPlayerID(exempt)});
}

// This is the only place that heeds the simultaneous mode. A card shown with a badge outside a
// tutorial goes through Pause instead, and so holds up the moves after it even in the middle of a
// batch.
void Reporter::AwaitArrival(BoardLocation destination) {
    if (!m_bSimultaneous || IsTutorial()) {
        Announce(GameEvent::OutputEventPause{PauseType::UntilAnimationsToDestinationEnd,
                                             static_cast<std::uint32_t>(destination)});
    }
}

void Reporter::Log(std::string line) {
    // The index is the place the line is about to take in the log: with three lines there, the new
    // one gets 3. It must be read before the line is added.
    GameEvent::OutputMessage event{.messageIndex = static_cast<std::uint32_t>(m_journal.log.size())};
    event.message.SetText(line);
    Announce(event);
    // Moving the line leaves it unspecified, so this has to come after its text was copied into
    // the event.
    m_journal.log.push_back(std::move(line));
}

std::string Reporter::GetLink(CardId card) const {
    return MakeLink("Card", ToNumber(card), m_board.GetWorld().Get(card).name);
}

std::string Reporter::GetLink(CountryId country) const {
    return MakeLink("Country", ToNumber(country), m_board.GetWorld().Get(country).name);
}

} // namespace standin
