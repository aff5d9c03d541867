#pragma once

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/operations/OperationsOverlayJihadist.h"
#include "decisions/operations/OperationsOverlayJihadistBuilder.h"
#include "decisions/operations/OperationsOverlayUS.h"
#include "decisions/operations/OperationsOverlayUSBuilder.h"
#include "engine/backend/Backend.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/input/KeybindManager.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "library/startup/LibraryLifetime.h"
#include "shell/LoadLevelSplashScreen.h"
#include "tests/board/support/CountryRecords.h"
#include "tests/board/support/InGameSceneFixture.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {

/// The token types that a locator shows, such as 302 for a governance of 2.
inline std::vector<int> TokensIn(const engine::Handle<KestrovanAnimationLocator>& locator) {
    std::vector<int> types;
    // A missing locator gives an empty list, the same result as a locator without active tokens.
    if (!locator)
        return types;
    // Looks at direct children only and at each child's own active flag, so tokens are still
    // listed when a parent of the locator is hidden.
    for (const auto& child : locator->GetObject().GetChildren()) {
        if (const auto* token = child->GetComponent<KestrovanToken>(); token && child->IsActiveSelf())
            types.push_back(token->GetTokenType());
    }
    return types;
}

inline std::string TextOf(const engine::Handle<engine::RichLabel>& label) {
    // The placeholder differs from an empty text, so a comparison fails readably when the label is
    // missing instead of dereferencing null.
    return label ? label->GetText() : "<missing>";
}

inline bool Shown(const engine::Handle<engine::SceneObject>& object) {
    // Takes the parents into account: an object that is active itself but sits under an inactive
    // parent is not shown. A null handle counts as not shown.
    return object && object->IsActiveInHierarchy();
}

inline bool Shown(const engine::Handle<engine::Button>& button) {
    return button && button->GetObject().IsActiveInHierarchy();
}

/// What a row paints that a player must tell apart: each text where its glyphs are, each counter and die, each
/// button; by path.
struct Painted {
    std::string name;
    // In screen coordinates, so that parts from different parents can be compared.
    engine::Rect bounds;
};

// Walks the tree depth first and skips inactive subtrees. Buttons and locators end the descent,
// since their contents belong to a part that is already recorded.
inline void CollectPainted(engine::SceneObject& object, std::vector<Painted>& painted) {
    if (!object.IsActiveInHierarchy())
        return;
    // The local rectangle is in the part's own space; the transform and the canvas projection
    // bring it to the screen.
    const auto add = [&](engine::SceneObject& part, const engine::Rect& local) {
        const engine::Rect bounds =
            engine::Canvas::GetProjectionOf(part).GetScreenBounds(local, part.GetTransform().GetLocalToWorld());
        painted.push_back({part.GetPath(), bounds});
    };
    // A button counts as one part with its whole rectangle. Descending further would report its
    // caption as overlapping the button itself.
    if (object.GetComponent<engine::Button>()) {
        add(object, engine::RectTransform::Of(object).GetRect());
        return;
    }
    // Each active child of a locator is one part, and whatever is nested inside that child is not
    // collected separately.
    if (object.GetComponent<KestrovanAnimationLocator>()) {
        for (const auto& child : object.GetChildren())
            if (child->IsActiveSelf())
                add(*child, engine::RectTransform::Of(*child).GetRect());
        return;
    }
    // Uses the glyph bounds and not the label's rectangle, so spare room around a text does not
    // count as an overlap. There is no return here: children of a label are still visited.
    if (auto* label = object.GetComponent<engine::Label>(); label && !label->GetText().empty())
        add(object, label->GetLayout().GetGlyphs().bounds);
    for (const auto& child : object.GetChildren())
        CollectPainted(*child, painted);
}

/// Each pair of painted parts of the row that overlap by more than the rounding of a pixel.
inline std::vector<std::string> FindOverlaps(engine::SceneObject& row) {
    std::vector<Painted> painted;
    CollectPainted(row, painted);
    std::vector<std::string> overlaps;
    for (std::size_t first = 0; first < painted.size(); ++first) {
        // Starting after the first part visits each pair once and never compares a part with
        // itself.
        for (std::size_t second = first + 1; second < painted.size(); ++second) {
            const engine::Rect overlap = painted[first].bounds.Intersection(painted[second].bounds);
            // Both sides must exceed one pixel: an overlap of 40 by 0.5 is ignored, one of 3 by 2
            // is reported.
            if (overlap.width > 1 && overlap.height > 1)
                overlaps.push_back(painted[first].name + " over " + painted[second].name);
        }
    }
    return overlaps;
}

/// Face-down (D) or face-up (U) and glowing (*) for each plot token of row 0.
inline std::string DescribePlots(const OperationsOverlayJihadist& overlay) {
    // A face-down glowing token followed by a face-up one without glow gives "D*U". Empty handles
    // and objects without a token component add nothing, so the text does not reveal which slot
    // was empty.
    std::string text;
    for (const auto& plot : overlay.GetPlotDisplayTokens()) {
        const auto* token = plot ? plot->GetComponent<KestrovanToken>() : nullptr;
        if (!token)
            continue;
        text += token->IsTokenFacedown() ? "D" : "U";
        const engine::SceneObject* glow = plot->FindChild("Glow");
        text += glow && glow->IsActiveSelf() ? "*" : "";
    }
    return text;
}

/// Frames at 60 a second within which a finished operation releases the pump at the longest delay.
inline constexpr int k_releaseFrames = 5 * 60 + 10;

/// The in-game scene with the real board and the local side's operations overlay, over a scripted stand-in whose
/// answers describe a small world, on a headless screen of the given size.
class OverlayFixture : protected ::test::CountryRecords {
public:
    static constexpr std::int32_t k_jihadist = k_firstOfflinePlayerID;
    static constexpr std::int32_t k_us = k_secondOfflinePlayerID;
    // Instance ids of countries. They are unrelated to the token types that TokensIn returns,
    // where 302 stands for a governance and not for Iraq.
    static constexpr std::int32_t k_unitedStates = 301;
    static constexpr std::int32_t k_iraq = 302;
    static constexpr std::int32_t k_saudiArabia = 303;
    static constexpr std::int32_t k_france = 304;
    static constexpr std::int32_t k_germany = 305;
    static constexpr std::int32_t k_spain = 306;
    static constexpr std::int16_t k_cell = 401;
    static constexpr const char* k_assets = KESTROVAN_SOURCE_DIR "/assets";

    /// With a screen size, the headless backend draws every frame, for screenshots; without one nothing is drawn,
    /// which is much faster.
    explicit OverlayFixture(std::optional<engine::Vector2> screen = {}, EPlayer side = EPlayer::JIHADIST)
        : m_side(side) {
        // Data and settings live in the temporary folder, while assets are read from the source
        // tree.
        m_engine.GetServices().Emplace<engine::Folders>(
            engine::Folders{.data = m_folder / "data", .config = m_folder.GetPath(), .assets = k_assets});
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        // The backend brings the device and the packaged resources.
        if (screen && engine::InstallHeadlessBackend(m_engine, {})) {
            m_engine.GetServices().Get<engine::Screen>().SetMode(
                {static_cast<int>(screen->x), static_cast<int>(screen->y)});
        } else {
            // This branch also runs when a screen was requested but the headless backend did not
            // install, so resources and device exist either way.
            m_engine.GetServices().Emplace<engine::Resources>(m_engine, std::filesystem::path(k_assets));
            m_engine.GetServices().Emplace<engine::Device>(m_engine, "1.0",
                                                           [](const std::string&) { return engine::Result<>(); });
        }
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        m_engine.GetServices().Get<LibraryLifetime>().Initialize(m_folder / "Lua");
        const bool bJihadist = side == EPlayer::JIHADIST;
        // The local and opponent answers mirror each other: for the jihadist side they are
        // k_jihadist and k_us, for the other side the reverse.
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, bJihadist ? k_jihadist : k_us);
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, side);
        m_standIn.SetAnswer(EntryPoint::GetLocalOpponentPlayerIndex, bJihadist ? k_us : k_jihadist);
        SetCountries(
            {Country(k_unitedStates, "United States", Religion::NonMuslim, Governance::Good),
             Country(k_iraq, "Iraq", Religion::Muslim1, Governance::Poor, Alignment::Neutral),
             Country(k_saudiArabia, "Saudi Arabia", Religion::Muslim2, Governance::None),
             Country(k_france, "France", Religion::NonMuslim, Governance::Good, Alignment::None, Posture::Soft, true),
             Country(k_germany, "Germany", Religion::NonMuslim, Governance::Good, Alignment::None, Posture::Hard, true),
             Country(k_spain, "Spain", Religion::NonMuslim, Governance::Good, Alignment::None, Posture::Soft, true)});
        SetToken(k_cell, TokenType::Cell, k_iraq);
        engine::SceneManager& scenes = m_engine.GetScenes();
        scenes.Register("Startup", LoadLevelSplashScreen::Build);
        scenes.Register("Startup", KeybindManager::Build);
        scenes.Register(InGameSceneName(), BuildBoardAndPauseScreen);
        // Only the builder for the chosen side is registered, which is why OpenGame checks just
        // that side's overlay pointer.
        scenes.Register(InGameSceneName(),
                        bJihadist ? OperationsOverlayJihadistBuilder::Build : OperationsOverlayUSBuilder::Build);
        // The splash screen is built by this scene, and OpenGame dereferences its instance, so
        // Startup has to load first.
        scenes.Load("Startup");
        m_engine.Step();
    }

    void SetCountries(const std::vector<GameData::CountryData>& countries) { AnswerCountries(m_standIn, countries); }

    /// The library answers with the token, which is given back for the lists that name it.
    GameData::TokenData SetToken(std::int16_t id, TokenType type, std::int16_t country) {
        // The owner is always the jihadist player and the token is always face-down; only id, type
        // and country vary. The answer is keyed by id, so tokens that exist together need
        // different ids.
        const GameData::TokenData token{.token_instance_id = id,
                                        .token_owner_instance_id = static_cast<std::int16_t>(k_jihadist),
                                        .token_type = type,
                                        .token_facedown = 1,
                                        .assigned_country_instance_id = country};
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, token, InstanceType::Token, id);
        return token;
    }

    /// Starts a scripted game and loads the in-game scene until its loading is complete.
    void OpenGame() {
        const bool bJihadist = m_side == EPlayer::JIHADIST;
        const std::array<AppPlayerData, 2> players{{
            {.id = k_jihadist, .playerType = bJihadist ? PlayerType::Human : PlayerType::Bot, .name = "Ann"},
            {.id = k_us, .playerType = bJihadist ? PlayerType::Bot : PlayerType::Human, .name = "Bob"},
        }};
        m_game = LoadGame(m_engine, players);
        // A failed ASSERT leaves only this method, not the calling test, which goes on with
        // whatever pointers were set so far.
        ASSERT_TRUE(m_game);
        m_overlay = static_cast<OperationsOverlayJihadist*>(m_game->GetOperationsOverlayJihadist().Get());
        m_us = static_cast<OperationsOverlayUS*>(m_game->GetOperationsOverlayUS().Get());
        ASSERT_TRUE(bJihadist ? m_overlay != nullptr : m_us != nullptr);
        const LoadLevelSplashScreen& loading = *LoadLevelSplashScreen::instance(m_engine);
        ASSERT_TRUE(m_engine.StepUntil([&] { return loading.m_bLoadSequenceComplete; }, 20));
        // Drops the calls made while loading, so that the first TakeChoices reports only what the
        // test caused.
        m_standIn.TakeCalls();
    }

    OperationsOverlayControls& Controls() {
        // Valid only after OpenGame; before that both overlay pointers are null.
        return m_side == EPlayer::JIHADIST ? m_overlay->GetControls() : m_us->GetControls();
    }
    std::string Title() {
        const auto& title = Controls().m_TextOperationType;
        return title ? title->GetKeyText() : "";
    }
    bool IsBlockingGameUpdate() const {
        return m_side == EPlayer::JIHADIST ? m_overlay->IsBlockingGameUpdate() : m_us->IsBlockingGameUpdate();
    }
    KestrovanLib& GetLibrary() { return m_engine.GetServices().Get<KestrovanLib>(); }
    engine::SettingsStore& GetSettings() { return m_engine.GetServices().Get<engine::SettingsStore>(); }

    /// Plays a batch at the library's next update, and steps until it was delivered and one frame more.
    void Deliver(std::vector<std::byte> events, std::optional<standin::OptionList> options = {},
                 bool bUncommitted = false, int frameLimit = 100) {
        // Empties the log so that an earlier update is not mistaken for the one that delivers this
        // batch. Choices not yet collected are lost here, so call TakeChoices before Deliver.
        TakeUpdates();
        m_standIn.OnUpdate(
            {.events = std::move(events), .options = std::move(options), .bUncommittedMove = bUncommitted});
        // An overlay that holds the pump delays the next update. The default limit of 100 frames
        // is shorter than k_releaseFrames, which is 310, so a delivery after a long finish needs a
        // higher limit or StepUntilReleased first.
        int updates = 0;
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                updates += TakeUpdates();
                return updates > 0;
            },
            frameLimit))
            << "the pump stays held by " << GetPumpGateName(m_game->GetPumpGate());
        m_engine.Step(2);
    }

    /// The same, for the batch that follows a commit.
    void OnCommit(std::vector<std::byte> events, std::optional<standin::OptionList> options = {}) {
        // Only scripts the answer: unlike Deliver it steps no frames and leaves the call log
        // alone.
        m_standIn.OnCommit({.events = std::move(events), .options = std::move(options)});
    }

    /// The calls since the last time, less the pumps.
    std::vector<std::string> TakeChoices() {
        std::vector<std::string> choices;
        // Reading empties the whole log, including the update calls that are filtered out here.
        // The kept entries retain their arguments and their order.
        for (std::string& call : m_standIn.TakeCalls()) {
            if (call.starts_with("SelectGameOption") || call.starts_with("CommitTemporaryMoveBuffer") ||
                call.starts_with("RevertTemporaryMoveBuffer"))
                choices.push_back(std::move(call));
        }
        return choices;
    }

    /// Steps until the pump runs again, within the frames.
    bool StepUntilReleased(int frameLimit) {
        // Returns false when the frames run out, leaving it to the caller to assert.
        return m_engine.StepUntil([&] { return !IsBlockingGameUpdate(); }, frameLimit);
    }
    /// Steps until the operation's finish shows Dismiss.
    void StepUntilFinished() {
        ASSERT_TRUE(m_engine.StepUntil([&] { return Shown(Controls().m_ButtonDismiss); }, 20))
            << "held by " << GetPumpGateName(m_game->GetPumpGate());
    }
    /// Clicks a shown control through the pointer system, as the player would.
    void Press(const engine::Handle<engine::SceneObject>& control) {
        // Also stops a null handle before it is dereferenced below.
        ASSERT_TRUE(Shown(control)) << "the control must show to be pressed";
        m_engine.Click(*control);
    }

    int TakeUpdates() {
        int count = 0;
        // The opening parenthesis in the prefix keeps functions with a longer name from being
        // counted. Each match adds one.
        for (const std::string& call : m_standIn.TakeCalls())
            count += call.starts_with("UpdateGame(");
        return count;
    }

    test::TemporaryFolder m_folder;
    test::StandIn m_standIn;
    test::UiTestEngine m_engine;
    EPlayer m_side;
    // Borrowed pointers into the loaded scene, null until OpenGame sets them.
    KestrovanGame* m_game = nullptr;
    OperationsOverlayJihadist* m_overlay = nullptr;
    OperationsOverlayUS* m_us = nullptr;
};

/// A record of the operations display.
inline GameEvent::OperationsDisplay Step(SelectionHint operation, OperationStep step,
                                         GameEvent::OperationsDisplay fields = {}) {
    // These three fields overwrite whatever the caller passed; the others are kept. The player is
    // the jihadist one even in a fixture for the US side.
    fields.operations_player_index = OverlayFixture::k_jihadist;
    fields.operations_type = static_cast<std::int32_t>(operation);
    fields.operations_event = OperationsEvent::Make(step, true);
    return fields;
}

} // namespace kestrovan
