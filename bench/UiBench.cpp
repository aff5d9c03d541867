#include "bench/support/WidgetScreen.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr Microseconds k_frameTime = 16'667;

void CollectGroups(SceneObject& object, std::vector<SceneObject*>& groups) {
    if (object.GetComponent<LayoutGroup>())
        groups.push_back(&object);
    for (int i = 0; i < object.GetChildCount(); ++i)
        CollectGroups(*object.GetChild(i), groups);
}

/// Measures whole frames of the widget screen: the hit test, the layout and the draw list.
class WidgetScreen : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State&) override {
        InstallUi(m_engine.emplace());
        m_groups.clear();
        CollectGroups(m_engine->GetScenes().GetActiveScene().AddObject(bench::BuildWidgetScreen(*m_engine)), m_groups);
        // The mouse rests where it hits nothing, which is the longest search.
        GetInput().Post(MouseMoveEvent{{-1, -1}});
        m_engine->RunFrame(k_frameTime);
    }

    void Measure(benchmark::State& state, auto changeScreen) {
        for (auto _ : state) {
            changeScreen();
            m_engine->RunFrame(k_frameTime);
        }
        state.counters["commands"] = static_cast<double>(m_engine->GetServices().Get<DrawList>().GetCommands().size());
    }

    Input& GetInput() { return m_engine->GetServices().Get<Input>(); }

    std::optional<Engine> m_engine;
    std::vector<SceneObject*> m_groups;
};

BENCHMARK_F(WidgetScreen, NothingChanges)(benchmark::State& state) {
    Measure(state, [] {});
}

BENCHMARK_F(WidgetScreen, EveryGroupIsDirty)(benchmark::State& state) {
    Measure(state, [this] {
        for (SceneObject* group : m_groups)
            LayoutSystem::MarkDirty(*group);
    });
}

// The screen is too narrow in every other frame, so every widget moves and changes its size, and every text is laid
// out.
BENCHMARK_F(WidgetScreen, EveryWidgetIsResized)(benchmark::State& state) {
    Measure(state, [this, bNarrow = false]() mutable {
        bNarrow = !bNarrow;
        GetInput().SetScreenSize(Input::k_defaultScreenSize * (bNarrow ? 0.9f : 1.0f));
    });
}

} // namespace
