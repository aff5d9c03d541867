#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrovan {

/// Every screen that code opens by name. The navigator's operations and its start screen take the names as text,
/// which the scene data also uses, so code passes a `ScreenId` and a misspelt screen does not compile.
///
/// The first seven are the names that the navigator's callers give; the others name the rest of the front end, the
/// loading screen, the in-game scene and what it shows.
enum class ScreenId : std::uint8_t {
    TitleMenu,
    MainMenu,
    OfflineGames,
    OnlineLobby,
    Connecting,
    Login,
    JoinViewGame,
    OfflineSetup,
    Profiles,
    AvatarSelect,
    Settings,
    Language,
    KeyBindings,
    CardGallery,
    Rulebook,
    CreateAccount,
    CreateGame,
    FindGame,
    QuickMatch,
    Friends,
    PlayerProfile,
    LoadingScreen,
    InGameAlt,
    PauseScreen,
};

/// The last of the screens. One added after it takes its place here, and its name ends the table of names.
inline constexpr ScreenId k_lastScreen = ScreenId::PauseScreen;

/// The screen's name, as the scene data and the log give it.
std::string_view ToSceneName(ScreenId screen);

/// The screen of that name; none for a name that no screen has, the empty one included.
std::optional<ScreenId> ToScreenId(std::string_view sceneName);

} // namespace kestrovan
