/*
 * Keeps a picture of the board as a map from text keys to lists of numbers, with the message log
 * beside it. The constructor fills it from queries, many of which are turned into GameEvent values
 * and sent through the same Apply overloads that Follow uses for received events. Queried and
 * followed facts therefore have the same form. Where an event says where a piece came from, Apply
 * first checks that against the stored fact, so a picture that has drifted from the game fails at
 * the first move that shows it.
 */
#include "tests/standin/BoardPicture.h"

#include "standin/game/Types.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// As the country of an AssignToken this value means no place at all, and the token's facts are
// removed.
constexpr int k_offBoard = 0xFFFF;
constexpr int k_tokensPerSection = 5;
/// The event box is no location of the animations.
constexpr BoardLocation k_eventBox{-1};

// Key("card", 12) gives "card 12". The kind stands in front, which the reshuffle relies on when it
// picks out the keys that start with "card".
std::string Key(const char* kind, int id) {
    return kind + (" " + std::to_string(id));
}

// A place is a location and a number whose sense depends on it: the country on the map, the owner
// of a hand, the section of a track or the slot of a reassessment card. Places without such a
// number use 0.
std::vector<int> At(BoardLocation location, std::int64_t id = 0) {
    return {ToNumber(location), static_cast<int>(id)};
}

/// No list tells of the cards in the other locations.
bool IsListed(BoardLocation location) {
    using enum BoardLocation;
    return location != DrawPile && location != CardsInPlay && location != DiscardCardsInPlay && location != RevealCards;
}

} // namespace

BoardPicture::BoardPicture() {
    QueryTracks();
    QueryCountries();
    QueryCards();
    QueryTokens();
    // Goes up from index 0, as Apply checks each message's index against the number of messages
    // already held.
    for (std::uint32_t index = 0, count = entry::GetOutputMessageLogCount(); index < count; ++index)
        Apply(Ask<GameEvent::OutputMessage>(entry::GetOutputMessageLogAtIndex, index).value());
}

void BoardPicture::QueryTracks() {
    const auto world = GetInstance<GameData::WorldData>();
    Apply(GameEvent::TrackPrestige{world.track_prestige});
    Apply(GameEvent::TrackFunding{world.track_funding});
    // The leading 0 has no effect on the picture, since Apply keys the reserves by faction alone.
    Apply(GameEvent::PlayerReserves{0, Side::JIHADIST, world.reserves_jihadist});
    Apply(GameEvent::PlayerReserves{0, Side::US, world.reserves_us});
    Apply(GameEvent::ControlCount{world.count_countries_poorislamist, world.count_resources_islamist,
                                  world.count_countries_fairgood, world.count_resources_good});
    Apply(GameEvent::UpdateGWOT{world.posture_united_states, world.count_world_posture_soft,
                                world.count_world_posture_hard, world.track_world_posture,
                                world.gwot_relations_penalty});
}

void BoardPicture::QueryCountries() {
    for (const int id : GetList(IdList::Countries)) {
        const auto country = GetInstance<GameData::CountryData>(id);
        Apply(GameEvent::CountryStatus{id, country.country_religion, country.country_governance,
                                       country.country_alignment, country.country_posture});
        // The list is a fixed array of which just the first marker_token_count entries count, so
        // the span cuts off the rest. The event carries no event mark, which fits the check in
        // Apply for a token that lies on a country.
        for (const int marker : std::span(country.marker_token_list.data(), country.marker_token_count))
            Apply(GameEvent::AssignToken{id, marker});
    }
}

void BoardPicture::QueryCards() {
    // The owner becomes the second number of the place. A hand is stored under its player's
    // instance id, and a later card move must name the same id as its source to pass the check.
    const auto place = [&](IdList list, BoardLocation location, int owner = 0) {
        for (const int card : GetList(list, owner))
            m_facts[Key("card", card)] = At(location, owner);
    };
    place(IdList::Hand, BoardLocation::PlayerHand, entry::GetLocalPlayerInstanceID());
    place(IdList::Hand, BoardLocation::PlayerHand, entry::GetLocalOpponentInstanceID(1));
    place(IdList::DiscardPile, BoardLocation::DiscardedCards);
    place(IdList::RemovedCards, BoardLocation::RemovedCards);
    place(IdList::ResolvingCards, BoardLocation::ResolveEffects);
    place(IdList::FirstPlotCards, BoardLocation::FirstPlotCard);
    // No list holds the cards of a reassessment; the US player's reassessment state names them.
    const std::int32_t us = entry::GetLocalPlayerFaction() == Side::US ? entry::GetLocalPlayerIndex()
                                                                       : entry::GetLocalOpponentPlayerIndex(1);
    // The state may be absent, and then no fact is written. A card id of 0 marks an empty slot,
    // while the slot's index, 0 or 1, is kept as part of the place.
    if (const auto reassessment = Ask<GameData::PlayerReassessmentState>(entry::GetGamePlayerReassessmentState, us)) {
        const std::int32_t cards[] = {reassessment->reassCardInstance1, reassessment->reassCardInstance2};
        for (std::size_t slot = 0; slot < std::size(cards); ++slot) {
            if (cards[slot] != 0)
                m_facts[Key("card", cards[slot])] = At(BoardLocation::ReassessmentCards, std::int64_t(slot));
        }
    }
}

void BoardPicture::QueryTokens() {
    // A token assigned to a country is put on the map whichever list it came from; the box passed
    // in is for tokens without a country.
    const auto place = [&](TokenList list, BoardLocation box, bool bTrack = false) {
        for (int count = 0; const GameData::TokenData& token : GetList(list)) {
            const int country = token.assigned_country_instance_id;
            // On a track the position in the list decides the section: tokens 0 to 4 lie in
            // section 0, 5 to 9 in section 1. The count goes up for tokens on a country too.
            // Outside the tracks the section stays 0.
            const int section = bTrack ? count++ / k_tokensPerSection : 0;
            m_facts[Key("token", token.token_instance_id)] =
                country ? At(BoardLocation::Map, country) : At(box, section);
            m_facts[Key("face of", token.token_instance_id)] = {token.token_facedown};
        }
    };
    // Each call writes over earlier facts for the same token, so a token found in two lists keeps
    // the place from the later call.
    place(TokenList::AvailableCells, BoardLocation::AvailableCellTrack, true);
    place(TokenList::AvailableTroops, BoardLocation::AvailableTroopTrack, true);
    place(TokenList::CellsInPlay, BoardLocation::None);
    place(TokenList::TroopsInPlay, BoardLocation::None);
    place(TokenList::AvailablePlots, BoardLocation::AvailablePlotBox);
    place(TokenList::PakistanArsenalPlots, BoardLocation::PakistanArsenalPlots);
    place(TokenList::AdditionalWMDPlots, BoardLocation::AdditionalWMDPlots);
    place(TokenList::EventMarkers, k_eventBox);
}

void BoardPicture::Follow(const ReceivedEvent& event) {
    using namespace GameEvent;
    // Names the events that change the picture. A further type needs both an entry here and an
    // Apply overload.
    ApplyAnyOf<OutputEventAnimationCard, OutputEventAnimationToken, AssignToken, ShuffledDiscardIntoDeck, OutputMessage,
               GameEvent::CountryStatus, ControlCount, UpdateGWOT, TrackPrestige, TrackFunding, PlayerReserves>(event);
}

void BoardPicture::Apply(const GameEvent::OutputEventAnimationCard& move) {
    const std::string key = Key("card", move.card_instance_id);
    const BoardLocation source = move.animation_source_location;
    // Looking up a missing key creates an empty list, which is what a card from an unlisted
    // location must have. A card drawn from DrawPile thus passes if nothing was known of it. The
    // entry made here does not stay empty, as the lines below either fill or erase it.
    EXPECT_EQ(m_facts[key], IsListed(source) ? At(source, move.animation_source_instance_id) : std::vector<int>())
        << key;
    if (IsListed(move.animation_destination_location))
        m_facts[key] = At(move.animation_destination_location, move.animation_destination_instance_id);
    else
        m_facts.erase(key);
}

void BoardPicture::Apply(const GameEvent::OutputEventAnimationToken& move) {
    const std::string key = Key("token", move.token_instance_id);
    // The whole place must match, so a token taken from the wrong section of a track fails even
    // when the location is right. The move leaves the token's "face of" fact as it was.
    EXPECT_EQ(m_facts[key], At(FromUnsigned<BoardLocation>(move.animation_source_location),
                               static_cast<std::int32_t>(move.animation_source_instance_id)))
        << key;
    m_facts[key] = At(FromUnsigned<BoardLocation>(move.animation_destination_location),
                      static_cast<std::int32_t>(move.animation_destination_instance_id));
}

void BoardPicture::Apply(const GameEvent::AssignToken& assignment) {
    const int token = assignment.token_instance_id;
    const int country = assignment.country_instance_id;
    if (country == k_offBoard) {
        // Both facts go together, so no face is left behind for a token that has no place.
        m_facts.erase(Key("token", token));
        m_facts.erase(Key("face of", token));
        return;
    }
    // Country 0 stands for the event box, and the event mark must be above 0 in exactly that case.
    EXPECT_EQ(country == 0, assignment.token_mark_event > 0);
    m_facts[Key("token", token)] = country ? At(BoardLocation::Map, country) : At(k_eventBox);
    m_facts[Key("face of", token)] = {assignment.token_facedown};
}

void BoardPicture::Apply(const GameEvent::ShuffledDiscardIntoDeck&) {
    // The discarded cards go back to the draw pile, which is not listed, so their facts are erased
    // and not moved. The comparison takes in the second number, 0, under which discards are
    // stored.
    std::erase_if(m_facts, [](const auto& fact) {
        return fact.first.starts_with("card") && fact.second == At(BoardLocation::DiscardedCards);
    });
}

void BoardPicture::Apply(const GameEvent::OutputMessage& line) {
    // The next message must carry the next free index, so a skipped or repeated one is reported.
    // The text is added in either case.
    EXPECT_EQ(line.messageIndex, m_log.size());
    m_log.emplace_back(line.message.GetText());
}

void BoardPicture::Apply(const GameEvent::CountryStatus& status) {
    // The event's religion is left out of the fact, so a difference in it does not show in the
    // picture.
    m_facts[Key("country", status.country_instance_id)] = {
        ToNumber(status.country_governance), ToNumber(status.country_alignment), ToNumber(status.country_posture)};
}

void BoardPicture::Apply(const GameEvent::ControlCount& counts) {
    // One key holds the four counts, and each event replaces them together.
    m_facts["victory"] = {counts.count_countries_poorislamist, counts.count_resources_islamist,
                          counts.count_countries_fairgood, counts.count_resources_good};
}

void BoardPicture::Apply(const GameEvent::UpdateGWOT& postures) {
    m_facts["postures"] = {ToNumber(postures.posture_united_states), postures.count_world_posture_soft,
                           postures.count_world_posture_hard, postures.track_world_posture,
                           postures.gwot_relations_penalty};
}

void BoardPicture::Apply(const GameEvent::PlayerReserves& reserves) {
    // Keyed by the faction's number, so each side has one entry, which a later event overwrites.
    m_facts[Key("reserves of", ToNumber(reserves.player_faction))] = {reserves.player_reserve_value};
}

} // namespace standin
