/*
 * Supplies scripted games through the usual rules interface and answers name lookups with nothing
 * or 0.
 */
#pragma once

#include "standin/control/Script.h"
#include "standin/core/Rules.h"

namespace standin {

/// Starts scripted games. It reads no files and knows no names.
class ScriptedRules final : public Rules {
public:
    explicit ScriptedRules(Script& script) : m_script(script) {}

    void Load(std::string_view) override {}
    std::unique_ptr<RunningGame> Start(const GameStart& start) override;
    std::unique_ptr<RunningGame> Resume(std::span<const std::byte> worldData, std::int32_t version) override;
    std::optional<GameData::CardData> FindCard(std::string_view) const override { return {}; }
    std::int32_t FindInstance(InstanceType, std::string_view) const override { return 0; }

private:
    // Handed on by reference to each game, so steps that one game leaves unplayed are there for
    // the next.
    Script& m_script;
};

} // namespace standin
