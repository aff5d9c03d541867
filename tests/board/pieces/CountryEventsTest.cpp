/*
 * Sends country and token events through the controller's pump and checks where tokens lie, which
 * way up they are and what the countries show. SetUpWorld answers a record for each token and
 * starts the game; Deliver then hands over events and waits for the pump to take them. Places are
 * compared as "grandparent/parent" names, so renaming a scene object breaks these tests. Some
 * tests change the country records instead and rebuild, which must lead to the same state without
 * an event.
 */
#include "board/cards/KestrovanCard.h"
#include "board/tokens/KestrovanMarkEventBox.h"
#include "board/tokens/KestrovanToken_EmbeddedCard.h"
#include "engine/ui/widgets/Image.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using GameEvent::AssignToken;
using GameEvent::CountryStatus;

// The highest 16-bit value, 65535. The table below uses it both as the country and as the third
// field of an assignment, and either way the token ends in the limbo.
constexpr std::int32_t k_offTheBoard = 0xFFFF;

class CountryEventsTest : public BoardPiecesFixture {
protected:
    // The records have to exist before an event names their token. Plot 403 alone belongs to the
    // local player; the others keep the fixture's default owner, the opponent.
    void SetUpWorld() {
        SetToken(401, TokenType::Cell);
        SetToken(402, TokenType::Troop);
        SetToken(403, TokenType::Plot, 2, k_localInstance);
        SetToken(404, TokenType::Plot, 3);
        SetToken(405, TokenType::BiometricsMarker);
        SetToken(406, TokenType{10});
        SetToken(407, TokenType{7});
        SetToken(408, TokenType::Cadre);
        Start();
    }
};

/// One row of the assignment table of event 11: the event, then where the token lies and how it shows.
struct AssignmentCase {
    // In order: country, token, a third number whose effect depends on the token, and the facedown
    // flag. For the opponent's plot in Iraq a third number of 1 shows the backlash marker; for
    // marker 406 it means the event box, and 0 the limbo.
    AssignToken event;
    std::string place;
    bool bFacedown = false;
    bool bBacklash = false;
};

// All rows run in one game, in order, so a row may rely on an earlier one. The last expects troop
// 402 still in the track section where the fourth row put it; moving or removing that row changes
// the expected place.
TEST_F(CountryEventsTest, AnAssignedTokenGoesWhereTheEventSays) {
    SetUpWorld();
    const AssignmentCase cases[] = {
        {{k_iraq, 401, 0, 1}, "Country Iraq/Cells", true},
        {{k_iraq, 402, 0, 0}, "Country Iraq/Troops"},
        {{0, 401, 0, 0}, "Track AvailableCells/Section 0"},
        {{0, 402, 0, 0}, "Track AvailableTroops/Section 0"},
        {{k_iraq, 404, 1, 1}, "Country Iraq/Plots", true, true},
        // Into the box, where every plot loses its backlash marker in the shuffle.
        {{0, 404, 1, 1}, "Board Canvas/Available Plots", true, false},
        {{0, 404, k_offTheBoard, 1}, "Board Managers/Token Limbo", true},
        // The local player sees its own plot, whatever the event says.
        {{k_iraq, 403, 0, 1}, "Country Iraq/Plots", false, false},
        {{k_iraq, 408, 0, 0}, "Country Iraq/Plots"},
        {{0, 406, 1, 0}, "Event Markers/markers-jihadist-permanent"},
        {{0, 406, 0, 0}, "Board Managers/Token Limbo"},
        {{k_offTheBoard, 401, 0, 0}, "Board Managers/Token Limbo"},
        // An unknown country leaves the token where it was.
        {{999, 402, 0, 0}, "Track AvailableTroops/Section 0"},
    };
    for (const AssignmentCase& row : cases) {
        Deliver(row.event);
        const std::string what =
            fmt::format("country {} token {}", row.event.country_instance_id, row.event.token_instance_id);
        // This comes before the null check on purpose: for a missing token PlaceOfToken gives "no
        // token", which the failure then prints.
        EXPECT_EQ(PlaceOfToken(row.event.token_instance_id), row.place) << what;
        const KestrovanToken* token = FindToken(row.event.token_instance_id);
        ASSERT_NE(token, nullptr) << what;
        EXPECT_EQ(token->IsTokenFacedown(), row.bFacedown) << what;
        // Only tokens of type 3 are asked about backlash, so bBacklash has no effect in the rows
        // of other types.
        if (token->GetTokenType() == 3) {
            EXPECT_EQ(token->GetPlotBacklashVisible(), row.bBacklash) << what;
        }
    }
    // No record was answered for 498, so the event must create nothing.
    Deliver(AssignToken{0, 498, 0, 0});
    EXPECT_EQ(FindToken(498), nullptr) << "a token that the library does not describe";
}

TEST_F(CountryEventsTest, AMarkerThatNoContainerTakesStaysAndIsLogged) {
    SetUpWorld();
    // The same fields put marker 406, of type 10, into the event box. Type 7 has no location
    // there, so the token ends in the limbo and an error is logged.
    Deliver(AssignToken{0, 407, 1, 0});
    EXPECT_EQ(PlaceOfToken(407), "Board Managers/Token Limbo");
    EXPECT_THAT(m_engine.GetErrors(), testing::Contains(testing::HasSubstr(
                                          "KestrovanMarkEventBox: No matching location for token with type 7")));
}

TEST_F(CountryEventsTest, TheBiometricsMarkerColoursTheLinesWhileItLiesInTheBox) {
    SetUpWorld();
    KestrovanCountry* canada = FindCountry(k_canada);
    KestrovanCountry* iraq = FindCountry(k_iraq);
    ASSERT_TRUE(canada && iraq);
    // Reads the first line only. A country without lines gives the clear colour, which equals
    // neither red nor white, so missing lines fail the checks instead of passing them.
    const auto color = [](const KestrovanCountry& country, bool bSchengen) {
        const auto& lines = bSchengen ? country.m_TravelLinesSchengen : country.m_TravelLines;
        return lines.empty() || !lines.front() ? engine::Color::Clear() : lines.front()->GetColor();
    };
    const engine::Color red{1, 0, 0, 1};
    const engine::Color white{1, 1, 1, 1};
    Deliver(AssignToken{0, 405, 1, 0});
    EXPECT_EQ(PlaceOfToken(405), "Event Markers/markers-us-permanent");
    EXPECT_TRUE(canada->IsBiometricsOn());
    EXPECT_EQ(color(*canada, false), red) << "a Good country's ordinary lines";
    EXPECT_EQ(color(*iraq, false), white) << "a Poor country's ordinary lines";

    // Good falls to Fair while biometrics is on: the ordinary lines go back to the off colour.
    SetCountries({Country(k_unitedStates, "United States", Religion::NonMuslim, Governance::Good),
                  Country(k_iraq, "Iraq", Religion::Muslim2, Governance::Poor, Alignment::Neutral),
                  Country(k_canada, "Canada", Religion::NonMuslim, Governance::Fair)});
    // Reads the changed records again with no event. The marker still lies in the box, so only the
    // fall from Good to Fair can turn Canada's lines white.
    m_game->GetRefs().m_CountryManager->RebuildCountryList();
    EXPECT_EQ(color(*canada, false), white);

    Deliver(AssignToken{k_offTheBoard, 405, 0, 0});
    EXPECT_EQ(PlaceOfToken(405), "Board Managers/Token Limbo");
    // Taking the marker off the board has to clear the flag on every country, so both a Fair and a
    // Poor one are asked.
    EXPECT_FALSE(canada->IsBiometricsOn());
    EXPECT_FALSE(iraq->IsBiometricsOn());
}

TEST_F(CountryEventsTest, StatusChangesSwapTheDisplayTokens) {
    SetUpWorld();
    KestrovanCountry* iraq = FindCountry(k_iraq);
    KestrovanCountry* us = FindCountry(k_unitedStates);
    ASSERT_TRUE(iraq && us);
    ASSERT_NE(iraq->GetGovernanceToken(), nullptr);
    // Iraq starts as Poor and Neutral, and Neutral is the slot named "Alignment 2". An Ally uses
    // "Alignment 1".
    EXPECT_EQ(PlaceOf(iraq->GetGovernanceToken()), "Country Iraq/Alignment 2");
    // Kept only to compare addresses after the changes; it is not dereferenced again.
    const engine::SceneObject* poor = iraq->GetGovernanceToken();

    struct Row {
        CountryStatus event;
        std::string governancePlace;
        bool bShown;
    };
    const Row rows[] = {
        {{k_iraq, Religion::Muslim2, Governance::Fair, Alignment::Neutral, Posture::None},
         "Country Iraq/Alignment 2",
         true},
        {{k_iraq, Religion::Muslim2, Governance::Fair, Alignment::Ally, Posture::None},
         "Country Iraq/Alignment 1",
         true},
        // An alignment beyond the slots hides the token.
        {{k_iraq, Religion::Muslim2, Governance::Fair, Alignment{7}, Posture::None}, "Country Iraq/Alignment 1", false},
    };
    // The rows build on each other. The last one hides the token but leaves it under "Alignment
    // 1", where the row before it put it.
    for (const Row& row : rows) {
        Deliver(row.event);
        ASSERT_NE(iraq->GetGovernanceToken(), nullptr);
        // Here 302 is the token type that stands for Fair, in all three rows. It has nothing to do
        // with the country id of the same value.
        EXPECT_EQ(iraq->GetGovernanceToken()->GetComponent<KestrovanToken>()->GetTokenType(), 302);
        EXPECT_EQ(PlaceOf(iraq->GetGovernanceToken()), row.governancePlace);
        EXPECT_EQ(iraq->GetGovernanceToken()->IsActiveSelf(), row.bShown);
    }
    EXPECT_NE(iraq->GetGovernanceToken(), poor) << "a new governance makes a new token";

    ASSERT_NE(us->GetPostureToken(), nullptr);
    EXPECT_EQ(us->GetPostureToken()->GetComponent<KestrovanToken>()->GetTokenType(), 502);
    // A non-Muslim country's governance and alignment fields are ignored.
    Deliver(CountryStatus{k_unitedStates, Religion::NonMuslim, Governance::Poor, Alignment::Ally, Posture::Soft});
    // The posture token's type goes from 502 to 501 with the change to Soft, while the Poor and
    // Ally sent along must not give this country a governance token.
    EXPECT_EQ(us->GetPostureToken()->GetComponent<KestrovanToken>()->GetTokenType(), 501);
    EXPECT_EQ(us->GetGovernanceToken(), nullptr);
    // Country 999 is not on the board. Its event must change nothing, so Iraq keeps the slot from
    // the rows above.
    Deliver(CountryStatus{999, Religion::Muslim2, Governance::Good, Alignment::Ally, Posture::None});
    EXPECT_EQ(PlaceOf(iraq->GetGovernanceToken()), "Country Iraq/Alignment 1");
}

TEST_F(CountryEventsTest, ACountryLeftOutOfALaterListIsSwitchedOffAndComesBack) {
    SetUpWorld();
    KestrovanCountry* iraq = FindCountry(k_iraq);
    ASSERT_NE(iraq, nullptr);
    SetCountries({Country(k_unitedStates, "United States", Religion::NonMuslim, Governance::Good)});
    m_game->RebuildGame();
    // The lookup no longer finds the country, but its scene object is only switched off. That is
    // why the pointer taken earlier can still be used.
    EXPECT_EQ(FindCountry(k_iraq), nullptr);
    EXPECT_FALSE(iraq->GetObject().IsActiveSelf());
    SetCountries({Country(k_unitedStates, "United States", Religion::NonMuslim, Governance::Good),
                  Country(k_iraq, "Iraq", Religion::Muslim2, Governance::Fair, Alignment::Ally)});
    m_game->RebuildGame();
    // The same object as before, not a new one, so references held to a country outlast its
    // absence from the list.
    EXPECT_EQ(FindCountry(k_iraq), iraq);
    EXPECT_TRUE(iraq->GetObject().IsActiveSelf());
    EXPECT_EQ(PlaceOf(iraq->GetGovernanceToken()), "Country Iraq/Alignment 1");
}

} // namespace
} // namespace kestrovan

namespace kestrovan {
namespace {

TEST_F(CountryEventsTest, AMarkerThatCarriesACardShowsItOnItselfAndMagnifiesNothing) {
    GameData::CardData card{};
    card.card_instance_id = 157;
    card.card_type = 1;
    card.card_number = 57;
    card.card_name.SetText("Velmora");
    card.card_template.SetText("Card057");
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, card, InstanceType::Card, 157);
    // Links token 406 to card 157. Both answers are in place before the marker is assigned, since
    // the marker takes its card from them.
    m_standIn.SetAnswer(EntryPoint::GetCardInstanceIDFromTokenInstanceID, std::int32_t{157}, 406);
    SetUpWorld();
    Deliver(AssignToken{0, 406, 1, 0});
    // The cast gives null for any other kind of token, so the next check also proves that type 10
    // makes a marker able to carry a card.
    const auto* marker = dynamic_cast<const KestrovanToken_EmbeddedCard*>(FindToken(406));
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->GetCard(), nullptr);
    EXPECT_EQ(marker->GetCard(), marker->m_cardObj.Get());
    EXPECT_EQ(PlaceOf(marker->GetCard()), "Token 10/Card Holder");
    EXPECT_TRUE(marker->GetCard()->GetComponent<KestrovanCard>()->GetIgnoreMagnify());
    EXPECT_EQ(marker->GetCard()->GetComponent<KestrovanCard>()->GetCardNumber(), 57);
    // A marker whose event has no card carries none.
    SetToken(409, TokenType{11});
    // A record may be answered after the start, as long as it comes before the event. Token 409
    // has no card linked to it, so GetCard gives null.
    Deliver(AssignToken{0, 409, 1, 0});
    EXPECT_EQ(dynamic_cast<const KestrovanToken_EmbeddedCard*>(FindToken(409))->GetCard(), nullptr);
}

} // namespace
} // namespace kestrovan

namespace kestrovan {
namespace {

TEST_F(CountryEventsTest, ATokenDestroyedWhileItsDoubleClickIsPendingIsLeftAlone) {
    SetUpWorld();
    Deliver(AssignToken{k_iraq, 401, 0, 0});
    KestrovanToken* token = FindToken(401);
    ASSERT_NE(token, nullptr);
    m_engine.Click(token->GetObject());
    m_engine.Step();
    ASSERT_TRUE(token->IsDoubleClickPending()) << "a first click that nothing takes opens the double-click window";
    // Destroys the object at once, within the double-click window. The token pointer is dangling
    // from here on, so the last check looks the token up by its id.
    token->GetObject().DestroyNow();
    // The window's task belonged to the token and ends with it; the next frames touch nothing of it.
    m_engine.Step(30);
    EXPECT_EQ(FindToken(401), nullptr);
}

} // namespace
} // namespace kestrovan
