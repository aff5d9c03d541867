#pragma once

#include "standin/core/Diagnostics.h"
#include "standin/core/Rules.h"
#include "standin/game/rules/MatchState.h"
#include "standin/game/world/World.h"

#include <set>
#include <string>
#include <utility>

namespace standin {

/// The stand-in's own game as the library sees it: the world that the scripts describe, and the matches played in it.
class GameRules final : public Rules {
public:
    explicit GameRules(const Diagnostics& diagnostics) : m_diagnostics(diagnostics) {}

    void Load(std::string_view scriptFolder) override;
    std::unique_ptr<RunningGame> Start(const GameStart& start) override;
    std::unique_ptr<RunningGame> Resume(std::span<const std::byte> worldData, std::int32_t version) override;
    std::optional<GameData::CardData> FindCard(std::string_view name) const override;
    std::int32_t FindInstance(InstanceType type, std::string_view name) const override;
    void Arrange(GameArrangement arrangement) override { m_arrangement = std::move(arrangement); }

private:
    std::nullptr_t Refuse(const std::string& reason) const;
    /// Fills a new tutorial game's dice, draw order and opponent steps.
    void TakeScript(const World& world, const TutorialScript& script, MatchState& state) const;
    std::int32_t FindKnownInstance(InstanceType type, std::string_view name) const;

    const Diagnostics& m_diagnostics;
    std::optional<World> m_world;
    /// Absent when the tutorials' openings do not fit the loaded world.
    std::optional<World> m_tutorialWorld;
    std::optional<GameArrangement> m_arrangement;
    /// The world of an arranged game, whose scenario is the arranged one. It lives until the next start.
    std::optional<World> m_arrangedWorld;
    /// The names that have been looked up in vain, each logged once.
    mutable std::set<std::pair<int, std::string>> m_unknownNames;
};

} // namespace standin
