/*
 * Checks the mapping between screen ids and scene names in both directions. A fixed table pins the
 * names that code navigates to, a loop over the whole id range checks that names are present,
 * distinct and lead back to their id, and a list of near misses must give no id.
 */
#include "shell/ScreenId.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace kestrovan {
namespace {

struct PartName {
    ScreenId screen;
    std::string_view name;
};

/// The names that code navigates to, which the scenes' screens and buttons give too.
constexpr PartName k_navigatedNames[] = {
    {ScreenId::TitleMenu, "Title Menu"},        {ScreenId::MainMenu, "Main Menu"},
    {ScreenId::OfflineGames, "Offline Games"},  {ScreenId::OnlineLobby, "Online Lobby"},
    {ScreenId::Connecting, "Connecting"},       {ScreenId::Login, "Login"},
    {ScreenId::JoinViewGame, "Join/View Game"}, {ScreenId::InGameAlt, "InGameAlt"},
};

TEST(ScreenId, TheNavigatedScreensHaveTheNamesThatTheScenesGiveThemBothWays) {
    for (const PartName& each : k_navigatedNames) {
        EXPECT_EQ(ToSceneName(each.screen), each.name);
        EXPECT_EQ(ToScreenId(each.name), each.screen) << each.name;
    }
}

TEST(ScreenId, EveryScreenHasANameOfItsOwnThatLeadsBackToIt) {
    std::set<std::string_view> names;
    // Casts every number from 0 to k_lastScreen, so the ids must run without gaps and k_lastScreen
    // must stay the highest, or an id would go unchecked.
    for (int value = 0; value <= static_cast<int>(k_lastScreen); ++value) {
        const auto screen = static_cast<ScreenId>(value);
        const std::string_view name = ToSceneName(screen);
        EXPECT_FALSE(name.empty()) << value;
        // The second member of insert's result is false when the set already holds the name.
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
        EXPECT_EQ(ToScreenId(name), screen) << name;
    }
}

// The match is exact: case, a trailing space, other punctuation or a missing ending each make a
// different name.
TEST(ScreenId, ANameThatNoScreenHasIsNone) {
    for (const std::string_view name : {"", "title menu", "Title Menu ", "Join View Game", "InGame"})
        EXPECT_EQ(ToScreenId(name), std::nullopt) << '"' << name << '"';
}

} // namespace
} // namespace kestrovan
