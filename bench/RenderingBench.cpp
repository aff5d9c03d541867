#include "bench/support/BenchmarkRun.h"
#include "bench/support/WidgetScreen.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/backend/sdl/render/DrawListRenderer.h"
#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace engine;
using bench::CardArt;

constexpr Microseconds k_frameTime = 16'667;
constexpr int k_width = 1920;
constexpr int k_height = 1080;

void CollectImages(SceneObject& object, std::vector<Image*>& images) {
    if (Image* image = object.GetComponent<Image>())
        images.push_back(image);
    for (int i = 0; i < object.GetChildCount(); ++i)
        CollectImages(*object.GetChild(i), images);
}

/// The widget screen in a headless engine, drawn in the software renderer.
class ScreenInSoftware {
public:
    explicit ScreenInSoftware(CardArt art = CardArt::Rounded) {
        m_engine.GetServices().Emplace<Folders>(Folders{.assets = m_folder.GetPath()});
        m_engine.GetServices().Emplace<SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        InstallUi(m_engine);
        m_installed = InstallHeadlessBackend(m_engine, {});
        if (m_installed)
            m_screen = &m_engine.GetScenes().GetActiveScene().AddObject(bench::BuildWidgetScreen(m_engine, art));
    }

    const Result<>& GetInstalled() const { return m_installed; }
    Engine& GetEngine() { return m_engine; }
    /// One of the cards in the middle of the screen.
    Image& GetCard() { return *m_screen->GetChild(25)->GetChild(5)->GetChild(1)->GetChild(1)->GetComponent<Image>(); }
    std::vector<Image*> GetCards() {
        std::vector<Image*> cards;
        CollectImages(*m_screen, cards);
        return cards;
    }

private:
    test::TemporaryFolder m_folder;
    Engine m_engine;
    Result<> m_installed;
    SceneObject* m_screen = nullptr;
};

/// Reports the spread of the repetitions beside their mean.
void WithSpread(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& times) { return std::ranges::min(times); })
        ->ComputeStatistics("max", [](const std::vector<double>& times) { return std::ranges::max(times); });
}

/// Whole headless frames at full HD in which everything is drawn again, as when the screen scrolls; the target is
/// under 8 ms whatever the art. This program does nothing else, so under `/usr/bin/time -f %M` it also gives the peak
/// memory of a process that shows the screen; the target is under 80 MB. `tint` colours every card, as a lit or
/// faded hand is.
void WidgetScreenInSoftware(benchmark::State& state, CardArt art, Color tint = Color::White()) {
    ScreenInSoftware screen(art);
    if (!screen.GetInstalled())
        return state.SkipWithError(screen.GetInstalled().GetError().message.c_str());
    Engine& engine = screen.GetEngine();
    engine.RunFrame(k_frameTime);
    // A backend draws again only what has changed, so each frame changes the colour of every card, by less than the
    // renderer shows.
    const std::vector<Image*> cards = screen.GetCards();
    bool bTinted = false;
    for (auto _ : state) {
        bTinted = !bTinted;
        for (Image* card : cards)
            card->SetColor(bTinted ? Color{tint.r * 0.9999f, tint.g, tint.b, tint.a} : tint);
        engine.RunFrame(k_frameTime);
    }
}
BENCHMARK_CAPTURE(WidgetScreenInSoftware, RoundedCards, CardArt::Rounded)->Apply(WithSpread)->Repetitions(10);
BENCHMARK_CAPTURE(WidgetScreenInSoftware, OpaqueCards, CardArt::Opaque)->Apply(WithSpread)->Repetitions(5);
BENCHMARK_CAPTURE(WidgetScreenInSoftware, TranslucentCards, CardArt::Translucent)->Apply(WithSpread)->Repetitions(5);
BENCHMARK_CAPTURE(WidgetScreenInSoftware, TintedTranslucentCards, CardArt::Translucent, Color{1, 0.9f, 0.6f})
    ->Apply(WithSpread)
    ->Repetitions(5);

/// The widget screen's draw list drawn whole into pixels of our own, whose rows start the first argument's number of
/// bytes past a 64-byte boundary and lie the second's more than 1920 pixels apart, as a window's surface may.
void WidgetScreenDrawnAtAlignment(benchmark::State& state) {
    ScreenInSoftware screen;
    if (!screen.GetInstalled())
        return state.SkipWithError(screen.GetInstalled().GetError().message.c_str());
    Engine& engine = screen.GetEngine();
    engine.RunFrame(k_frameTime);
    const auto offset = static_cast<std::size_t>(state.range(0));
    const int pitch = k_width * static_cast<int>(sizeof(std::uint32_t)) + static_cast<int>(state.range(1));
    constexpr std::size_t k_boundary = 64;
    std::vector<std::byte> memory(static_cast<std::size_t>(pitch) * k_height + k_boundary + offset);
    const auto start = reinterpret_cast<std::uintptr_t>(memory.data());
    std::byte* pixels = memory.data() + (k_boundary - start % k_boundary) % k_boundary + offset;
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, k_width, k_height, 32, pitch, SDL_PIXELFORMAT_RGB888));
    const SdlPointer<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    const auto font = TrueTypeFont::Open(engine.GetLog());
    if (!renderer || !font)
        return state.SkipWithError("The pixels cannot be drawn into.");
    DrawListRenderer drawing(*renderer, **font, engine.GetLog(), surface.get());
    const DrawList& list = engine.GetServices().Get<DrawList>();
    for (auto _ : state) {
        drawing.Render(list, {k_width, k_height});
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(WidgetScreenDrawnAtAlignment)
    ->ArgsProduct({{0, 4, 12, 28, 60}, {0, 4, 68}})
    ->Apply(WithSpread)
    ->Repetitions(3);

/// Frames in which one card changes its colour, and the rest of the screen stays; the target is under 1 ms.
void WidgetScreenInSoftwareWithOneChangedCard(benchmark::State& state) {
    ScreenInSoftware screen;
    if (!screen.GetInstalled())
        return state.SkipWithError(screen.GetInstalled().GetError().message.c_str());
    Engine& engine = screen.GetEngine();
    engine.RunFrame(k_frameTime);
    Image& card = screen.GetCard();
    bool bLit = false;
    for (auto _ : state) {
        bLit = !bLit;
        card.SetColor(bLit ? Color{1, 1, 0.5f} : Color::White());
        engine.RunFrame(k_frameTime);
    }
}
BENCHMARK(WidgetScreenInSoftwareWithOneChangedCard)->Apply(WithSpread)->Repetitions(10);

constexpr bench::Goal k_goals[] = {
    {.description = "a full redraw of the widget screen, cards with rounded corners",
     .measured = "WidgetScreenInSoftware/RoundedCards",
     .maxMilliseconds = 8},
    {.description = "a full redraw of the widget screen, opaque cards",
     .measured = "WidgetScreenInSoftware/OpaqueCards",
     .maxMilliseconds = 8},
    {.description = "a full redraw of the widget screen, cards translucent all over",
     .measured = "WidgetScreenInSoftware/TranslucentCards",
     .maxMilliseconds = 8},
    {.description = "a frame of the widget screen in which one card changed",
     .measured = "WidgetScreenInSoftwareWithOneChangedCard",
     .maxMilliseconds = 1},
};

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, k_goals);
}
