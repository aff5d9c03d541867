/*
 * Declares a game that draws its behaviour from a script owned elsewhere and reports the info it
 * was built with unchanged.
 */
#pragma once

#include "standin/control/Script.h"
#include "standin/core/RunningGame.h"

namespace standin {

/// A game without rules, which plays the steps that a test has queued.
class ScriptedGame final : public RunningGame {
public:
    ScriptedGame(Script& script, const GameInfo& info) : m_script(script), m_info(info) {}

    GameInfo GetInfo() const override { return m_info; }
    bool HasUncommittedMoves() const override { return m_bUncommitted; }

    void Update(GameOutput& output) override { PlayNext(ScriptCue::Update, output); }
    void Select(const Selection& selection, GameOutput& output) override;
    void Commit(GameOutput& output) override;
    void Revert(GameOutput& output) override;

private:
    void PlayNext(ScriptCue cue, GameOutput& output);

    // Held by reference, so steps queued after the start still reach this game; the script must
    // outlive it.
    Script& m_script;
    GameInfo m_info;
    OptionList m_options;
    OptionList m_committedOptions;
    bool m_bUncommitted = false;
};

} // namespace standin
