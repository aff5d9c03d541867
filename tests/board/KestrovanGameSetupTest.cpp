#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCard.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/storage/SettingsStore.h"
#include "library/GameOptions.h"
#include "library/records/GameData.h"
#include "tests/decisions/DecisionSceneFixture.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace kestrovan {
namespace {

using engine::KeyCode;
using engine::SceneObject;

/// Where a piece lies and how it shows. The box of the available plots shuffles them as each arrives, so their order
/// there is chance; and a hidden piece shows no face.
std::string Describe(const SceneObject& piece, bool bFaceDown) {
    const SceneObject* parent = piece.GetParent();
    const std::string place = parent ? parent->GetPath() : "nowhere";
    if (!piece.IsActiveSelf())
        return place + " hidden";
    const bool bShuffled = parent && parent->GetName() == "Available Plots";
    return fmt::format("{}{} {}", place, bShuffled ? "" : fmt::format(" #{}", piece.GetSiblingIndex()),
                       bFaceDown ? "face down" : "face up");
}

/// Every card and counter of the scene, by its instance id, with its place, its slot there and its face.
std::map<std::string, std::string> ReadPieces(const engine::Scene& scene) {
    std::map<std::string, std::string> pieces;
    std::vector<const SceneObject*> walk;
    for (int i = 0; i < scene.GetRootCount(); ++i)
        walk.push_back(scene.GetRoot(i));
    while (!walk.empty()) {
        const SceneObject* object = walk.back();
        walk.pop_back();
        if (const auto* card = object->GetComponent<KestrovanCard>())
            pieces[fmt::format("card {}", card->GetCardInstanceID())] = Describe(*object, card->IsShowingCardBack());
        else if (const auto* token = object->GetComponent<KestrovanToken>())
            pieces[fmt::format("token {}", token->GetTokenInstanceID())] = Describe(*object, token->IsTokenFacedown());
        for (int i = 0; i < object->GetChildCount(); ++i)
            walk.push_back(object->GetChild(i));
    }
    return pieces;
}

/// A new game over the stand-in's own rules, from the loading of its scene to its first choice.
class KestrovanGameSetupTest : public test::DecisionSceneFixture {
protected:
    static constexpr int k_frameLimit = 2000;

    // The pieces are built from the board's data files, which only a backend's resources read.
    KestrovanGameSetupTest() : DecisionSceneFixture(standin::TestMode::Game, engine::Vector2{640, 360}) {}

    void StartBotGame() {
        const std::array<AppPlayerData, 2> players{{
            {.id = k_localPlayer, .playerType = PlayerType::Human, .name = "Ann"},
            {.id = k_opponent, .playerType = PlayerType::Bot, .name = "Bob"},
        }};
        m_game = LoadGame(m_engine, players, 1, 7);
        ASSERT_NE(m_game, nullptr);
        ASSERT_TRUE(m_engine.StepUntil([&] { return GetLoadingScreen().m_bLoadSequenceComplete; }, 40));
    }

    KestrovanAnimationManager& GetManager() const { return *m_game->GetRefs().m_AnimationManager; }

    bool AreMovesUnderWay() const {
        return GetManager().GetRunningCount() + GetManager().GetQueuedCount() > 0 ||
               GetManager().PauseForAnimationManager();
    }

    std::int32_t GetTurn() { return GetLibrary().GetInstanceData<GameData::WorldData>().turnNumber; }

    /// Steps until the first choice is offered; false when it never is.
    [[nodiscard]] bool StepToFirstChoice() {
        return m_engine.StepUntil([&] { return GetOptions().GetOptionCount() > 0; }, k_frameLimit);
    }
};

TEST_F(KestrovanGameSetupTest, ASkippedSetUpLeavesTheBoardThatAPlayedOneLeaves) {
    // Each game from the same seed: played through, then skipped by a key, a click or a touch in either of the
    // set-up's two waves of moves, the counters on the map and the deal.
    struct Row {
        const char* what;
        bool bInTheDeal;
        std::function<void(::test::InputDriver&)> press;
    };
    // Only the press: it is placed in the frame that it arrives in.
    const Row rows[] = {
        {"a key in the first wave", false,
         [](::test::InputDriver& input) { input.Post(engine::KeyEvent{.key = KeyCode::Space, .bDown = true}); }},
        {"a click in the first wave", false,
         [](::test::InputDriver& input) {
             input.Post(engine::MouseButtonEvent{.position = {5, 5}, .bDown = true});
         }},
        {"a key in the deal", true,
         [](::test::InputDriver& input) { input.Post(engine::KeyEvent{.key = KeyCode::Space, .bDown = true}); }},
        {"a touch in the deal", true,
         [](::test::InputDriver& input) {
             input.Post(engine::TouchEvent{.finger = 1, .phase = engine::TouchPhase::Began, .position = {5, 5}});
         }},
    };
    const auto reached = [&](const Row& row) {
        return AreMovesUnderWay() && (!row.bInTheDeal || GetManager().IsAnimationToDestination(
                                                             KestrovanAnimationManager::k_animLocationPlayerHand));
    };
    StartBotGame();
    ASSERT_TRUE(StepToFirstChoice());
    ASSERT_FALSE(AreMovesUnderWay());
    const auto played = ReadPieces(m_engine.GetScenes().GetActiveScene());
    ASSERT_FALSE(played.empty());
    EXPECT_FALSE(m_game->IsSetupUnderWay());

    for (const Row& row : rows) {
        StartBotGame();
        ASSERT_TRUE(m_engine.StepUntil([&] { return reached(row); }, k_frameLimit)) << row.what;
        EXPECT_TRUE(m_game->IsSetupUnderWay()) << row.what;
        row.press(m_engine);
        m_engine.Step();
        // At once: the moves under way are over in the frame of the press, and the rest come without moving.
        EXPECT_FALSE(AreMovesUnderWay()) << row.what;
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                EXPECT_FALSE(AreMovesUnderWay()) << row.what;
                return GetOptions().GetOptionCount() > 0;
            },
            10))
            << row.what;
        EXPECT_EQ(ReadPieces(m_engine.GetScenes().GetActiveScene()), played) << row.what;
        EXPECT_FALSE(m_game->IsSetupUnderWay()) << row.what;
        EXPECT_FALSE(GetManager().IsPlacingAtOnce()) << row.what;
    }
}

TEST_F(KestrovanGameSetupTest, APressOutsideTheSetUpsMovesChangesNothing) {
    StartBotGame();
    // Behind the loading screen's last frames and before the first move, there is nothing to skip.
    ASSERT_FALSE(AreMovesUnderWay());
    m_engine.TapKey(KeyCode::Space);
    EXPECT_FALSE(m_game->IsSkippingSetup());
    ASSERT_TRUE(m_engine.StepUntil([&] { return AreMovesUnderWay(); }, k_frameLimit));
    EXPECT_GT(GetManager().GetRunningCount(), 0u) << "the set-up plays when nobody presses";

    ASSERT_TRUE(StepToFirstChoice());
    ASSERT_FALSE(m_game->IsSetupUnderWay());
    m_engine.TapKey(KeyCode::Space);
    m_engine.Click({5, 5});
    EXPECT_FALSE(m_game->IsSkippingSetup());
    EXPECT_FALSE(m_game->IsSetupUnderWay());
    EXPECT_FALSE(GetManager().IsPlacingAtOnce());
    EXPECT_FALSE(GetManager().IsSetupPace());
}

TEST_F(KestrovanGameSetupTest, TheSetUpPlaysAtTheFastestSpeedAndEndsWithinASecondAndAHalf) {
    // The slowest setting, at which the set-up took three and a half seconds.
    m_engine.GetServices().Get<engine::SettingsStore>().SetInt(KestrovanAnimationManager::k_speedSetting, 0);
    StartBotGame();
    ASSERT_TRUE(m_game->IsSetupUnderWay());
    EXPECT_EQ(GetManager().GetPlayingSpeed(), KestrovanAnimationManager::k_fastestSpeed);
    constexpr int k_setupFrames = static_cast<int>(1.5 / ::test::TestEngine::k_frameSeconds);
    ASSERT_TRUE(m_engine.StepUntil([&] { return !m_game->IsSetupUnderWay(); }, k_setupFrames));
    EXPECT_EQ(GetTurn(), 1);
    EXPECT_FALSE(AreMovesUnderWay());
    // The first turn's moves take the player's setting again.
    EXPECT_EQ(GetManager().GetPlayingSpeed(), 0);
    EXPECT_FALSE(GetManager().IsSetupPace());
}

} // namespace
} // namespace kestrovan
