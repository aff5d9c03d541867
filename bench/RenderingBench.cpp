#include "bench/support/WidgetScreen.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr Microseconds k_frameTime = 16'667;

void CollectImages(SceneObject& object, std::vector<Image*>& images) {
    if (Image* image = object.GetComponent<Image>())
        images.push_back(image);
    for (int i = 0; i < object.GetChildCount(); ++i)
        CollectImages(*object.GetChild(i), images);
}

/// The widget screen in a headless engine, drawn in the software renderer.
class ScreenInSoftware {
public:
    ScreenInSoftware() {
        m_engine.GetServices().Emplace<Folders>(Folders{.assets = m_folder.GetPath()});
        m_engine.GetServices().Emplace<SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        InstallUi(m_engine);
        m_installed = InstallHeadlessBackend(m_engine, {});
        if (m_installed)
            m_screen = &m_engine.GetScenes().GetActiveScene().AddObject(bench::BuildWidgetScreen(m_engine));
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

/// Whole headless frames at full HD in which everything is drawn again, as when the screen scrolls; the target is
/// under 8 ms. This program does nothing else, so under `/usr/bin/time -f %M` it also gives the peak memory of a
/// process that shows the screen; the target is under 80 MB.
void WidgetScreenInSoftware(benchmark::State& state) {
    ScreenInSoftware screen;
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
            card->SetColor(bTinted ? Color{0.9999f, 1, 1} : Color::White());
        engine.RunFrame(k_frameTime);
    }
}
BENCHMARK(WidgetScreenInSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
BENCHMARK(WidgetScreenInSoftwareWithOneChangedCard)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
