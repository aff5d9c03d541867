/*
 * Turns a game into world data and back. `MatchFormat` walks the fields in one order for both
 * directions: over an empty archive it writes them, over a body it fills them in, so the two
 * layouts cannot drift apart. The limits and cross-checks sit in that same walk. Reading tests
 * version, length and checksum before any field is carried, and at the end asks that no bytes are
 * left.
 */
#include "standin/game/play/SavedMatch.h"

#include "standin/game/play/Archive.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

struct Header {
    std::int32_t version;
    std::uint32_t checksum;
};

/// FNV-1a. It tells a damaged file from a whole one; what a forged one could hold is checked as it is read.
std::uint32_t GetChecksum(std::span<const std::byte> bytes) {
    constexpr std::uint32_t k_offsetBasis = 2166136261;
    constexpr std::uint32_t k_prime = 16777619;
    std::uint32_t hash = k_offsetBasis;
    // The product wraps at 32 bits, as the hash expects. An empty body gives the offset basis
    // itself.
    for (const std::byte byte : bytes)
        hash = (hash ^ std::to_integer<std::uint32_t>(byte)) * k_prime;
    return hash;
}

// Builds one value of each step type and copies out the one at `kind`, since a variant's index
// must be known at compile time to construct it in place. `kind` must be below the number of
// types.
template <std::size_t... Kinds>
Step MakeStep(std::size_t kind, std::index_sequence<Kinds...>) {
    const Step steps[] = {Step(std::in_place_index<Kinds>)...};
    return steps[kind];
}

/// The fields of a saved game in their order, and the values that each may have.
class MatchFormat {
public:
    MatchFormat(const World& world, Archive& archive) : m_world(world), m_archive(archive) {}

    void Carry(SavedMatch& match) {
        CarryEach(match.setup, match.state.position, match.state.agenda, match.log);
        m_archive.Carry(match.state.random.state);
        // An unfinished game needs a step to go on with, and a finished one must have none left.
        m_archive.Require(match.state.agenda.empty() == match.state.position.outcome.IsDecided());
    }

private:
    void Carry(MatchSetup& setup) {
        m_archive.Carry(setup.parameters);
        m_archive.Carry(setup.players);
        CarryEach(setup.firstSeat, setup.tutorial);
        m_archive.Require(setup.HasDistinctPlayers());
    }

    void Carry(Position& position) {
        m_archive.Carry(position.phase.turn);
        CarryEach(position.phase.round, position.phase.side, position.phase.endOfTurn, position.deck,
                  position.lastCardHeld, position.countries, position.cards, position.tokens, position.outcome.winner);
        m_archive.Carry(position.outcome.type, GameOverType::None, GameOverType::Forfeit);
        CarryTrack(position.prestige, k_prestigeRange);
        CarryTrack(position.funding, k_fundingRange);
        for (const Side side : k_sides)
            CarryTrack(position.reserves[side], k_reservesRange);
        Carry(position.operationLog);
        m_archive.Require(position.operationLog.size() <= k_maxOperationSteps);
        m_archive.Carry(position.plotResolve);
        // A country's status carries no ID, so only the number of countries is compared; cards and
        // tokens must match the world's by ID.
        m_archive.Require(position.countries.size() == m_world.countries.size() &&
                          ListsEachOnce(position.cards, m_world.cards) &&
                          ListsEachOnce(position.tokens, m_world.tokens));
    }

    void Carry(CountryStatus& status) {
        m_archive.Carry(status.governance, Governance::None, Governance::IslamistRule);
        m_archive.Carry(status.alignment, Alignment::None, Alignment::Adversary);
        m_archive.Carry(status.posture, Posture::None, Posture::Hard);
    }

    void Carry(CardState& card) {
        Carry(card.id);
        m_archive.Carry(card.pile, Pile::Draw, Pile::Reassessment);
    }

    void Carry(TokenState& token) {
        CarryEach(token.id, token.faceDown);
        m_archive.Carry(token.spot.place, TokenPlace::OffBoard, TokenPlace::EventBox);
        // A token elsewhere has no country in the data, so the place must be carried before this
        // test.
        if (token.spot.place == TokenPlace::Map)
            Carry(token.spot.country);
    }

    void Carry(Step& step) {
        constexpr std::size_t k_kinds = std::variant_size_v<Step>;
        auto kind = static_cast<std::uint8_t>(step.index());
        m_archive.Carry<std::uint8_t>(kind, 0, k_kinds - 1);
        // When writing, the kind is the step's own and its fields stay. When reading, a step of
        // another kind is replaced first, so that the fields below are those of the right type.
        if (kind != step.index())
            step = MakeStep(kind, std::make_index_sequence<k_kinds>());
        // Steps without fields are stored as their kind alone. For the others `GetFields` gives
        // references, so reading fills the step itself.
        const auto carryFields = [this]<class T>([[maybe_unused]] T& rule) {
            if constexpr (!std::is_empty_v<T>)
                std::apply([&](auto&... fields) { CarryEach(fields...); }, rule.GetFields());
        };
        std::visit(carryFields, step);
    }

    void Carry(kestrovan::GameEvent::OperationsDisplay& step) { m_archive.Carry(step); }
    void Carry(SelectionHint& hint) { m_archive.Carry(hint); }
    void Carry(bool& bFlag) { m_archive.CarryFlag(bFlag); }
    void Carry(std::uint8_t& count) { m_archive.Carry(count); }
    void Carry(Side& side) { m_archive.Carry(side, Side::JIHADIST, Side::US); }
    void Carry(CardId& id) { CarryId(id); }
    void Carry(CountryId& id) { CarryId(id); }
    void Carry(TokenId& id) { CarryId(id); }
    void CarryTrack(int& value, TrackRange range) { m_archive.Carry(value, range.lowest, range.highest); }

    void Carry(std::string& text) {
        m_archive.CarrySize(text);
        m_archive.CarryBytes(std::as_writable_bytes(std::span(text)));
    }

    template <class T>
    void Carry(std::vector<T>& items) {
        m_archive.CarrySize(items);
        for (T& item : items)
            Carry(item);
    }

    template <class... Values>
    void CarryEach(Values&... values) {
        (Carry(values), ...);
    }

    template <class Id>
    void CarryId(Id& id) {
        m_archive.Carry(id);
        m_archive.Require(m_world.Find(id) != nullptr);
    }

    // Takes a copy, because sorting the saved list itself would lose its order. `items` must
    // already be in ascending ID order: states 3, 1, 2 match items 1, 2, 3, while 1, 1, 3 or 1, 2
    // do not.
    template <class State, class Item>
    static bool ListsEachOnce(std::vector<State> states, const std::vector<Item>& items) {
        std::ranges::sort(states, {}, &State::id);
        return std::ranges::equal(states, items, {}, &State::id, &Item::id);
    }

    const World& m_world;
    Archive& m_archive;
};

void CheckVersion(std::int32_t version) {
    if (version != k_worldDataVersion)
        throw SaveError("its version is " + std::to_string(version) + ", not " + std::to_string(k_worldDataVersion));
}

} // namespace

std::vector<std::byte> SealWorldData(std::span<const std::byte> body) {
    const Header header{k_worldDataVersion, GetChecksum(body)};
    std::vector<std::byte> data(sizeof(header) + body.size());
    // The inner copy returns the place after the header, where the body starts.
    std::ranges::copy(body, std::ranges::copy(kestrovan::AsBytes(header), data.begin()).out);
    return data;
}

// `match` is a copy, since the shared walk takes its fields by non-const reference.
std::vector<std::byte> WriteWorldData(const World& world, SavedMatch match) {
    Archive archive;
    MatchFormat(world, archive).Carry(match);
    return SealWorldData(archive.GetOutput());
}

SavedMatch ReadWorldData(const World& world, std::span<const std::byte> data, std::int32_t version) {
    // The version told by the caller is tested before the data, and the header's own before the
    // checksum, so that another version is reported as such and not as damage.
    CheckVersion(version);
    const std::optional<Header> header = kestrovan::ReadRecord<Header>(data);
    if (!header)
        throw SaveError("it is too short");
    CheckVersion(header->version);
    const std::span<const std::byte> body = data.subspan(sizeof(Header));
    if (header->checksum != GetChecksum(body))
        throw SaveError("its checksum is wrong");

    SavedMatch match;
    Archive archive(body);
    MatchFormat(world, archive).Carry(match);
    // Bytes left over mean that the body holds more than one game's fields.
    archive.Require(archive.IsUsedUp());
    return match;
}

} // namespace standin
