/*
 * Plays queued steps instead of game logic: each cue takes the front step of its own queue and
 * leaves its events, options and save on the output. Two option lists are kept so that a revert
 * can offer the committed one again.
 */
#include "standin/control/ScriptedGame.h"

#include <utility>

namespace standin {

void ScriptedGame::Select(const Selection&, GameOutput& output) {
    m_options = {};
    PlayNext(ScriptCue::Selection, output);
}

void ScriptedGame::Commit(GameOutput& output) {
    m_bUncommitted = false;
    m_committedOptions = m_options;
    PlayNext(ScriptCue::Commit, output);
}

void ScriptedGame::Revert(GameOutput& output) {
    m_bUncommitted = false;
    m_options = m_committedOptions;
    output.Offer(m_options);
}

void ScriptedGame::PlayNext(ScriptCue cue, GameOutput& output) {
    std::deque<ScriptStep>& steps = m_script[cue];
    if (steps.empty())
        return;
    ScriptStep step = std::move(steps.front());
    steps.pop_front();

    for (std::span<const std::byte> rest = step.events; const auto event = ReadEvent(rest);) {
        output.Send(*event);
        rest = rest.subspan(event->GetSize());
    }
    m_bUncommitted |= step.bUncommittedMove;
    if (step.options) {
        m_options = std::move(*step.options);
        // The flag already includes this step, so options that arrive with an open move do not
        // become the list that Revert restores.
        if (!m_bUncommitted)
            m_committedOptions = m_options;
        output.Offer(m_options);
    }
    if (step.save)
        output.Save(std::move(*step.save));
}

} // namespace standin
