#include "board/animation/KestrovanAnimationManager.h"
#include "board/banners/ActionBannerManager.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/trays/BoardTray.h"
#include "decisions/operations/OperationsOverlayJihadist.h"
#include "decisions/operations/OperationsOverlayUS.h"
#include "decisions/panels/HotseatOverlay.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/localization/UILocalizedText.h"
#include "library/events/EventFraming.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/player/BoardCheck.h"

#include "tests/player/ScreenWidgets.h"
#include <fmt/format.h>

namespace kestrovan::test {
namespace {

using testing::IsEmpty;
using Slot = ActionBannerManager::Slot;
using enum SelectionHint;

/// Frames at 60 a second within which a finished operation releases the pump at the longest delay.
constexpr int k_releaseFrames = 5 * 60 + 10;
/// Frames within which the library's bot, the animations and the pump bring the next decision.
constexpr int k_decisionFrames = 3000;

bool Shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

std::string TextOf(const engine::Handle<engine::RichLabel>& label) {
    return label ? label->GetText() : "<missing>";
}

/// The steps of the operation in progress, as the library keeps them for a replay.
std::vector<GameEvent::OperationsDisplay> GetOperationLog(KestrovanLib& library) {
    std::array<std::byte, k_operationsReplayBytes> buffer{};
    const std::int32_t count = library.GetCurrentOperationsDisplayEvents(buffer);
    std::vector<GameEvent::OperationsDisplay> steps;
    std::span<const std::byte> rest = buffer;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::optional<FramedEvent> event = ReadEvent(rest);
        if (!event)
            break;
        if (auto step = ReadRecord<GameEvent::OperationsDisplay>(event->payload);
            step && event->id == GameEventID::OperationsDisplay)
            steps.push_back(*step);
        rest = rest.subspan(event->GetSize());
    }
    return steps;
}

/// A game of the stand-in's own rules from an arranged opening, in the in-game scene with every overlay and popup,
/// played through the pointer as a person would.
class OperationsPlayedTest : public DecisionSceneFixture {
protected:
    OperationsPlayedTest() : DecisionSceneFixture(standin::TestMode::Game) {
        // The cards' faces come from the packaged assets.
        m_engine.GetServices().Emplace<engine::Resources>(m_engine, std::filesystem::path(k_assets));
        // The fastest animations, which a person may choose, keep the runs short.
        GetSettings().SetInt(KestrovanAnimationManager::k_speedSetting, 2);
        AddOperationsOverlays();
    }

    /// Starts the game with the side local against the bot, or both sides local in a hot-seat game where the Jihadist
    /// plays first, and steps until the local player decides.
    void Start(EPlayer side, const std::string& opening, std::vector<std::uint8_t> dice = {},
               std::uint32_t scenario = 1, bool bHotSeat = false) {
        if (!opening.empty() || !dice.empty())
            m_standIn->ArrangeNextGame(opening, std::move(dice));
        const bool bJihadist = side == EPlayer::JIHADIST;
        const PlayerType first = bHotSeat    ? PlayerType::FirstHotseatHuman
                                 : bJihadist ? PlayerType::Human
                                             : PlayerType::Bot;
        const PlayerType second = bHotSeat || !bJihadist ? PlayerType::Human : PlayerType::Bot;
        const std::array<AppPlayerData, 2> players{{
            {.id = k_localPlayer, .playerType = first, .name = "Ann"},
            {.id = k_opponent, .playerType = second, .name = "Bob"},
        }};
        m_game = LoadGame(m_engine, players, scenario, 7);
        ASSERT_TRUE(m_game && m_game->GetOperationsOverlayJihadist() && m_game->GetOperationsOverlayUS());
        ASSERT_TRUE(m_engine.StepUntil([&] { return GetLoadingScreen().m_bLoadSequenceComplete; }, 40));
        StepUntilAsked();
        ASSERT_EQ(m_side, side);
        // The opening's pieces fly to their places while the game goes on; a person waits until they are there.
        ASSERT_TRUE(
            m_engine.StepUntil([&] { return m_game->GetRefs().m_AnimationManager->GetRunningCount() == 0; }, 3000));
        StepUntilAsked();
    }
    engine::SettingsStore& GetSettings() { return m_engine.GetServices().Get<engine::SettingsStore>(); }
    engine::Vector2 MiddleOf(const KestrovanCountry& country) {
        const engine::Rect bounds = engine::RectTransform::Of(country.GetObject()).GetScreenBounds();
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    /// Steps until the library waits for the local player with options open, or for a commit, and nothing but the
    /// player holds the game.
    void StepUntilAsked() {
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                const PumpGate gate = m_game->GetPumpGate();
                if (gate == PumpGate::HotseatWait) {
                    // The next player takes over with a tap on the hand-over screen.
                    if (const auto* handOver = dynamic_cast<HotseatOverlay*>(m_game->GetRefs().m_HotseatScreen.Get());
                        handOver && handOver->IsVisible())
                        m_engine.Click(*handOver->m_HotseatBase);
                    return false;
                }
                // An overlay that holds the game with its Commit shown waits for the player too.
                const bool bOverlayCommit =
                    gate == PumpGate::BlockingOverlay && Shown(Controls().m_ButtonCommitOperation);
                const bool bAsked = GetOptions().GetOptionCount() > 0 || gate == PumpGate::CommitButton;
                return bOverlayCommit || (bAsked && (gate == PumpGate::None || IsPlayerGate(gate)));
            },
            k_decisionFrames))
            << "held by " << GetPumpGateName(m_game->GetPumpGate()) << " with " << GetOptions().GetOptionCount()
            << " options";
        // In a hot-seat game the side that decides changes hands.
        m_side = GetLibrary().GetLocalPlayerFaction();
    }

    OperationsOverlayControls& Controls() {
        return m_side == EPlayer::JIHADIST ? Jihadist().GetControls() : US().GetControls();
    }
    OperationsOverlayJihadist& Jihadist() {
        return *static_cast<OperationsOverlayJihadist*>(m_game->GetOperationsOverlayJihadist().Get());
    }
    OperationsOverlayUS& US() { return *static_cast<OperationsOverlayUS*>(m_game->GetOperationsOverlayUS().Get()); }
    bool IsOverlayActive() {
        return m_side == EPlayer::JIHADIST ? Jihadist().IsOverlayActive() : US().IsOverlayActive();
    }
    std::string Title() { return Controls().m_TextOperationType ? Controls().m_TextOperationType->GetKeyText() : ""; }

    /// Drags each card of the hand in turn until one shows the banner, and drops it there.
    void PlayCardOn(Slot slot) {
        auto* banners = m_engine.GetScenes().FindComponent<ActionBannerManager>();
        ASSERT_TRUE(banners);
        const auto findCards = [&] {
            return player::OfKind(player::FindScreenWidgets(m_engine), player::WidgetKind::Card);
        };
        // The hand lies in its tray, which a person opens if it is closed, and waits until the deal has reached it.
        if (!m_game->GetRefs().m_HandTrayToggleButton->IsOn())
            m_engine.Click(m_game->GetRefs().m_HandTrayToggleButton->GetObject());
        const auto inHand = std::ranges::count(GetOptions().GetOptions(), PickUpCard, &GameOption::selectionHint);
        ASSERT_TRUE(m_engine.StepUntil([&] { return std::ssize(findCards()) == inHand; }, 600))
            << findCards().size() << " of " << inHand << " cards lit";
        const std::vector<player::ScreenWidget> cards = findCards();
        ASSERT_FALSE(cards.empty()) << "no card to play";
        for (const player::ScreenWidget& card : cards) {
            m_engine.MovePointer(card.point);
            m_engine.Press(card.point);
            for (int move = 1; move <= 4; ++move)
                m_engine.MovePointer(card.point + engine::Vector2{0, -10.0f * static_cast<float>(move)});
            engine::SceneObject* banner = banners->GetActiveBanner(slot);
            if (banner && banner->IsActiveInHierarchy()) {
                const engine::Vector2 target = ::test::InputDriver::CenterOf(*banner);
                for (int move = 1; move <= 4; ++move)
                    m_engine.MovePointer(card.point + (target - card.point) * (static_cast<float>(move) / 4));
                m_engine.Release();
                // A person closes the hand again to see the map.
                if (m_game->GetRefs().m_HandTrayToggleButton->IsOn())
                    m_engine.Click(m_game->GetRefs().m_HandTrayToggleButton->GetObject());
                return;
            }
            // Dropped where it was, the card goes back to the hand.
            m_engine.MovePointer(card.point);
            m_engine.Release();
            StepUntilAsked();
        }
        FAIL() << "no card of the hand shows banner " << static_cast<int>(slot);
    }

    /// The open options and the lit widgets, for a failure's message.
    std::string DescribeLit() {
        std::string text = "options";
        for (const GameOption& option : GetOptions().GetOptions())
            text += fmt::format(" {:X}/{}", static_cast<int>(option.selectionHint), option.selectionID);
        text += "; lit ";
        for (const player::ScreenWidget& widget : player::FindScreenWidgets(m_engine))
            text +=
                widget.name + (widget.object->GetParent() ? " in " + widget.object->GetParent()->GetName() : "") + ", ";
        return text;
    }

    /// Clicks the lit country as a person would, at a point of it that nothing covers.
    void ClickCountry(std::string_view name) {
        KestrovanCountry* country = m_game->GetRefs().m_CountryManager->GetCountryByName(name);
        ASSERT_TRUE(country) << name;
        for (const player::ScreenWidget& widget : player::FindScreenWidgets(m_engine)) {
            if (widget.kind == player::WidgetKind::Country && widget.object.Get() == &country->GetObject()) {
                m_engine.Click(widget.point);
                return;
            }
        }
        const engine::PointerHit hit = m_engine.GetServices().Get<engine::CanvasSystem>().HitTest(MiddleOf(*country));
        FAIL() << name << " is not lit, or covered by " << (hit.object ? hit.object->GetName() : "nothing") << "; "
               << DescribeLit();
    }

    void ClickCountryWhereShown(std::string_view name) {
        KestrovanCountry* country = m_game->GetRefs().m_CountryManager->GetCountryByName(name);
        ASSERT_TRUE(country) << name;
        const engine::Vector2 middle = MiddleOf(*country);
        ASSERT_TRUE(player::HitsObject(m_engine, middle, country->GetObject())) << name << " is covered";
        m_engine.Click(middle);
    }

    /// Clicks a shown button where it is shown.
    void Press(const engine::Handle<engine::SceneObject>& control) {
        ASSERT_TRUE(Shown(control)) << "the control must show to be pressed";
        const engine::Vector2 point = ::test::InputDriver::CenterOf(*control);
        ASSERT_TRUE(player::HitsObject(m_engine, point, *control)) << control->GetName() << " is covered";
        m_engine.Click(point);
    }

    /// Every target and source of the library's log shows in its row: its countries' names, and its cell where it has
    /// one.
    template <class Row>
    void ExpectRowsShowTheLog(const std::vector<Row>* rows, const std::vector<GameEvent::OperationsDisplay>& log) {
        for (const GameEvent::OperationsDisplay& step : log) {
            const auto kind = OperationsEvent::GetStep(step.operations_event);
            if (kind != OperationStep::Target && kind != OperationStep::Source)
                continue;
            ASSERT_TRUE(rows) << "a target step shows in the rows of its operation";
            ASSERT_LT(static_cast<std::size_t>(step.target_country_index), rows->size());
            const Row& row = (*rows)[static_cast<std::size_t>(step.target_country_index)];
            EXPECT_TRUE(Shown(row.m_TargetRoot)) << "row " << step.target_country_index;
            const std::int32_t id =
                kind == OperationStep::Target ? step.target_country_instance_id : step.source_country_instance_id;
            if (const KestrovanCountry* country = m_game->GetRefs().m_CountryManager->GetCountryByInstanceID(id)) {
                EXPECT_EQ(TextOf(kind == OperationStep::Target ? row.m_TargetCountryName : row.m_SourceCountryName),
                          country->GetCountryName());
            }
            // Only the Jihadist's steps name a cell in that field.
            if (m_side == EPlayer::JIHADIST && step.target_cell_instance_id != 0 && row.m_LocatorCellToken) {
                EXPECT_GT(row.m_LocatorCellToken->GetObject().GetChildCount(), 0) << "the row's cell";
            }
        }
    }
    void ExpectRowsShowTheLog(const std::vector<GameEvent::OperationsDisplay>& log) {
        ASSERT_FALSE(log.empty()) << "the library keeps the operation in progress";
        if (m_side == EPlayer::JIHADIST)
            ExpectRowsShowTheLog(Jihadist().GetActiveTargetDisplays(), log);
        else
            ExpectRowsShowTheLog(US().GetActiveTargetDisplays(), log);
    }

    /// Steps to the finish, which shows Dismiss and no longer Commit or Undo.
    void StepUntilFinished() {
        ASSERT_TRUE(m_engine.StepUntil([&] { return Shown(Controls().m_ButtonDismiss); }, k_decisionFrames))
            << "held by " << GetPumpGateName(m_game->GetPumpGate()) << "; " << DescribeLit();
        EXPECT_FALSE(Shown(Controls().m_ButtonCommitOperation) || Shown(Controls().m_ButtonUndo));
    }
    /// Steps until the overlay has closed by itself and nothing holds the game but the player.
    void ExpectReleased() {
        EXPECT_TRUE(m_engine.StepUntil([&] { return !IsOverlayActive(); }, k_releaseFrames));
        EXPECT_TRUE(m_engine.StepUntil([&] { return m_game->GetPumpGate() != PumpGate::BlockingOverlay; }, 2))
            << "held by " << GetPumpGateName(m_game->GetPumpGate());
    }

    EPlayer m_side = EPlayer::JIHADIST;
};

/// A gesture of the player during an operation.
struct Pick {
    enum class Kind {
        Country,    ///< Click the lit country.
        Token,      ///< Click a lit counter in the country, or anywhere without one.
        MajorJihad, ///< Press the major-jihad button of the first target row.
        Commit,     ///< Press the overlay's Commit.
    };
    Kind kind;
    const char* country = nullptr;
};

Pick OnCountry(const char* country) {
    return {Pick::Kind::Country, country};
}
Pick OnToken(const char* country = nullptr) {
    return {Pick::Kind::Token, country};
}
constexpr Pick k_commit{Pick::Kind::Commit};
constexpr Pick k_majorJihad{Pick::Kind::MajorJihad};

/// An operation played from a set position: the side, the banner that the card is dropped on, the overlay's title,
/// the gestures and the first dice of the game.
struct Played {
    const char* name;
    EPlayer side;
    Slot slot;
    const char* title;
    std::vector<Pick> picks;
    std::vector<std::uint8_t> dice;
    bool bDismissByHand = false;
};

std::ostream& operator<<(std::ostream& stream, const Played& played) {
    return stream << played.name;
}

const std::string k_opening = R"(scenario { prestige = 9, funding = 5, countries = {
    { name = "Pakistan", governance = "poor", alignment = "ally", cells = 2, troops = 2 },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 1 },
    { name = "Saudi Arabia", governance = "fair", alignment = "ally" } } })";

class OperationsPlayedEachTest : public OperationsPlayedTest, public testing::WithParamInterface<Played> {
protected:
    void Perform(const Pick& pick) {
        switch (pick.kind) {
        case Pick::Kind::Country: return ClickCountry(pick.country);
        case Pick::Kind::Token: return ClickToken(pick.country);
        case Pick::Kind::MajorJihad: return PressMajorJihad();
        case Pick::Kind::Commit: return Press(Controls().m_ButtonCommitOperation);
        }
    }

    void PressMajorJihad() {
        const auto* rows = Jihadist().GetActiveTargetDisplays();
        ASSERT_TRUE(rows && !rows->empty());
        const engine::Handle<engine::Button>& button = rows->front().m_ButtonMajorJihad;
        ASSERT_TRUE(button && button->IsInteractable()) << DescribeLit();
        Press(engine::Handle<engine::SceneObject>(&button->GetObject()));
        StepUntilAsked();
        const std::vector<GameEvent::OperationsDisplay> log = GetOperationLog(GetLibrary());
        EXPECT_EQ(std::ranges::count_if(log,
                                        [](const GameEvent::OperationsDisplay& step) {
                                            return OperationsEvent::GetStep(step.operations_event) ==
                                                       OperationStep::Target &&
                                                   step.target_country_index == 0;
                                        }),
                  2)
            << "the library shows row 0 again as a major jihad";
        // Pakistan was tested long ago: its row takes no first test, whatever the jihad.
        EXPECT_FALSE(Shown(rows->front().m_initialTestObj));
        EXPECT_FALSE(button->IsInteractable()) << "a major jihad is raised once";
    }

    void ClickToken(const char* countryName) {
        const KestrovanCountry* country =
            countryName ? m_game->GetRefs().m_CountryManager->GetCountryByName(countryName) : nullptr;
        for (const player::ScreenWidget& widget : player::FindScreenWidgets(m_engine)) {
            if (widget.kind == player::WidgetKind::Token &&
                (!country || widget.object->IsDescendantOf(country->GetObject()))) {
                m_engine.Click(widget.point);
                return;
            }
        }
        FAIL() << "no lit counter in " << (countryName ? countryName : "any country") << "; " << DescribeLit();
    }

    /// The Jihadist's turn: a first plot by a cell of Pakistan, and then a card for reserves, or a plot by the other
    /// cell.
    void PlayTurnWithPlotsInPakistan(bool bSecondPlot) {
        PlotWithACellOfPakistan(Slot::OpsPlotFirst, "AB_JH_FirstPlot");
        StepUntilAsked();
        if (bSecondPlot) {
            PlotWithACellOfPakistan(Slot::OpsPlot, "AB_JH_Plot");
            return;
        }
        PlayCardOn(Slot::OpsReserves);
        StepUntilFinished();
        ExpectReleased();
    }

    void PlotWithACellOfPakistan(Slot slot, const char* title) {
        StepUntilAsked();
        PlayCardOn(slot);
        ASSERT_TRUE(m_engine.StepUntil([&] { return IsOverlayActive(); }, k_decisionFrames));
        EXPECT_EQ(Title(), title);
        StepUntilAsked();
        ClickToken("Pakistan");
        StepUntilAsked();
        const std::vector<GameEvent::OperationsDisplay> log = GetOperationLog(GetLibrary());
        ExpectRowsShowTheLog(log);
        Press(Controls().m_ButtonCommitOperation);
        StepUntilFinished();
        ExpectResultsInRows(log);
        ExpectReleased();
    }

    /// Presses End Turn when the board offers it, until the predicate holds.
    void EndTurnUntil(const std::function<bool()>& predicate) {
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                if (Shown(m_game->GetRefs().m_DecisionBar.m_Button_EndTurn) && m_game->GetPumpGate() == PumpGate::None)
                    Press(m_game->GetRefs().m_DecisionBar.m_Button_EndTurn);
                return predicate();
            },
            k_decisionFrames))
            << "held by " << GetPumpGateName(m_game->GetPumpGate()) << "; " << DescribeLit();
    }

    /// What the results show after the finish, row by row, for the rows that the log had filled.
    void ExpectResultsInRows(const std::vector<GameEvent::OperationsDisplay>& log) {
        const auto* rows = Jihadist().GetActiveTargetDisplays();
        for (const GameEvent::OperationsDisplay& step : log) {
            if (OperationsEvent::GetStep(step.operations_event) != OperationStep::Target)
                continue;
            ASSERT_TRUE(rows);
            const auto& row = rows->at(static_cast<std::size_t>(step.target_country_index));
            EXPECT_TRUE(Shown(row.m_RollResult) || Shown(row.m_autoSuccessLabel))
                << "row " << step.target_country_index << " shows no result";
        }
    }
};

TEST_P(OperationsPlayedEachTest, ShowsEachStepInItsRowsAndReleasesTheGameAfterTheFinish) {
    const Played& played = GetParam();
    Start(played.side, k_opening, played.dice);
    PlayCardOn(played.slot);
    ASSERT_TRUE(m_engine.StepUntil([&] { return IsOverlayActive(); }, k_decisionFrames)) << "the overlay opens";
    EXPECT_EQ(Title(), played.title);
    std::vector<GameEvent::OperationsDisplay> log;
    for (const Pick& pick : played.picks) {
        StepUntilAsked();
        log = GetOperationLog(GetLibrary());
        ExpectRowsShowTheLog(log);
        // Until the commit, the move can be taken back in the overlay, and a commit that the library asks for is
        // the overlay's, not the board's.
        EXPECT_TRUE(Shown(Controls().m_ButtonUndo));
        if (pick.kind == Pick::Kind::Commit) {
            EXPECT_FALSE(Shown(m_game->GetRefs().m_DecisionBar.m_Button_Commit));
        }
        Perform(pick);
    }
    StepUntilFinished();
    if (played.side == EPlayer::JIHADIST)
        ExpectResultsInRows(log);
    if (played.bDismissByHand) {
        // Dismiss closes at once, and the game goes on.
        Press(Controls().m_ButtonDismiss);
        EXPECT_FALSE(IsOverlayActive());
    }
    ExpectReleased();
    EXPECT_THAT(player::CompareBoardWithLibrary(m_engine), IsEmpty());
    EXPECT_THAT(m_standIn->TakeBreaches(), IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(OperationsPlayedEachTest, APlotIsResolvedAtTheEndOfTheTurnInItsOwnPanelWhichClosesAtItsFinish) {
    Start(EPlayer::JIHADIST, k_opening, {1});
    // The bot plays the US's turn after the Jihadist's, and then the plots on the map are carried out.
    PlayTurnWithPlotsInPakistan(false);
    const auto resolving = [&] {
        return Jihadist().GetActiveDisplayType() == static_cast<std::int32_t>(SelectionHint::ResolvePlot);
    };
    EndTurnUntil(resolving);
    EXPECT_EQ(Title(), "Key_PlotResolution");
    const auto& rows = Jihadist().m_PlotResolveTargetDisplays;
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(Shown(rows[0].m_TargetRoot));
    EXPECT_EQ(Jihadist().GetPlotDisplayTokens().size(), 1U) << "the plot shows in row 0";
    // Its result: the plot raises funding by 1.
    ASSERT_TRUE(m_engine.StepUntil([&] { return rows.size() > 1 && Shown(rows[1].m_TargetRoot); }, k_decisionFrames));
    EXPECT_THAT(TextOf(rows[1].m_TargetRollValue), testing::StartsWith("Funding +1 = "));

    // The finish of the resolution closes the panel at once, and the game goes on.
    ASSERT_TRUE(m_engine.StepUntil([&] { return !resolving(); }, k_decisionFrames))
        << "held by " << GetPumpGateName(m_game->GetPumpGate()) << "; " << DescribeLit();
    ExpectReleased();
    EXPECT_THAT(player::CompareBoardWithLibrary(m_engine), IsEmpty());
    EXPECT_THAT(m_standIn->TakeBreaches(), IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(OperationsPlayedEachTest, TheAnacondaSetUpTestsTheChosenCountriesInItsPanel) {
    // The fourth scenario opens with it, before the cards are dealt.
    Start(EPlayer::JIHADIST, "", {}, 4);
    ASSERT_TRUE(IsOverlayActive());
    EXPECT_EQ(Title(), "RB_Scenarios_Anaconda_Title");
    std::vector<std::string> chosen;
    // Each country is chosen and committed in turn, until the set-up's finish shows Dismiss.
    const auto finished = [&] { return Shown(Controls().m_ButtonDismiss); };
    for (int gesture = 0; !finished(); ++gesture) {
        ASSERT_LT(gesture, 8) << DescribeLit();
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                return finished() || Shown(Controls().m_ButtonCommitOperation) ||
                       (GetOptions().IsSelectableHint(TestCountry) && m_game->GetPumpGate() == PumpGate::None);
            },
            k_decisionFrames))
            << "held by " << GetPumpGateName(m_game->GetPumpGate()) << "; " << DescribeLit();
        if (finished())
            break;
        if (Shown(Controls().m_ButtonCommitOperation)) {
            Press(Controls().m_ButtonCommitOperation);
            continue;
        }
        const auto option = std::ranges::find(GetOptions().GetOptions(), TestCountry, &GameOption::selectionHint);
        const KestrovanCountry* country =
            m_game->GetRefs().m_CountryManager->GetCountryByInstanceID(option->selectionID);
        ASSERT_TRUE(country);
        chosen.push_back(country->GetCountryName());
        // The set-up's choice is a country test, which lights the country.
        ClickCountryWhereShown(chosen.back());
    }
    ASSERT_EQ(chosen.size(), 2U) << "two countries are tested";
    const auto& rows = Jihadist().m_AnacondaTargetDisplays;
    for (std::size_t row = 0; row < chosen.size(); ++row) {
        SCOPED_TRACE(chosen[row]);
        EXPECT_TRUE(Shown(rows[row].m_TargetRoot));
        EXPECT_EQ(TextOf(rows[row].m_TargetCountryName), chosen[row]);
        // The test's die and the governance it gives.
        EXPECT_EQ(rows[row].m_LocatorDieRollToken->GetObject().GetChildCount(), 1);
        EXPECT_EQ(rows[row].m_LocatorResultCellToken->GetObject().GetChildCount(), 1);
    }
    ExpectReleased();
    EXPECT_THAT(player::CompareBoardWithLibrary(m_engine), IsEmpty());
    EXPECT_THAT(m_standIn->TakeBreaches(), IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(OperationsPlayedEachTest, AnAlertReturnsThePlotThatTheJihadistPlacedInAHotSeatGame) {
    Start(EPlayer::JIHADIST, k_opening, {1, 1, 1}, 1, true);
    // The US player takes over on the hand-over screen after the Jihadist's turn.
    PlayTurnWithPlotsInPakistan(true);
    EndTurnUntil([&] { return m_game->GetPumpGate() == PumpGate::HotseatWait; });
    StepUntilAsked();
    ASSERT_EQ(m_side, EPlayer::US);

    const auto plotsInPakistan = [&] {
        return m_game->GetRefs()
            .m_CountryManager->GetCountryByName("Pakistan")
            ->GetLocatorTokenPlots()
            ->GetObject()
            .GetChildCount();
    };
    const int plotsBefore = plotsInPakistan();
    ASSERT_EQ(plotsBefore, 2);
    PlayCardOn(Slot::OpsAlert);
    ASSERT_TRUE(m_engine.StepUntil([&] { return IsOverlayActive(); }, k_decisionFrames)) << DescribeLit();
    EXPECT_EQ(Title(), "AB_US_Alert");
    StepUntilAsked();
    // The plot is lit where it lies; a click makes it the target, and the overlay shows it before the commit.
    ClickToken("Pakistan");
    const auto* rows = US().GetActiveTargetDisplays();
    ASSERT_TRUE(rows && !rows->empty());
    EXPECT_EQ(TextOf((*rows)[0].m_TargetCountryName), "Pakistan");
    EXPECT_TRUE(Shown((*rows)[0].m_DisplayCell));
    Press(Controls().m_ButtonCommitOperation);
    StepUntilFinished();
    ExpectReleased();
    EXPECT_LT(plotsInPakistan(), plotsBefore) << "the plot went back to the box";
    EXPECT_THAT(player::CompareBoardWithLibrary(m_engine), IsEmpty());
    EXPECT_THAT(m_standIn->TakeBreaches(), IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

/// The screens of the sizes that players most often have, of one shape.
struct ScreenCase {
    engine::Vector2 size;
    const char* name;
};

/// A played operation's overlay on a screen of a size.
class OperationsPlayedScreenTest : public OperationsPlayedTest,
                                   public testing::WithParamInterface<std::tuple<EPlayer, ScreenCase>> {
protected:
    OperationsPlayedScreenTest() {
        m_engine.GetServices().Get<engine::Input>().SetScreenSize(std::get<1>(GetParam()).size);
    }

    static engine::Rect BoundsOf(engine::SceneObject& object) {
        return engine::RectTransform::Of(object).GetScreenBounds();
    }
};

bool Overlaps(const engine::Rect& first, const engine::Rect& second) {
    const engine::Rect overlap = first.Intersection(second);
    return overlap.width > 0 && overlap.height > 0;
}

TEST_P(OperationsPlayedScreenTest, ThePlayedCardShowsWholeBesideTheOverlayAndNeitherCoversTheLeftEdge) {
    const auto& [side, screen] = GetParam();
    const bool bJihadist = side == EPlayer::JIHADIST;
    Start(side, k_opening, {1});
    PlayCardOn(bJihadist ? Slot::OpsRecruit : Slot::OpsWarOfIdeas);
    ASSERT_TRUE(m_engine.StepUntil([&] { return IsOverlayActive(); }, k_decisionFrames)) << "the overlay opens";
    ASSERT_TRUE(m_engine.StepUntil([&] { return m_game->GetRefs().m_AnimationManager->GetRunningCount() == 0; }, 600))
        << "the card comes to rest";

    ASSERT_TRUE(m_game->GetRefs().m_ResolvingCardsTray);
    const engine::SceneObject& tray = m_game->GetRefs().m_ResolvingCardsTray->GetObject();
    ASSERT_EQ(tray.GetChildCount(), 1) << "the played card lies in the resolving place";
    engine::SceneObject& card = *tray.GetChild(0);
    const engine::Rect cardBounds = BoundsOf(card);
    const engine::Rect window{0, 0, screen.size.x, screen.size.y};
    EXPECT_EQ(window.Intersection(cardBounds), cardBounds) << "the card lies on the screen";
    // Nothing covers any part of the card: its middle and a point near each corner are the card's.
    for (const auto& [x, y] : {std::pair{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}) {
        const engine::Vector2 point{cardBounds.x + cardBounds.width * x, cardBounds.y + cardBounds.height * y};
        const engine::PointerHit hit = m_engine.GetServices().Get<engine::CanvasSystem>().HitTest(point);
        EXPECT_TRUE(player::HitsObject(m_engine, point, card))
            << "at " << x << ", " << y << " the card lies under " << (hit.object ? hit.object->GetPath() : "nothing");
    }

    std::vector<engine::Rect> overlay{BoundsOf(*Controls().m_OverlayRoot)};
    const engine::Handle<engine::SceneObject> banner =
        bJihadist ? Jihadist().m_BannerRadicalization : US().m_BannerHomelandSecurity;
    if (Shown(banner))
        overlay.push_back(BoundsOf(*banner));
    EXPECT_EQ(window.Intersection(overlay[0]), overlay[0]) << "the overlay lies on the screen";

    // The countries and the switches at the left edge, which an operation may need, stay clear of both.
    std::vector<std::pair<std::string, engine::Rect>> edge;
    for (const char* name : {"United States", "Canada"}) {
        const KestrovanCountry* country = m_game->GetRefs().m_CountryManager->GetCountryByName(name);
        ASSERT_TRUE(country) << name;
        edge.emplace_back(name, BoundsOf(country->GetObject()));
    }
    for (const auto* toggle : {&m_game->GetRefs().m_HandTrayToggleButton, &m_game->GetRefs().m_DiscardTrayToggleButton,
                               &m_game->GetRefs().m_RemovedCardsTrayToggleButton}) {
        ASSERT_TRUE(*toggle);
        edge.emplace_back((*toggle)->GetObject().GetName(), BoundsOf((*toggle)->GetObject()));
    }
    const auto* log = dynamic_cast<BoardTray*>(m_game->GetRefs().m_Log_Tray.Get());
    ASSERT_TRUE(log && log->m_Switch);
    edge.emplace_back(log->m_Switch->GetObject().GetName(), BoundsOf(log->m_Switch->GetObject()));
    // The opponent's card pauses in the announcement's place on its way, while its operation may show already, and
    // the cards that an event reveals show in theirs.
    ASSERT_TRUE(m_game->GetRefs().m_LocatorAnnounce && m_game->GetRefs().m_RevealedCardsTray);
    const engine::Rect announce = BoundsOf(m_game->GetRefs().m_LocatorAnnounce->GetObject());
    const engine::Rect revealed = BoundsOf(m_game->GetRefs().m_RevealedCardsTray->GetObject());
    for (const engine::Rect& part : overlay) {
        EXPECT_FALSE(Overlaps(part, cardBounds)) << "the overlay covers the card";
        EXPECT_FALSE(Overlaps(part, announce)) << "the overlay covers an announced card";
        EXPECT_FALSE(Overlaps(part, revealed)) << "the overlay covers the revealed cards";
    }
    for (const auto& [name, bounds] : edge) {
        EXPECT_FALSE(Overlaps(bounds, cardBounds)) << "the card covers " << name;
        for (const engine::Rect& part : overlay)
            EXPECT_FALSE(Overlaps(bounds, part)) << "the overlay and " << name << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OperationsPlayedScreenTest,
                         testing::Combine(testing::Values(EPlayer::JIHADIST, EPlayer::US),
                                          testing::Values(ScreenCase{{1920, 1080}, "1920x1080"},
                                                          ScreenCase{{1280, 720}, "1280x720"})),
                         [](const testing::TestParamInfo<std::tuple<EPlayer, ScreenCase>>& tested) {
                             return std::string(std::get<0>(tested.param) == EPlayer::JIHADIST ? "Jihadist_" : "US_") +
                                    std::get<1>(tested.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(
    Operations, OperationsPlayedEachTest,
    testing::Values(
        Played{"Reserves", EPlayer::JIHADIST, Slot::OpsReserves, "Map_Reserves", {}, {}},
        Played{"Recruit", EPlayer::JIHADIST, Slot::OpsRecruit, "AB_JH_Recruit", {OnCountry("Pakistan"), k_commit}, {1}},
        Played{"Travel",
               EPlayer::JIHADIST,
               Slot::OpsTravel,
               "AB_JH_Travel",
               {OnToken("Pakistan"), OnCountry("Saudi Arabia"), k_commit},
               {1}},
        Played{"Jihad", EPlayer::JIHADIST, Slot::OpsJihad, "AB_JH_Jihad", {OnToken("Pakistan"), k_commit}, {1}},
        // A cell chooses a minor jihad; the row's button raises it to a major one.
        Played{"MajorJihad",
               EPlayer::JIHADIST,
               Slot::OpsJihad,
               "AB_JH_Jihad",
               {OnToken("Pakistan"), k_majorJihad, k_commit},
               {1}},
        Played{"FirstPlot",
               EPlayer::JIHADIST,
               Slot::OpsPlotFirst,
               "AB_JH_FirstPlot",
               {OnToken("Pakistan"), k_commit},
               {1}},
        Played{"WarOfIdeas",
               EPlayer::US,
               Slot::OpsWarOfIdeas,
               "AB_US_WarOfIdeas",
               {OnCountry("Saudi Arabia"), k_commit},
               {6}},
        Played{"Deploy",
               EPlayer::US,
               Slot::OpsDeploy,
               "AB_US_Deploy",
               {OnCountry("Saudi Arabia"), OnCountry("Pakistan"), k_commit},
               {}},
        Played{"Disrupt",
               EPlayer::US,
               Slot::OpsDisrupt,
               "AB_US_Disrupt",
               {OnCountry("Pakistan"), OnCountry("Pakistan"), k_commit},
               {}}),
    [](const testing::TestParamInfo<Played>& each) { return std::string(each.param.name); });

} // namespace
} // namespace kestrovan::test
