/*
 * Turns the card statements of a script into the world's cards, with their conditions, targets and
 * effects. ReadCardScript goes over the statements twice: AddCard builds each card and adds its
 * marker to the world's tokens, then CheckReferences looks up the cards that other cards name. The
 * countries must be in the world beforehand, since targets are matched against them. Broken rules
 * are reported through Fail on the value concerned, and the code after such a call counts on it
 * not to return.
 */
#include "standin/game/world/WorldScripts.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int k_maxOps = 3;
constexpr std::size_t k_maxEffects = 8;
constexpr int k_maxCount = 6;
constexpr int k_maxShift = 3;
// AddMarker casts a number from this range straight to TokenType, so the two ends have to keep
// step with the numbering of that enum.
constexpr int k_firstEventMarker = 10;
constexpr int k_lastEventMarker = 32;
constexpr int k_firstCard = ToNumber(CardId::First);
constexpr int k_lastCard = ToNumber(CardId::Last);

/// How an effect is written, and the amounts that it takes.
struct EffectSyntax {
    std::string_view name;
    EffectKind kind;
    int lowest;
    int highest;
};

// ReadEffect searches this table by name and checks the amount against the range. For most effects
// that is a count or a shift, but for 'cancel' it is the range of card ids.
constexpr EffectSyntax k_effects[] = {
    {"prestige", EffectKind::Prestige, -k_maxShift, k_maxShift},
    {"funding", EffectKind::Funding, -k_maxShift, k_maxShift},
    {"draw", EffectKind::Draw, 1, k_maxCount},
    {"seize", EffectKind::Seize, 1, 1},
    {"discard", EffectKind::Discard, 1, 1},
    {"cancel", EffectKind::Cancel, k_firstCard, k_lastCard},
    {"open_arsenal", EffectKind::OpenArsenal, 1, k_maxCount},
    {"smuggle_wmd", EffectKind::SmuggleWmd, 1, k_maxCount},
    {"leak", EffectKind::Leak, 1, 1},
    {"test_postures", EffectKind::TestPostures, 1, 3},
    {"mission", EffectKind::Mission, 1, 1},
    {"cells", EffectKind::PlaceCells, 1, k_maxCount},
    {"active_cells", EffectKind::PlaceActiveCells, 1, k_maxCount},
    {"expose_cells", EffectKind::ExposeCells, 1, k_maxCount},
    {"remove_cells", EffectKind::RemoveCells, 1, k_maxCount},
    {"move_cell", EffectKind::MoveCell, 1, 1},
    {"troops", EffectKind::PlaceTroops, 1, k_maxCount},
    {"withdraw_troops", EffectKind::WithdrawTroops, 1, k_maxCount},
    {"plot", EffectKind::PlacePlot, 1, k_wmdPlotValue},
    {"foil_plot", EffectKind::FoilPlot, 1, k_maxCount},
    {"relief", EffectKind::PlaceRelief, 1, 1},
    {"governance", EffectKind::ShiftGovernance, -k_maxShift, k_maxShift},
    {"alignment", EffectKind::ShiftAlignment, -1, 1},
    {"posture", EffectKind::ShiftPosture, -1, 1},
    {"covert_action", EffectKind::CovertAction, 1, 1},
};

Effect ReadEffect(const ScriptValue& field) {
    const auto syntax = std::ranges::find(k_effects, field.key, &EffectSyntax::name);
    if (syntax == std::end(k_effects))
        field.Fail("the effect '" + field.key + "' is unknown");
    const int amount = field.AsNumber(syntax->lowest, syntax->highest);
    // A range such as -3 to 3 lets 0 through, so a shift that would change nothing is refused
    // here.
    if (amount == 0)
        field.Fail("'" + field.key + "' must not be 0");
    return {syntax->kind, amount};
}

// Takes a pointer so that the result of FindField can be passed straight in; an absent field gives
// None.
CardId ReadCardId(const ScriptValue* value) {
    return value ? static_cast<CardId>(value->AsNumber(k_firstCard, k_lastCard)) : CardId::None;
}

bool IsMeantBy(const Country& country, const std::string& word) {
    return word == "anywhere" || word == (country.IsMuslim() ? "muslim" : "non-muslim") || word == country.region ||
           word == country.name;
}

// The words add up in the order written, and a country that several of them mean is listed once.
// Each word must add at least one country, so the order matters: 'muslim' followed by the name of
// a Muslim country fails, while the name followed by 'muslim' passes as long as there are other
// Muslim countries to add.
std::vector<CountryId> ReadTargets(const ScriptValue& where, const World& world) {
    std::vector<CountryId> targets;
    for (const ScriptValue& word : where.AsTable()) {
        const std::size_t earlierCount = targets.size();
        for (const Country& country : world.countries) {
            if (IsMeantBy(country, word.AsText()) && std::ranges::count(targets, country.id) == 0)
                targets.push_back(country.id);
        }
        if (targets.size() == earlierCount)
            word.Fail("\"" + word.AsText() + "\" adds no country");
    }
    return targets;
}

void ReadEvent(const ScriptValue& statement, const World& world, Card& card) {
    for (const ScriptValue& field : statement.GetField("event").AsTable())
        card.effects.push_back(ReadEffect(field));
    if (card.effects.size() > k_maxEffects)
        statement.Fail("an event has too many effects");
    if (const ScriptValue* where = statement.FindField("where"))
        card.targets = ReadTargets(*where, world);
    // Equality catches both mistakes. An effect that needs a country without any targets compares
    // true with true, and targets without such an effect compare false with false. NeedsCountry
    // goes by the order of EffectKind, so a new kind must be put on the right side of PlaceCells.
    if (std::ranges::any_of(card.effects, &Effect::NeedsCountry) == card.targets.empty())
        statement.Fail("a card has 'where' exactly when its event acts on a country");
    if (const ScriptValue* with = statement.FindField("with"))
        card.targetHolds = with->AsWord<TokenType>({{"cells", TokenType::Cell}, {"troops", TokenType::Troop}});

    card.needs = ReadCardId(statement.FindField("needs"));
    card.blockedBy = ReadCardId(statement.FindField("blocked_by"));
    card.minPrestige = ReadOptionalNumber(statement, "min_prestige", k_prestigeRange.highest);
    card.minFunding = ReadOptionalNumber(statement, "min_funding", k_fundingRange.highest);
}

TokenId AddMarker(const ScriptValue& marker, const Card& card, World& world) {
    const auto type = static_cast<TokenType>(marker.AsNumber(k_firstEventMarker, k_lastEventMarker));
    if (card.fate == CardFate::Discarded)
        marker.Fail("a card with a marker needs a 'fate'");
    // A marker type belongs to one token only, so that its place on the board speaks for a single
    // card.
    if (std::ranges::count(world.tokens, type, &Token::type) > 0)
        marker.Fail("another card has this marker");
    // The link runs both ways: the token stores the card's id, and the caller stores the returned
    // token id in the card.
    return AddToken({.type = type, .owner = card.side, .card = card.id}, world);
}

void AddCard(const ScriptValue& statement, World& world) {
    statement.AllowFields({"id", "name", "side", "ops", "sound", "fate", "marker", "needs", "blocked_by",
                           "min_prestige", "min_funding", "where", "with", "event"});
    // 'neutral' and 'automatic' both map to Side::NONE, so the flag is taken from the text to keep
    // them apart.
    const ScriptValue& side = statement.GetField("side");
    Card card{.id = ReadCardId(&statement.GetField("id")),
              .name = ReadName(statement.GetField("name")),
              .sound = ReadName(statement.GetField("sound")),
              .side = side.AsWord<Side>(
                  {{"jihadist", Side::JIHADIST}, {"us", Side::US}, {"neutral", Side::NONE}, {"automatic", Side::NONE}}),
              .automatic = side.AsText() == "automatic",
              .ops = statement.GetField("ops").AsNumber(1, k_maxOps)};
    if (world.Find(card.id) || world.FindCard(card.name))
        statement.Fail("another card has this id or this name");

    ReadEvent(statement, world, card);
    // The fate must be read before the marker, because AddMarker refuses a card that is still
    // Discarded. The words offer no 'discarded': a card gets that fate by leaving the field out.
    if (const ScriptValue* fate = statement.FindField("fate"))
        card.fate = fate->AsWord<CardFate>({{"removed", CardFate::Removed}, {"lapsing", CardFate::Lapsing}});
    if (const ScriptValue* marker = statement.FindField("marker"))
        card.marker = AddMarker(*marker, card, world);
    // Inserting at the lower bound keeps the cards sorted by id, which the next search relies on.
    // With cards 3 and 9 present, card 5 goes between them. The unshuffled deck therefore does not
    // depend on the order of the script.
    const auto place = std::ranges::lower_bound(world.cards, card.id, {}, &Card::id);
    world.cards.insert(place, std::move(card));
}

/// A card may refer to one that comes later in the script, so its references are checked last.
void CheckReferences(const ScriptValue& table, const World& world) {
    for (const ScriptValue& field : table.AsTable()) {
        // 'needs' and 'blocked_by' stand in the card's own table, but 'cancel' is one level down
        // among the effects, hence the recursion.
        if (field.key == "event")
            CheckReferences(field, world);
        if (field.key != "needs" && field.key != "blocked_by" && field.key != "cancel")
            continue;
        const Card* other = world.Find(ReadCardId(&field));
        // Board::IsInForce goes by the marker, so a card without one could never meet such a
        // reference.
        if (!other || other->marker == TokenId::None)
            field.Fail("'" + field.key + "' must name a card that has a marker");
    }
}

} // namespace

void ReadCardScript(const ScriptValue::Table& statements, World& world) {
    ExpectStatements(statements, {"card"});
    for (const ScriptValue& statement : statements)
        AddCard(statement, world);
    for (const ScriptValue& statement : statements)
        CheckReferences(statement, world);
}

} // namespace standin
