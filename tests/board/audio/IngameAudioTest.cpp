#include "board/BoardRefs.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/audio/IngameAudioBuilder.h"
#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "board/trays/TrayToggle.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/resources/Resources.h"
#include "framework/animation/AnimateObject.h"
#include "framework/cards/CardObject.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kestrovan {
namespace {

using Handler = KestrovanAudioHandlerIngame;
using M = KestrovanAnimationManager;
using H = SelectionHint;

constexpr std::uint32_t k_clipRate = 44'100;

/// The sound handler on the headless mixer. Each list holds one clip of its own level, so that what is heard tells
/// which lists play and how many times.
class IngameAudio : public testing::Test {
protected:
    IngameAudio() {
        engine::SceneObject& object = m_engine.CreateObject("Audio");
        object.SetTag(std::string(TrayToggle::k_audioManagerTag));
        m_handler = &object.AddComponent<Handler>();
        m_handler->m_AudioSource = object.CreateChild("Effects").AddComponent<engine::AudioSource>();
        m_handler->m_RoundAnnounceSource = object.CreateChild("Round").AddComponent<engine::AudioSource>();
        int level = 1;
        for (Handler::ClipList Handler::*list :
             {&Handler::m_ClipStartAnimCardDeck, &Handler::m_ClipStartAnimCardSlide,
              &Handler::m_ClipStartAnimCardDiscard, &Handler::m_ClipOperationPlot, &Handler::m_ClipActionActivateCard,
              &Handler::m_ClipUseCardSounds, &Handler::m_ClipTrayOpen, &Handler::m_ClipOperationWarOfIdeas,
              &Handler::m_ClipTrayClose}) {
            (m_handler->*list).push_back(MakeClip(level, "clip_" + std::to_string(level)));
            level *= 2;
        }
        m_card = &m_engine.CreateObject("Card").AddComponent<AnimateObject>();
        m_card->GetObject().AddComponent<CardObject>();
        m_engine.Step();
    }

    static std::shared_ptr<const engine::AudioClip> MakeClip(int level, std::string name) {
        // Three seconds, so that every sound of a test is still heard at its end.
        return std::make_shared<engine::AudioClip>(engine::AudioClip{
            std::move(name), k_clipRate, 1, std::vector(3 * k_clipRate, static_cast<std::int16_t>(level * 64))});
    }

    /// The sum of the levels heard in the next frame.
    int Hear() {
        m_engine.Step();
        return static_cast<int>(std::lround(m_output.GetLastFrame().back().left * 32768 / 64));
    }

    void Move(std::int32_t source, std::int32_t destination) {
        m_handler->HandleBeginAnimation(*m_card, 0, source, 0, destination, 0);
    }

    test::TestEngine m_engine;
    engine::AudioSystem& m_audio = m_engine.GetServices().Emplace<engine::AudioSystem>(m_engine);
    engine::ClockedAudioOutput& m_output = m_engine.GetServices().Emplace<engine::ClockedAudioOutput>(m_engine);
    Handler* m_handler = nullptr;
    AnimateObject* m_card = nullptr;
    GameEventFeedback m_feedback;
};

TEST_F(IngameAudio, ABurstOfDealsPlaysOnceUntilTheLockRunsOut) {
    Move(M::k_animLocationDrawPile, M::k_animLocationPlayerHand);
    Move(M::k_animLocationDrawPile, M::k_animLocationPlayerHand);
    m_engine.Step(30);
    Move(M::k_animLocationDrawPile, M::k_animLocationPlayerHand);
    EXPECT_EQ(Hear(), 1);
    ASSERT_EQ(m_handler->GetLockouts().size(), 1U);
    // The lock lasts 2 s of game time: after it the next deal is heard over the first.
    m_engine.Step(70);
    EXPECT_TRUE(m_handler->GetLockouts().empty());
    Move(M::k_animLocationDrawPile, M::k_animLocationPlayerHand);
    EXPECT_EQ(Hear(), 2);
}

TEST_F(IngameAudio, ACardsSourceDecidesBeforeItsDestination) {
    const struct {
        std::int32_t source;
        std::int32_t destination;
        int level;
    } cases[] = {
        {M::k_animLocationPlayerHand, M::k_animLocationDiscardedCards, 2},
        {M::k_animLocationDiscardedCards, M::k_animLocationPlayerHand, 2},
        {M::k_animLocationResolveEffects, M::k_animLocationRemovedCards, 4},
        {M::k_animLocationResolveEffects, M::k_animLocationAnnouncement, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.source * 100 + each.destination);
        m_handler->m_AudioSource->Stop();
        Move(each.source, each.destination);
        EXPECT_EQ(Hear(), each.level);
    }
}

TEST_F(IngameAudio, TheOptionAndCardSoundEventsPickTheirLists) {
    const struct {
        SelectionHint hint;
        int level;
    } options[] = {{H::FirstPlot, 8}, {H::Alert, 16}, {H::WarOfIdeas, 128}, {H::PutBackCard, 0}};
    for (const auto& each : options) {
        SCOPED_TRACE(static_cast<int>(each.hint));
        m_handler->m_AudioSource->Stop();
        m_handler->HandlePlayerSelectedOption({.selection_player_index = 5, .selection_hint = each.hint}, m_feedback);
        EXPECT_EQ(Hear(), each.level);
    }
    const struct {
        const char* name;
        int level;
        // The card-sound clip is "clip_32": a part of the name matches, case and all; a miss plays an activation.
    } sounds[] = {{"ip_3", 32}, {"CLIP_32", 16}, {"nothing like it", 16}, {"", 0}};
    for (const auto& each : sounds) {
        SCOPED_TRACE(each.name);
        m_handler->m_AudioSource->Stop();
        GameEvent::UseCardSound event{};
        event.soundName.SetText(each.name);
        m_handler->HandleUseCardSoundEvent(event, m_feedback);
        EXPECT_EQ(Hear(), each.level);
    }
}

TEST_F(IngameAudio, TheRoundAnnouncementPlaysByNameAtTheAmbiencesVolume) {
    m_handler->m_ClipRoundAnnounce.push_back(MakeClip(256, "RoundAnnounce_2"));
    m_handler->PlayRoundAnnounceTrackAudio("RoundAnnounce_9");
    EXPECT_FALSE(m_handler->GetIsRoundAnnounceClipPlaying());
    m_handler->PlayRoundAnnounceTrackAudio("RoundAnnounce_2");
    EXPECT_TRUE(m_handler->GetIsRoundAnnounceClipPlaying());
    EXPECT_TRUE(m_handler->m_RoundAnnounceSource->IsIgnoringListenerVolume());
    EXPECT_FLOAT_EQ(m_handler->m_RoundAnnounceSource->GetVolume(), 0.5f);
    EXPECT_EQ(m_engine.GetInstances().Find<RoundAnnouncement>(), m_handler);
}

/// Two trays that exclude each other and one that starts open, over the same sound handler: a tray opening is heard
/// as 64, one closing as 256.
class Trays : public IngameAudio {
protected:
    Trays() {
        for (TrayToggle** tray : {&m_a, &m_b, &m_open})
            *tray = &m_engine.CreateObject("Tray").AddComponent<TrayToggle>();
        m_a->m_CloseOtherTrays.emplace_back(*m_b);
        m_b->m_CloseOtherTrays.emplace_back(*m_a);
        m_open->m_startTrayHidden = false;
        m_open->m_CloseOtherTrays.emplace_back(*m_a);
        m_engine.Step();
    }

    TrayToggle* m_a = nullptr;
    TrayToggle* m_b = nullptr;
    TrayToggle* m_open = nullptr;
};

TEST_F(Trays, StartSilentlyAndOpeningOneClosesTheOtherWithItsSound) {
    EXPECT_EQ(Hear(), 0);
    EXPECT_TRUE(m_open->IsTrayOpen());
    EXPECT_FALSE(m_a->IsTrayOpen());

    m_b->SetTrayState(true);
    EXPECT_EQ(Hear(), 64);
    m_handler->m_AudioSource->Stop();
    EXPECT_TRUE(m_b->IsTrayOpen());
    m_a->TrayState();
    EXPECT_TRUE(m_a->IsTrayOpen());
    EXPECT_FALSE(m_b->IsTrayOpen());
    EXPECT_EQ(Hear(), 64 + 256);

    // Asking an open tray to open is silent and closes nothing.
    m_handler->m_AudioSource->Stop();
    m_b->SetTrayState(false);
    m_a->SetTrayState(true);
    EXPECT_EQ(Hear(), 0);
    m_a->TrayState();
    EXPECT_EQ(Hear(), 256);
}

/// The handler as the in-game scene builds it, over resources whose clips come from the worker: each clip is named
/// after its file and has a level of 64 but for "CardSwipe_2", which cannot be read.
class BuiltAudio : public testing::Test {
protected:
    BuiltAudio() {
        m_resources.SetLoader<engine::AudioClip>(
            [](const std::string& path) -> engine::Result<std::shared_ptr<const engine::AudioClip>> {
                const std::string name = std::filesystem::path(path).filename();
                if (name == "CardSwipe_2")
                    return engine::Error{"damaged"};
                return std::make_shared<const engine::AudioClip>(
                    engine::AudioClip{name, k_clipRate, 1, std::vector(3 * k_clipRate, std::int16_t{64 * 64})});
            },
            engine::LoaderThreads::Any);
        BoardRefs refs;
        IngameAudioBuilder::Build(m_engine.GetScenes().GetActiveScene(), refs);
        m_handler = refs.m_AudioManager.Get();
    }

    [[nodiscard]] bool StepUntilTheClipsArrive() {
        return m_engine.StepUntilOtherThread([&] { return !m_resources.HasPendingRequests(); });
    }

    static std::vector<std::string> Names(const Handler::ClipList& list) {
        std::vector<std::string> names;
        for (const auto& clip : list)
            names.push_back(clip->name);
        return names;
    }

    int Hear() {
        m_engine.Step();
        return static_cast<int>(std::lround(m_output.GetLastFrame().back().left * 32768 / 64));
    }

    test::TestEngine m_engine;
    engine::AudioSystem& m_audio = m_engine.GetServices().Emplace<engine::AudioSystem>(m_engine);
    engine::ClockedAudioOutput& m_output = m_engine.GetServices().Emplace<engine::ClockedAudioOutput>(m_engine);
    engine::Resources& m_resources = m_engine.GetServices().Emplace<engine::Resources>(m_engine, "");
    Handler* m_handler = nullptr;
    GameEventFeedback m_feedback;
};

TEST_F(BuiltAudio, PlaysNothingUntilItsClipsArriveAndThenKeepsTheirOrder) {
    // The clips come between frames at the earliest, so none is there for a sound in the frame of the build.
    m_handler->PlayDiceRollSound();
    m_handler->PlayRoundAnnounceTrackAudio("RoundAnnounce_2");
    m_handler->PlayAudioTrayOpen("HandTrayOpen");
    m_handler->HandlePlayerSelectedOption({.selection_hint = H::Travel}, m_feedback);
    EXPECT_EQ(Hear(), 0);

    ASSERT_TRUE(StepUntilTheClipsArrive());
    EXPECT_THAT(Names(m_handler->m_ClipDiceRoll), testing::ElementsAre("DiceRoll_1", "DiceRoll_2", "DiceRoll_3"));
    EXPECT_THAT(Names(m_handler->m_ClipRoundAnnounce),
                testing::ElementsAre("RoundAnnounce_1", "RoundAnnounce_2", "RoundAnnounce_3", "RoundAnnounce_4",
                                     "RoundAnnounce_5", "RoundAnnounce_EndTurn"));
    EXPECT_THAT(Names(m_handler->m_ClipSpecificTraysClose), testing::ElementsAre("HandTrayClose", "LogTrayClose"));
    EXPECT_THAT(Names(m_handler->m_ClipCardSwipe), testing::ElementsAre("CardSwipe_1"));
    EXPECT_THAT(m_engine.GetErrors(), testing::ElementsAre(testing::HasSubstr("CardSwipe_2")));

    m_handler->PlayDiceRollSound();
    EXPECT_EQ(Hear(), 64);
}

TEST_F(BuiltAudio, AHandlerThatIsGoneBeforeItsClipsIsLeftAlone) {
    m_handler->GetObject().DestroyNow();
    m_engine.Step();
    // Under the address sanitizer, a clip that reached the freed lists would be a fault.
    ASSERT_TRUE(StepUntilTheClipsArrive());
}

} // namespace
} // namespace kestrovan
