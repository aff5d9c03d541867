/*
 * Sends country test, prestige, end-of-turn and covert action events into the running game and
 * checks what the popups they open show, say and sound. The fixture opens one game per test, and
 * Deliver carries an event to its popup and lets frames pass before a check reads it. The cases of
 * a test share that game, so a popup is closed before the next event is sent, and what a case
 * leaves behind, such as a started tutorial, lasts into the next. The colour test fills its popup
 * directly instead.
 */
#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "board/tokens/BoardPalette.h"
#include "decisions/popups/ActionPopup_CountryTest.h"
#include "decisions/popups/ActionPopup_EndTurn.h"
#include "decisions/popups/ActionPopup_Prestige.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/resources/Resources.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/decisions/DecisionSceneFixture.h"

namespace kestrovan::test {
namespace {

/// A tutorial that stays on one step, or has passed its last one.
class OneStepTutorial final : public TutorialRunner {
public:
    // An empty step stands for a finished tutorial: IsCompleted and GetCurrentStep both read
    // m_step, so the two answers cannot contradict each other.
    explicit OneStepTutorial(std::optional<CurrentStep> step) : m_step(step) {}

    bool IsCompleted() const override { return !m_step; }
    std::optional<CurrentStep> GetCurrentStep() const override { return m_step; }
    // The empty overrides keep events, options and passing time from moving the tutorial on, so
    // the flags of its step hold while the three popups of a case are opened one after the other.
    void SetupStep() override {}
    void Advance() override {}
    bool PauseSimulation() const override { return false; }
    void Update(float) override {}
    void OnOptionSelected() override {}
    void OnConfirmPressed() override {}
    void HandleTutorialEvent(GameEventID, std::span<const std::byte>, GameEventFeedback&) override {}

private:
    std::optional<CurrentStep> m_step;
};

/// The roll popups in the in-game scene with its board, filled and opened by the controller from the library's events.
class RollPopups : public DecisionSceneFixture {
protected:
    RollPopups() : DecisionSceneFixture(standin::TestMode::Scripted, engine::Vector2{1280, 720}) {
        // The board's pieces need the backend's resources; its frames need not be drawn.
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        OpenLoadedGame();
    }

    // The event is packed into update bytes and goes in through OnUpdate, so the popup is opened
    // by the controller and not by the test. The three frames let it settle before it is read.
    template <class Event>
    void Deliver(const Event& event) {
        OnUpdate(::test::FrameEvents(event));
        m_engine.Step(3);
    }
};

// HidesTheButton and OtherFlags differ in the flag bits of their step, Completed has a runner but
// no step, and None has no runner at all.
enum class Tutorial { None, HidesTheButton, OtherFlags, Completed };

struct FlagCase {
    const char* name;
    Tutorial tutorial;
    bool bCloseShown;
};

TEST_F(RollPopups, HideTheirCloseButtonsWhileTheTutorialStepAsksIt) {
    // With this setting at 2 the end-of-turn summary waits without a countdown, seen below as a
    // remaining time of -1. A step in progress has to override that, which keeps the two outcomes
    // apart.
    m_engine.GetServices().Get<engine::SettingsStore>().SetInt("Option_OpsAnnounce", 2);
    const FlagCase cases[] = {
        {"no tutorial", Tutorial::None, true},
        {"a step with the flag", Tutorial::HidesTheButton, false},
        {"a step with other flags", Tutorial::OtherFlags, true},
        {"a tutorial past its last step", Tutorial::Completed, true},
    };
    for (const FlagCase& test : cases) {
        SCOPED_TRACE(test.name);
        using Step = TutorialRunner::CurrentStep;
        // No case takes a tutorial away again, so the case without one has to stay first in the
        // list.
        switch (test.tutorial) {
        case Tutorial::None: break;
        case Tutorial::HidesTheButton:
            // These flags make 0x28 and those of the next case 0x50. They share no bit, so a popup
            // that hid its button for any flag at all would fail in the next case.
            m_game->StartTutorial(std::make_unique<OneStepTutorial>(Step{.index = 4, .flags = 0x20 | 0x8}));
            break;
        case Tutorial::OtherFlags:
            m_game->StartTutorial(std::make_unique<OneStepTutorial>(Step{.index = 4, .flags = 0x10 | 0x40}));
            break;
        case Tutorial::Completed: m_game->StartTutorial(std::make_unique<OneStepTutorial>(std::nullopt)); break;
        }
        // A completed runner counts as no tutorial: the close buttons show and the summary goes on
        // waiting.
        const bool bTutorial = test.tutorial == Tutorial::HidesTheButton || test.tutorial == Tutorial::OtherFlags;

        Deliver(GameEvent::CountryTest{.countryID = 0, .countryData = 1 | 3 << 4 | 2 << 8, .prestige = 0});
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::COUNTRY_TEST);
        EXPECT_EQ(GetPopup<ActionPopup_CountryTest>(EPopups::COUNTRY_TEST).m_CloseButton->IsActiveSelf(),
                  test.bCloseShown);
        GetHost().SetPopup(EPopups::NONE);

        Deliver(GameEvent::PrestigeRoll{.prestigeData = 6 | 7 << 4, .gwotPenalty = 0, .dieRolls = 5 | 2 << 4 | 3 << 8});
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::PRESTIGE_ROLL);
        EXPECT_EQ(GetPopup<ActionPopup_Prestige>(EPopups::PRESTIGE_ROLL).m_CloseButton->IsActiveSelf(),
                  test.bCloseShown);
        GetHost().SetPopup(EPopups::NONE);

        auto& endTurn = GetPopup<ActionPopup_EndTurn>(EPopups::END_TURN);
        // The countdown has already run during the frames of Deliver when it is read, which the
        // tolerance of 0.1 s below allows for.
        Deliver(GameEvent::EndTurn{.stepNumber = 6});
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::END_TURN);
        EXPECT_EQ(endTurn.m_ButtonDismiss->IsActiveSelf(), test.bCloseShown);
        // A tutorial closes the summary after 5 s whatever the settings say; without one the setting waits.
        EXPECT_NEAR(endTurn.GetRemainingTime(), bTutorial ? 5.0f : -1.0f, 0.1f);
        // The summary is left through its own button handler, while the host closes the other two
        // popups.
        endTurn.OnActionButtonCheck();
    }
}

TEST_F(RollPopups, TheCountryTestSaysInWordsWhatTheDieGave) {
    struct Case {
        // The lowest four bits hold the kind of test, the next four the die, and those from bit 8
        // the result. So 1 | 4 << 4 | 2 << 8 is 1 + 64 + 512 = 577: a governance test, a die of 4
        // and the result 2, Fair. What a result means depends on the kind, as 2 is Hard in a
        // posture test. Kinds 0 and 2 both give a posture test.
        std::int32_t countryData;
        std::string title, words;
    };
    const Case cases[] = {
        {1 | 1 << 4 | 3 << 8, "Governance Test", "The die shows 1: the governance is Poor."},
        {1 | 4 << 4 | 2 << 8, "Governance Test", "The die shows 4: the governance is Fair."},
        {1 | 6 << 4 | 1 << 8, "Governance Test", "The die shows 6: the governance is Good."},
        {1 | 2 << 4 | 4 << 8, "Governance Test", "The die shows 2: the country falls to Islamist Rule."},
        {0 | 5 << 4 | 2 << 8, "Posture Test", "The die shows 5: the posture is Hard."},
        {2 | 3 << 4 | 1 << 8, "Posture Test", "The die shows 3: the posture is Soft."},
    };
    auto& popup = GetPopup<ActionPopup_CountryTest>(EPopups::COUNTRY_TEST);
    // The localized text and the label sit on one object. Reading the label compares the finished
    // sentence, with the die and the result filled in.
    const auto shown = [](const engine::Handle<UILocalizedText>& text) {
        return text->GetObject().GetComponent<engine::RichLabel>()->GetText();
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.words);
        Deliver(GameEvent::CountryTest{.countryID = 0, .countryData = each.countryData, .prestige = 0});
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::COUNTRY_TEST);
        m_engine.Step();
        EXPECT_EQ(shown(popup.m_TitleLabel), each.title);
        EXPECT_EQ(shown(popup.m_ResultWords), each.words);
        // Closing the popup makes the next round's check of the active popup prove that its own
        // event opened it.
        GetHost().SetPopup(EPopups::NONE);
    }
    // A value that names no governance says nothing rather than something wrong.
    EXPECT_EQ(ActionPopup_CountryTest::GetResultWords(true, 3, 0), "");
    // The arguments are the kind of test, the die and the result. A posture is 1 for Soft or 2 for
    // Hard, so 7 gives no words either.
    EXPECT_EQ(ActionPopup_CountryTest::GetResultWords(false, 3, 7), "");
}

TEST_F(RollPopups, RollTheCountryTestInTheColourOfTheSideThatPlays) {
    KestrovanUpperHUD& hud = *m_game->GetUpperHUD();
    auto& popup = GetPopup<ActionPopup_CountryTest>(EPopups::COUNTRY_TEST);
    for (const EPlayer side : {EPlayer::US, EPlayer::JIHADIST}) {
        // The popup takes the side from these two markers, so exactly one is switched on before
        // UpdateDisplay runs.
        hud.m_USPhasingPlayer->SetActive(side == EPlayer::US);
        hud.m_JihadistPhasingPlayer->SetActive(side == EPlayer::JIHADIST);
        popup.UpdateDisplay(*m_game, 0, 1 | 4 << 4 | 2 << 8);
        // The die's object is named after its value: the 4 in this path has to match the 4 << 4 in
        // the data above.
        engine::SceneObject* face = popup.m_ResultDiceLocator->GetObject().FindChild("Die 4/Face");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->GetComponent<engine::Image>()->GetColor(),
                  side == EPlayer::US ? palette::k_us : palette::k_jihadist);
    }
}

TEST_F(RollPopups, SoundTheBoardsDiceWhenTheyShowARoll) {
    // Only the dice make a sound, three seconds of one level, so that whatever is heard is theirs. The board's clips
    // come from the resources' worker, and one that came later would join the lists.
    const auto& resources = m_engine.GetServices().Get<engine::Resources>();
    ASSERT_TRUE(m_engine.StepUntilOtherThread([&] { return !resources.HasPendingRequests(); }));
    KestrovanAudioHandlerIngame& audio = *m_game->GetAudioManager();
    for (KestrovanAudioHandlerIngame::ClipList* list :
         {&audio.m_ClipActionSelect, &audio.m_ClipActionActivateCard, &audio.m_ClipStartAnimCardDeck,
          &audio.m_ClipStartAnimCardDiscard, &audio.m_ClipStartAnimCardSlide, &audio.m_ClipUseCardSounds,
          &audio.m_ClipTrayOpen, &audio.m_ClipTrayClose, &audio.m_ClipRoundAnnounce})
        list->clear();
    constexpr std::uint32_t k_rate = 44'100;
    // The clip has 3 * 44,100 = 132,300 samples of the same non-zero level. As it never crosses
    // zero, one sample is enough to tell whether it plays.
    audio.m_ClipDiceRoll = {std::make_shared<engine::AudioClip>(
        engine::AudioClip{"dice", k_rate, 1, std::vector(3 * k_rate, std::int16_t{8192})})};
    const auto& output = m_engine.GetServices().Get<engine::ClockedAudioOutput>();
    // Steps a frame before it looks, so calling it also moves the game on. It reads the last
    // sample of that frame's output, and an empty output counts as silence.
    const auto heard = [&] {
        m_engine.Step();
        return !output.GetLastFrame().empty() && output.GetLastFrame().back().left != 0;
    };
    // Rules out a sound left over from opening the game, which would let the next check pass
    // without any dice.
    ASSERT_FALSE(heard());
    Deliver(GameEvent::CovertAction{.countryID = 0, .dieRoll = 4});
    EXPECT_TRUE(heard()) << "covert action";
    GetHost().SetPopup(EPopups::NONE);
    // The first roll has to run out before the second can be told from it. At 60 frames a second,
    // 200 frames are about 3.3 s, longer than the clip, and the assertion that follows confirms
    // the silence.
    m_engine.Step(200);
    ASSERT_FALSE(heard());
    Deliver(GameEvent::PrestigeRoll{.prestigeData = 6 | 7 << 4, .gwotPenalty = 0, .dieRolls = 5 | 2 << 4 | 3 << 8});
    EXPECT_TRUE(heard()) << "prestige roll";
}

} // namespace
} // namespace kestrovan::test
