/*
 * Times engine steps over a canvas of rich labels whose text is set before each step, either to
 * the same string again or to the other of two.
 */
#include "engine/ui/widgets/RichLabel.h"
#include "tests/support/UiTestEngine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int k_labelCount = 500;
constexpr std::string_view k_texts[] = {R"(Jihad in <color=#FF7F00><link="c7">Gulf States</link></color>)",
                                        "<b>Plot</b> resolved in Iraq"};

/// One frame of a canvas of rich labels, with or without a new text in every one of them.
void LabelFrame(benchmark::State& state, bool bChangeTexts) {
    // Built before the timed loop, so creating the labels isn't measured.
    test::UiTestEngine engine;
    SceneObject& canvas = engine.CreateCanvas();
    std::vector<RichLabel*> labels;
    for (int i = 0; i < k_labelCount; ++i)
        labels.push_back(&engine.CreateRect(canvas, "Label", {0, 0, 150, 60}).AddComponent<RichLabel>());

    std::size_t turn = 0;
    for (auto _ : state) {
        // The flag adds 0 or 1: false keeps index 0, while true gives 1, 0, 1, so each label's
        // text differs from its last.
        turn += bChangeTexts;
        for (RichLabel* label : labels)
            label->SetText(k_texts[turn % std::size(k_texts)]);
        engine.Step();
    }
}

BENCHMARK_CAPTURE(LabelFrame, Unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LabelFrame, EveryTextChanged, true)->Unit(benchmark::kMicrosecond);

} // namespace
