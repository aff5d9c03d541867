#include "bench/support/BenchmarkRun.h"
#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/layout/BoardLayout.h"
#include "board/map/WorldMap.h"
#include "board/map/WorldMapGraphic.h"
#include "board/mapview/TransformMap.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "library/GameEventFeedback.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/startup/LibraryLifetime.h"
#include "shell/LoadLevelSplashScreen.h"
#include "shell/ScreenId.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <stdexcept>

namespace {

using namespace kestrovan;

constexpr engine::Microseconds k_frameTime = 16'667;
constexpr std::int32_t k_firstCountry = 301;
constexpr std::int32_t k_firstToken = 401;
constexpr std::int32_t k_firstCard = 101;

/// The in-game scene with the whole board: every country of the layout, 200 tokens and 60 cards, as the scripted
/// stand-in describes them.
class FullBoard {
public:
    /// With `bRendered`, each frame is drawn at full HD in the software renderer of a headless run.
    explicit FullBoard(bool bRendered = false) {
        engine::Services& services = m_engine.GetServices();
        engine::InstallUi(m_engine);
        services.Emplace<engine::Folders>(engine::Folders{.data = m_folder.GetPath(), .assets = KESTROVAN_ASSETS});
        services.Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        if (!bRendered) {
            services.Emplace<engine::Device>(m_engine, "1.0", [](const std::string&) { return engine::Result<>(); });
            services.Emplace<engine::Resources>(m_engine, KESTROVAN_ASSETS);
        } else if (const engine::Result<> installed = engine::InstallHeadlessBackend(m_engine, {}); !installed)
            throw std::runtime_error(installed.GetError().message);
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        services.Get<LibraryLifetime>().Initialize(m_folder / "Lua");
        DescribeWorld();

        engine::SceneManager& scenes = m_engine.GetScenes();
        scenes.Register("Startup", LoadLevelSplashScreen::Build);
        scenes.Register(std::string(ToSceneName(ScreenId::InGameAlt)), InGameScene::Build);
        scenes.Load("Startup");
        m_engine.RunFrame(k_frameTime);
        const std::array<AppPlayerData, 2> players{{{.id = k_firstOfflinePlayerID, .name = "Ann"},
                                                    {.id = k_secondOfflinePlayerID, .playerType = PlayerType::AI}}};
        services.Get<KestrovanLib>().StartGame({.scenario = 1}, players, 1);
        LoadLevelSplashScreen& loading = *LoadLevelSplashScreen::instance(m_engine);
        loading.BeginLoadSequence(2);
        scenes.Load(std::string(ToSceneName(ScreenId::InGameAlt)));
        m_engine.RunFrame(k_frameTime);
        loading.MarkLoadComplete(0);
        while (!loading.m_bLoadSequenceComplete)
            m_engine.RunFrame(k_frameTime);
        m_game = KestrovanGame::Find(m_engine);
    }

    engine::Engine& GetEngine() { return m_engine; }
    KestrovanGame& GetGame() { return *m_game; }
    test::StandIn& GetStandIn() { return m_standIn; }
    std::int32_t GetCountryCount() const { return m_countryCount; }

private:
    void DescribeWorld() {
        const auto layout = BoardLayout::Parse(
            engine::AsText(*engine::ReadFile(std::filesystem::path(KESTROVAN_ASSETS) / "Board/BoardLayout.txt")));
        std::vector<std::int32_t> countryIDs;
        std::int32_t token = k_firstToken;
        for (const CountryBoxPlacement& placement : layout->GetCountries()) {
            GameData::CountryData country{};
            country.country_instance_id = k_firstCountry + m_countryCount++;
            country.country_religion = m_countryCount % 2 ? Religion::Muslim1 : Religion::NonMuslim;
            country.country_governance = Governance{1 + m_countryCount % 4};
            country.country_alignment = Alignment{1 + m_countryCount % 3};
            country.country_posture = Posture{1 + m_countryCount % 2};
            country.country_name.SetText(placement.name);
            // Two markers in most countries, to make 200 tokens with the lists below.
            if (m_countryCount <= 26) {
                country.marker_token_count = 2;
                for (std::size_t m = 0; m < 2; ++m) {
                    country.marker_token_list[m] = token;
                    Token(token++, TokenType::Cadre, 0);
                }
            }
            countryIDs.push_back(country.country_instance_id);
            m_standIn.SetAnswer(EntryPoint::GetInstanceData, country, InstanceType::Country,
                                country.country_instance_id);
        }
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, countryIDs, IdList::Countries);
        const auto list = [&](TokenList kind, TokenType type, int count, bool bOnMap) {
            std::vector<GameData::TokenData> tokens;
            for (int i = 0; i < count; ++i) {
                const auto country = static_cast<std::int16_t>(bOnMap ? k_firstCountry + i % m_countryCount : 0);
                tokens.push_back(Token(token++, type, country));
            }
            m_standIn.SetAnswer(EntryPoint::GetInstanceList, tokens, kind);
        };
        list(TokenList::AvailableCells, TokenType::Cell, 15, false);
        list(TokenList::CellsInPlay, TokenType::Cell, 16, true);
        list(TokenList::AvailableTroops, TokenType::Troop, 15, false);
        list(TokenList::TroopsInPlay, TokenType::Troop, 20, true);
        list(TokenList::AvailablePlots, TokenType::Plot, 16, false);
        list(TokenList::PakistanArsenalPlots, TokenType::Plot, 16, false);
        list(TokenList::AdditionalWMDPlots, TokenType::Plot, 16, false);
        list(TokenList::EventMarkers, TokenType{10}, 34 - 2, false);
        std::vector<std::int32_t> hand;
        std::vector<std::int32_t> discard;
        for (std::int32_t i = 0; i < 60; ++i) {
            GameData::CardData card{};
            card.card_instance_id = static_cast<std::int16_t>(k_firstCard + i);
            card.card_type = 1;
            card.card_number = static_cast<std::uint16_t>(i + 1);
            card.card_name.SetText(fmt::format("Card {}", i + 1));
            card.card_template.SetText(fmt::format("Card{:03}", i % 70 + 1));
            m_standIn.SetAnswer(EntryPoint::GetInstanceData, card, InstanceType::Card, k_firstCard + i);
            (i < 16 ? hand : discard).push_back(k_firstCard + i);
        }
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, hand, IdList::Hand);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, discard, IdList::DiscardPile);
    }

    GameData::TokenData Token(std::int32_t id, TokenType type, std::int16_t country) {
        const GameData::TokenData record{.token_instance_id = static_cast<std::int16_t>(id),
                                         .token_owner_instance_id = 12,
                                         .token_type = type,
                                         .token_subtype = type == TokenType::Plot ? std::int16_t{2} : std::int16_t{0},
                                         .token_facedown = 1,
                                         .assigned_country_instance_id = country};
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, record, InstanceType::Token, id);
        ++m_tokenCount;
        return record;
    }

    test::TemporaryFolder m_folder;
    test::StandIn m_standIn;
    engine::Engine m_engine;
    KestrovanGame* m_game = nullptr;
    std::int32_t m_countryCount = 0;
    std::int32_t m_tokenCount = 0;
};

// A rebuild of the whole board from the library: every country, 200 tokens and 60 cards parked and placed again.
void FullBoardRebuild(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state)
        board.GetGame().RebuildGame();
    state.counters["countries"] = board.GetCountryCount();
}
BENCHMARK(FullBoardRebuild)->Unit(benchmark::kMillisecond);

// A frame of the board at rest: the map's shapes, the boxes and the pieces are laid out and drawn into the list.
void BoardFrameAtRest(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state)
        board.GetEngine().RunFrame(k_frameTime);
    const auto map = board.GetEngine().GetServices().Get<engine::Resources>().Load<WorldMap>(WorldMap::k_resourcePath);
    // The map is vector shapes: this is all it takes at every zoom, the closest included.
    state.counters["map_bytes"] = static_cast<double>(map->GetMemoryBytes());
    // And the triangles built of them for the zooms last shown.
    const WorldMapGraphic& graphic =
        *board.GetGame().GetRefs().m_MapRoot->GetObject().FindInChildren<WorldMapGraphic>();
    state.counters["map_mesh_bytes"] = static_cast<double>(graphic.GetMeshMemoryBytes());
}
BENCHMARK(BoardFrameAtRest)->Unit(benchmark::kMillisecond);

// The same frame drawn in the software renderer of a headless run, at full HD. A frame that changes nothing is not
// drawn, so each tints the map by less than the renderer shows, which draws the whole board again.
void BoardFrameInSoftware(benchmark::State& state) {
    FullBoard board(true);
    WorldMapGraphic& map = *board.GetGame().GetRefs().m_MapRoot->GetObject().FindInChildren<WorldMapGraphic>();
    bool bTinted = false;
    for (auto _ : state) {
        bTinted = !bTinted;
        map.SetColor(bTinted ? engine::Color{0.99999f, 1, 1} : engine::Color::White());
        board.GetEngine().RunFrame(k_frameTime);
    }
}
BENCHMARK(BoardFrameInSoftware)->Unit(benchmark::kMillisecond);

// A frame with 30 cells on their way across the map; a moved cell is sent back, so that 30 are always moving.
void BoardFrameWith30MovingPieces(benchmark::State& state) {
    FullBoard board;
    KestrovanAnimationManager& animation = *board.GetGame().GetRefs().m_AnimationManager;
    GameEventFeedback feedback;
    // The cadres of the first fifteen countries, two in each, travel seven countries on and back.
    std::vector<std::int32_t> places(30);
    for (std::int32_t i = 0; i < 30; ++i)
        places[static_cast<std::size_t>(i)] = k_firstCountry + i / 2;
    const auto sendAll = [&] {
        for (std::int32_t i = 0; i < 30; ++i) {
            std::int32_t& place = places[static_cast<std::size_t>(i)];
            const std::int32_t to = k_firstCountry + (place - k_firstCountry + 7) % board.GetCountryCount();
            animation.HandleEventAnimationToken({.token_instance_id = k_firstToken + i,
                                                 .animation_source_location = 11,
                                                 .animation_source_instance_id = static_cast<std::uint32_t>(place),
                                                 .animation_destination_location = 11,
                                                 .animation_destination_instance_id = static_cast<std::uint32_t>(to)},
                                                feedback);
            place = to;
        }
    };
    sendAll();
    for (auto _ : state) {
        if (animation.GetRunningCount() == 0)
            sendAll();
        board.GetEngine().RunFrame(k_frameTime);
    }
    state.counters["moving"] = static_cast<double>(animation.GetRunningCount());
}
BENCHMARK(BoardFrameWith30MovingPieces)->Unit(benchmark::kMillisecond);

// The option refresh over the full board with 140 options, the most the library sends: every card, country and token
// lights what the options allow, and the decision buttons and the prompt follow.
void OptionRefreshWith140Options(benchmark::State& state) {
    FullBoard board;
    std::vector<std::pair<SelectionHint, std::uint16_t>> options;
    for (std::uint16_t i = 0; i < 140; ++i) {
        switch (i % 3) {
        case 0: options.emplace_back(SelectionHint::RecruitCountry, k_firstCountry + i / 3); break;
        case 1: options.emplace_back(SelectionHint::RemoveCell, k_firstToken + i); break;
        default: options.emplace_back(SelectionHint::PickUpCard, k_firstCard + i % 60); break;
        }
    }
    standin::OptionList list;
    list.prompt = "${Key_CommitDecision}";
    for (std::size_t i = 0; i < options.size(); ++i)
        list.options.push_back({.optionIndex = static_cast<std::int32_t>(i),
                                .selectionID = options[i].second,
                                .selectionHint = options[i].first});
    board.GetStandIn().OnUpdate({.options = std::move(list)});
    board.GetEngine().RunFrame(k_frameTime);
    for (auto _ : state)
        board.GetGame().UpdateGameOptionsSelectionState(true);
}
BENCHMARK(OptionRefreshWith140Options)->Unit(benchmark::kMicrosecond);

// A frame of the full board while the player zooms the map in and out a step at a time; in software, drawn at full HD
// in the software renderer of a headless run.
void BoardFrameWhileZooming(benchmark::State& state) {
    FullBoard board(state.range(0) != 0);
    TransformMap& map = *board.GetGame().GetRefs().m_MapRoot;
    bool bIn = true;
    for (auto _ : state) {
        if (bIn)
            map.ZoomInTick();
        else
            map.ZoomOutTick();
        bIn = !bIn;
        board.GetEngine().RunFrame(k_frameTime);
    }
    const WorldMapGraphic& graphic = *map.GetObject().FindInChildren<WorldMapGraphic>();
    state.counters["map_mesh_bytes"] = static_cast<double>(graphic.GetMeshMemoryBytes());
}
BENCHMARK(BoardFrameWhileZooming)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr bench::Goal k_goals[] = {
    {.description = "a zoom step in software within half a frame of 60 Hz",
     .measured = "BoardFrameWhileZooming/software:1",
     .maxRatio = 1,
     .maxMilliseconds = 8},
};

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, k_goals);
}
