#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/animation/AnimationManager.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using kestrovan::AnimateObject;
using kestrovan::AnimationLayer;
using kestrovan::AnimationLocator;
using kestrovan::AnimationManager;

constexpr Microseconds k_frameTime = 16'667;
/// Slow enough that no object arrives while it is measured, so every frame does the same work.
constexpr float k_crawlRate = 0.001f;

// Counting the instructions of one frame under callgrind finds this function by name.
[[gnu::noinline]] void RunMeasuredFrame(Engine& engine) {
    engine.RunFrame(k_frameTime);
}

/// A board: a manager with its default layer and a registry of locators.
class Board : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State&) override {
        InstallUi(m_engine.emplace());
        m_board = &m_engine->GetScenes().GetActiveScene().CreateObject("board");
        m_manager = &m_board->CreateChild("manager").AddComponent<AnimationManager>();
        m_manager->SetDefaultAnimationLayer(&m_board->CreateChild("layer").AddComponent<AnimationLayer>());
    }

    void TearDown(benchmark::State&) override { m_engine.reset(); }

    AnimationLocator& AddLocator(SceneObject& parent, std::int32_t kind, std::int32_t id, Vector3 position) {
        SceneObject& object = parent.CreateChild("locator " + std::to_string(kind) + "/" + std::to_string(id));
        object.GetTransform().SetLocalPosition(position);
        auto& locator = object.AddComponent<AnimationLocator>();
        m_manager->SetAnimationLocator(kind, id, &locator);
        return locator;
    }

    AnimateObject& AddObject(SceneObject& parent, std::string name) {
        auto& object = parent.CreateChild(std::move(name)).AddComponent<AnimateObject>();
        object.SetAnimationManager(m_manager);
        return object;
    }

    /// A move that turns, scales and climbs on the way, at a crawl.
    void StartCrawl(AnimateObject& object, std::int32_t destination, std::int32_t id) {
        object.SetAnimateMovementRateXY(k_crawlRate);
        object.SetAnimateMovementRateZ(k_crawlRate);
        m_manager->StartAnimation(&object, 0, 0, destination, id, 0, {0, 0, 180}, 0, 0, false);
        object.SetTargetScale(2);
    }

    void Measure(benchmark::State& state, int objects) {
        m_engine->RunFrame(k_frameTime);
        for (auto _ : state)
            RunMeasuredFrame(*m_engine);
        state.counters["per object"] =
            benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }

    std::optional<Engine> m_engine;
    SceneObject* m_board = nullptr;
    AnimationManager* m_manager = nullptr;
};

// 200 objects on their way while 500 locators wait in the registry.
BENCHMARK_F(Board, InFlight)(benchmark::State& state) {
    constexpr int k_objects = 200;
    constexpr int k_idleLocators = 500;
    for (int i = 0; i < k_idleLocators; ++i)
        AddLocator(*m_board, i % AnimationManager::k_LocationKindCount, 100 + i, {float(i), 0, 0});
    AddLocator(*m_board, 1, 0, {1000, 500, 50}).SetAnimationHeight(10);
    for (int i = 0; i < k_objects; ++i)
        StartCrawl(AddObject(*m_board, "card " + std::to_string(i)), 1, 0);
    Measure(state, k_objects);
}

// 60 objects head for slots in six rows, whose gaps open a little in every frame.
BENCHMARK_F(Board, PlaceholdersInLayoutGroups)(benchmark::State& state) {
    constexpr int k_rows = 6;
    constexpr int k_objectsPerRow = 10;
    for (int row = 0; row < k_rows; ++row) {
        SceneObject& hand = m_board->CreateChild("hand " + std::to_string(row));
        RectTransform::Of(hand).Place({0, 0}, {0, 160.0f * float(row)}, {1200, 150});
        hand.AddComponent<LinearLayoutGroup>();
        AnimationLocator& locator = hand.AddComponent<AnimationLocator>();
        locator.SetAdjustPlaceholderLayoutWidth(true);
        m_manager->SetAnimationLocator(2, row, &locator);
    }
    std::vector<AnimateObject*> cards;
    for (int i = 0; i < k_rows * k_objectsPerRow; ++i) {
        AnimateObject& card = AddObject(*m_board, "card " + std::to_string(i));
        RectTransform::Of(card.GetObject()).Place({0, 0}, {2000, 2000}, {100, 150});
        card.GetObject().AddComponent<LayoutElement>().SetPreferredSize({100, 150});
        card.SetAnimateMovementRateXY(k_crawlRate);
        m_manager->StartAnimation(&card, 0, 0, 2, i % k_rows, 0, {}, 0, 0, false);
        cards.push_back(&card);
    }
    // Once the slots are laid out, each card waits just above its own, near enough for the slot to be part open.
    m_engine->RunFrame(k_frameTime);
    for (AnimateObject* card : cards)
        card->GetTransform().SetPosition(card->GetPlaceholder(false)->GetTransform().GetPosition() +
                                         Vector3{0, 100, 0});
    Measure(state, k_rows * k_objectsPerRow);
}

// Idle animated objects are not ticked at all: the frame costs the same with none as with 2,000.
BENCHMARK_DEFINE_F(Board, NothingInFlight)(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    SceneObject& tray = m_engine->GetScenes().GetActiveScene().CreateObject("tray");
    for (int i = 0; i < objects; ++i)
        AddObject(tray, "token " + std::to_string(i));
    m_engine->RunFrame(k_frameTime);
    for (auto _ : state)
        RunMeasuredFrame(*m_engine);
}
// The iterations are fixed so that the instruction counts of the two sizes can be compared.
BENCHMARK_REGISTER_F(Board, NothingInFlight)->Arg(0)->Arg(2000)->Iterations(100'000);

} // namespace
