/*
 * Translates between ScreenId values and the scene names used as text, with one table for both
 * directions. ToSceneName uses the enumeration value as an index, while ToScreenId searches the
 * names. The index is right only while the table follows the enumeration, which a compile-time
 * check enforces.
 */
#include "shell/ScreenId.h"

#include "engine/core/Check.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrovan {
namespace {

using ScreenName = std::pair<ScreenId, std::string_view>;

/// In the order of the enumeration, which the check below holds it to, so that a screen's name is found by its value.
constexpr std::array k_names{
    ScreenName{ScreenId::TitleMenu, "Title Menu"},
    ScreenName{ScreenId::MainMenu, "Main Menu"},
    ScreenName{ScreenId::OfflineGames, "Offline Games"},
    ScreenName{ScreenId::OnlineLobby, "Online Lobby"},
    ScreenName{ScreenId::Connecting, "Connecting"},
    ScreenName{ScreenId::Login, "Login"},
    ScreenName{ScreenId::JoinViewGame, "Join/View Game"},
    ScreenName{ScreenId::OfflineSetup, "Offline Setup"},
    ScreenName{ScreenId::Profiles, "Profiles"},
    ScreenName{ScreenId::AvatarSelect, "Avatar Select"},
    ScreenName{ScreenId::Settings, "Settings"},
    ScreenName{ScreenId::Language, "Language"},
    ScreenName{ScreenId::KeyBindings, "Key Bindings"},
    ScreenName{ScreenId::CardGallery, "Card Gallery"},
    ScreenName{ScreenId::Rulebook, "Rulebook"},
    ScreenName{ScreenId::CreateAccount, "Create Account"},
    ScreenName{ScreenId::CreateGame, "Create Game"},
    ScreenName{ScreenId::FindGame, "Find Game"},
    ScreenName{ScreenId::QuickMatch, "Quick Match"},
    ScreenName{ScreenId::Friends, "Friends"},
    ScreenName{ScreenId::PlayerProfile, "Player Profile"},
    ScreenName{ScreenId::LoadingScreen, "Loading Screen"},
    ScreenName{ScreenId::InGameAlt, "InGameAlt"},
    ScreenName{ScreenId::PauseScreen, "Pause Screen"},
};

// Compares each entry's value with its position: with Settings (10) and Language (11) swapped,
// entry 10 would hold 11 and the build would stop.
constexpr bool IsInEnumerationOrder() {
    for (std::size_t i = 0; i < k_names.size(); ++i) {
        if (static_cast<std::size_t>(k_names[i].first) != i)
            return false;
    }
    // The loop alone would accept a table that ends too early, so the last entry must also be
    // k_lastScreen.
    return k_names.back().first == k_lastScreen;
}
static_assert(IsInEnumerationOrder(), "Each screen has one name, in the order of ScreenId, the last one included.");

} // namespace

std::string_view ToSceneName(ScreenId screen) {
    const auto index = static_cast<std::size_t>(screen);
    // A screen added to the enumeration without moving k_lastScreen passes the compile-time check
    // and is caught here: its value would be 24, and the table has entries 0 to 23.
    engine::Check(index < k_names.size(), "A screen has no name: give it one in k_names in shell/ScreenId.cpp.");
    return k_names[index].second;
}

std::optional<ScreenId> ToScreenId(std::string_view sceneName) {
    // The match is exact, case included, so "main menu" finds no screen.
    const auto found = std::ranges::find(k_names, sceneName, &ScreenName::second);
    return found != k_names.end() ? std::optional(found->first) : std::nullopt;
}

} // namespace kestrovan
