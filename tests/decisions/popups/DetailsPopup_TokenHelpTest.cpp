/*
 * Puts counters on the board of a scripted game and checks the help popup that explains them.
 * Place answers a token's record and sends the library's event, the token then asks for help
 * through a click or HandleTokenRightClick, and the popup picks an entry by type and facing, shows
 * a copy of the token and sets its toggles or the cadre button. Much of this depends on order: the
 * record must be there before the event, and an open popup has to be closed before the next help
 * can open.
 */
#include "decisions/popups/DetailsPopup_TokenHelp.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "library/events/EventFraming.h"
#include "tests/board/support/CountryRecords.h"
#include "tests/decisions/DecisionSceneFixture.h"

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using State = DetailsPopup_TokenHelp::TokenHelpTokenState;

// The ids are the test's own choice. Place narrows a country's id to 16 bits for the token's
// record, so they have to stay within that range.
constexpr std::int32_t k_unitedStates = 301;
constexpr std::int32_t k_france = 302;
constexpr std::int32_t k_iraq = 303;
constexpr std::int16_t k_troop = 410;
constexpr std::int16_t k_cadre = 411;

/// The board of a scripted game with a few countries, and the token help among the popups.
class TokenHelp : public DecisionSceneFixture {
protected:
    // The resources and the country records must be in place before OpenLoadedGame, which builds
    // the board from them.
    TokenHelp() {
        // With the packaged resources the scene has its board.
        m_engine.GetServices().Emplace<engine::Resources>(m_engine, std::filesystem::path(k_assets));
        using Records = ::test::CountryRecords;
        // The three countries are of different kinds, and the plot test relies on that: it expects
        // the first country toggle for the United States, the second for France and the fourth for
        // Iraq.
        Records::AnswerCountries(m_standIn, {Records::Country(k_unitedStates, "United States", Religion::NonMuslim,
                                                              Governance::None, Alignment::None, Posture::None),
                                             Records::Country(k_france, "France", Religion::NonMuslim, Governance::None,
                                                              Alignment::None, Posture::None, true),
                                             Records::Country(k_iraq, "Iraq", Religion::Muslim1, Governance::None)});
        OpenLoadedGame();
    }

    DetailsPopup_TokenHelp& GetHelp() { return GetPopup<DetailsPopup_TokenHelp>(EPopups::TOKEN_HELP); }

    /// Puts a token of the opponent on a country through the library's event, as a game would.
    KestrovanToken& Place(std::int16_t id, TokenType type, std::int32_t country, std::int16_t subtype = 0,
                          bool bFacedown = false) {
        // The subtype carries a plot's value, so Place(421, Plot, France, 4) makes a plot of value
        // 4; other kinds leave it at 0.
        const GameData::TokenData record{.token_instance_id = id,
                                         .token_owner_instance_id = 99,
                                         .token_type = type,
                                         .token_subtype = subtype,
                                         .token_facedown = static_cast<std::int16_t>(bFacedown),
                                         .assigned_country_instance_id = static_cast<std::int16_t>(country)};
        // Set before the event is sent, because the event names the token by id and the rest has
        // to be asked for.
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, record, InstanceType::Token, id);
        OnUpdate(::test::FrameEvents(GameEvent::AssignToken{country, id, 0, static_cast<std::int32_t>(bFacedown)}));
        m_engine.Step(3);
        engine::SceneObject* token = m_game->GetTokenManager()->GetTokenFromInstanceID(id, false);
        EXPECT_NE(token, nullptr) << id;
        return *token->GetComponent<KestrovanToken>();
    }

    std::string GetTitle() {
        return GetHelp().GetObject().FindChild("Title")->GetComponent<engine::RichLabel>()->GetText();
    }
    /// The copies of tokens that the help shows.
    std::vector<const KestrovanToken*> GetShownTokens() {
        std::vector<const KestrovanToken*> shown;
        // The node can have other children too, so only those with a token component count as
        // copies.
        for (const auto& child : GetHelp().GetObject().FindChild("Token")->GetChildren()) {
            if (const auto* token = child->GetComponent<KestrovanToken>())
                shown.push_back(token);
        }
        return shown;
    }
    // Gives the whole row of states, so that a comparison also catches a second toggle left on
    // from an earlier token.
    static std::vector<bool> AreOn(const std::vector<engine::Handle<engine::Toggle>>& toggles) {
        std::vector<bool> on;
        for (const auto& toggle : toggles)
            on.push_back(toggle->IsOn());
        return on;
    }
};

TEST_F(TokenHelp, TheEntrySearchTakesTheFirstEntryForTheTypeInTheTokensState) {
    DetailsPopup_TokenHelp& help = GetHelp();
    // A copy, not a reference: the next line overwrites the popup's table, and the second half of
    // the test puts the real one back.
    const auto entries = help.m_tokenData;
    help.m_tokenData = {{.tokenTypeIndex = {3}, .tokenState = State::Facedown},
                        {.tokenTypeIndex = {3, 4}, .tokenState = State::Any},
                        {.tokenTypeIndex = {1}, .tokenState = State::Faceup}};
    struct Row {
        std::int32_t type;
        bool bFacedown;
        std::int32_t entry;
    };
    // Type 3 face down matches entry 0. Face up, entry 0 is passed over for its state and entry 1,
    // which takes any, is found. Type 1 face down gets -1, since its one entry is for face up
    // only. Unlisted and negative types also give -1.
    for (const Row& row : {Row{3, true, 0}, Row{3, false, 1}, Row{4, true, 1}, Row{1, false, 2}, Row{1, true, -1},
                           Row{2, false, -1}, Row{-1, false, -1}, Row{-3, true, -1}}) {
        EXPECT_EQ(help.FindArrayIndexForTokenType(row.type, row.bFacedown), row.entry)
            << row.type << (row.bFacedown ? " face down" : " face up");
    }
    // With no entries at all the search must report -1 and not touch the table.
    help.m_tokenData.clear();
    EXPECT_EQ(help.FindArrayIndexForTokenType(1, false), -1);

    // Every counter that the board makes has help both ways up, and the values between the kinds have none.
    help.m_tokenData = entries;
    for (const std::int32_t type : {1, 2, 3, 4, 5, 20, 32, 40, 199, 201, 213, 301, 304, 401, 403, 501, 502}) {
        EXPECT_NE(help.FindArrayIndexForTokenType(type, false), -1) << type;
        EXPECT_NE(help.FindArrayIndexForTokenType(type, true), -1) << type;
    }
    for (const std::int32_t type : {0, 200, 300, 400, 500, 503})
        EXPECT_EQ(help.FindArrayIndexForTokenType(type, false), -1) << type;
    // Finding an entry both ways up isn't enough for type 1: the two have to be different entries.
    EXPECT_NE(help.FindArrayIndexForTokenType(1, false), help.FindArrayIndexForTokenType(1, true));
}

TEST_F(TokenHelp, ARightClickOrADoubleClickOnACounterOpensItsHelp) {
    KestrovanToken& troop = Place(k_troop, TokenType::Troop, k_iraq);
    ASSERT_TRUE(troop.GetObject().IsActiveInHierarchy());

    // Goes through real pointer input at the token's place on screen, so it also covers the path
    // from the click to the popup.
    m_engine.Click(::test::InputDriver::CenterOf(troop.GetObject()), engine::PointerButton::Right);
    m_engine.Step();
    ASSERT_EQ(GetHost().GetActivePopup(), EPopups::TOKEN_HELP);
    EXPECT_EQ(GetTitle(), "Troops");
    // The copy is a picture: no piece of the board, not draggable.
    const auto shown = GetShownTokens();
    ASSERT_EQ(shown.size(), 1u);
    // Without a manager the copy can't be taken for a piece in play, and the Never drag type keeps
    // it where it is.
    EXPECT_EQ(shown[0]->GetTokenManager(), nullptr);
    EXPECT_EQ(shown[0]->GetDragType(), ECardDragType::Never);
    EXPECT_FALSE(GetHelp().m_removeCadreButton->IsActiveSelf());

    m_engine.Click(*GetHelp().GetObject().FindChild("Button Close"));
    m_engine.Step();
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
    // Closing also removes the copy and resets the index, so the next help doesn't start with the
    // last token still in it.
    EXPECT_THAT(GetShownTokens(), IsEmpty());
    EXPECT_EQ(GetHelp().GetCurrentIndexDisplayed(), -1);

    // One click goes on to the country; a second within the double-click time asks for the help.
    m_engine.Click(troop.GetObject());
    m_engine.Step();
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
    // Only a step apart from the first, so both fall within the double-click time.
    m_engine.Click(troop.GetObject());
    m_engine.Step();
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::TOKEN_HELP);

    // Over another popup, the help stays shut.
    GetHost().SetPopup(EPopups::LEAK);
    // Calls the handler directly, so that it is the handler's own check that keeps the help shut
    // and not the other popup catching the click.
    m_game->HandleTokenRightClick(troop.GetTokenType(), troop);
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::LEAK);
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

// A plot's value picks one of four toggles, value 2 the second and value 4 the fourth, and the
// kind of its country picks one of five.
TEST_F(TokenHelp, APlotShowsItsValueFaceUpAndTheKindOfItsCountry) {
    struct Row {
        std::int16_t id;
        std::int32_t country;
        std::int16_t value;
        bool bFacedown;
        const char* title;
        std::vector<bool> values;
        std::vector<bool> countries;
    };
    const Row rows[] = {
        {420, k_unitedStates, 2, false, "Plot", {false, true, false, false}, {true, false, false, false, false}},
        {421, k_france, 4, false, "Plot", {false, false, false, true}, {false, true, false, false, false}},
        // Face down the value stays hidden, and its row with it.
        {422, k_iraq, 3, true, "Hidden plot", {}, {false, false, false, true, false}},
    };
    DetailsPopup_TokenHelp& help = GetHelp();
    for (const Row& row : rows) {
        KestrovanToken& plot = Place(row.id, TokenType::Plot, row.country, row.value, row.bFacedown);
        m_game->HandleTokenRightClick(plot.GetTokenType(), plot);
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::TOKEN_HELP) << row.id;
        EXPECT_EQ(GetTitle(), row.title) << row.id;
        const bool bValuesShown = help.GetObject().FindChild("Plot Value")->IsActiveSelf();
        // An empty list of values in the row means that the value section must be hidden; its
        // toggles are then not compared.
        EXPECT_EQ(bValuesShown, !row.values.empty()) << row.id;
        if (bValuesShown) {
            EXPECT_EQ(AreOn(help.m_plotValueToggles), row.values) << row.id;
        }
        EXPECT_EQ(AreOn(help.m_plotCountryToggles), row.countries) << row.id;
        // Closes the help before the next row, as the handler won't open it over a popup that is
        // already showing.
        help.OnActionButtonCheck();
    }

    // A record that is not the token's own leaves the toggles as they are.
    KestrovanToken& plot = Place(423, TokenType::Plot, k_unitedStates, 1);
    // Replaced after Place, so the token stands on the board while its record now carries id 7
    // instead of 423. The toggles must keep Iraq's state from the last row; reading the country
    // from the plot would have moved them to the first.
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, GameData::TokenData{.token_instance_id = 7}, InstanceType::Token,
                        std::int32_t{423});
    m_game->HandleTokenRightClick(plot.GetTokenType(), plot);
    EXPECT_EQ(AreOn(help.m_plotCountryToggles), rows[2].countries);
}

// The button follows the library's options, not the kind of token: the same cadre is shown first
// without the option and then with it.
TEST_F(TokenHelp, ACadreOffersItsRemovalWhileTheLibraryDoes) {
    KestrovanToken& cadre = Place(k_cadre, TokenType::Cadre, k_iraq);
    DetailsPopup_TokenHelp& help = GetHelp();
    m_game->HandleTokenRightClick(cadre.GetTokenType(), cadre);
    EXPECT_EQ(GetTitle(), "Cadre");
    EXPECT_FALSE(help.m_removeCadreButton->IsActiveSelf());
    // Pressed by a direct call although the button is hidden: without the option the press does
    // nothing and the help stays open.
    help.OnRemoveCadreButtonPressed();
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::TOKEN_HELP);
    help.OnActionButtonCheck();

    GetOptions().Reset();
    // The removal is the second option and options count from 0, hence the 1 in the call expected
    // below; the data sent with it is the cadre's id, 411.
    OnUpdate({}, ::test::MakeOptions({{SelectionHint::Recruit, 5}, {SelectionHint::RemoveCadre, 0}}));
    m_engine.Step(3);
    // The help has to be opened again, as the button is set when the popup fills.
    m_game->HandleTokenRightClick(cadre.GetTokenType(), cadre);
    ASSERT_TRUE(help.m_removeCadreButton->IsActiveSelf());
    EXPECT_EQ(help.GetTokenInstanceID(), k_cadre);
    m_standIn.TakeCalls();
    m_engine.Click(*help.m_removeCadreButton);
    m_engine.Step();
    EXPECT_THAT(m_standIn.TakeCalls(), Contains(fmt::format("SelectGameOptionWithData(1, {})", k_cadre)));
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
    // The id goes back to 0 with the closing, so a later press can't act on this cadre.
    EXPECT_EQ(help.GetTokenInstanceID(), 0);
}

} // namespace
} // namespace kestrovan::test
