#pragma once

#include "library/events/GameEvent.h"
#include "library/records/GameOption.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace standin {

/// Watches the batches that the library writes, and notes each breach of the rules that let the client show them: a
/// popup, a finish step or a plot resolution ends its batch, the game's end comes last, a commit is asked for only
/// with moves to commit, one operation at a time per side, results before the cells they move, and an operation log
/// that fits the client's replay buffer. A tutorial's script waits for one thing at a time, so its batches keep more:
/// event 55 comes before anything that the choice brings about, every animation is followed by the pause for its
/// destination and no pause for all animations comes, a batch ends after an animation's pause (with the open step of
/// an operation that the animation brings) and after a popup that opens, and no list arrives inside a selection. The
/// library's own games never breach them; a test that sees one has found a fault of the stand-in.
class BatchChecker {
public:
    /// What the game looked like when the batch had been written.
    struct Context {
        bool bTutorial = false;
        bool bUncommitted = false;
        std::size_t discardCount = 0;
        std::span<const kestrovan::GameEvent::OperationsDisplay> operationLog;
        /// The list that the listener received in the same call, if it received one.
        const std::vector<kestrovan::GameOption>* deliveredOptions = nullptr;
    };

    void CheckBatch(std::span<const std::byte> batch, std::int32_t count, const Context& context);

    /// Checks a list that the listener received outside an update.
    void CheckOptions(const std::vector<kestrovan::GameOption>& options);
    /// Checks a selection call, in which the listener may have received a list.
    void CheckSelection(bool bTutorial, bool bDelivered);

    /// A new game, or the moves undone: the operations open are those of the log.
    void Restart(std::span<const kestrovan::GameEvent::OperationsDisplay> operationLog);

    std::vector<std::string> TakeBreaches() { return std::exchange(m_breaches, {}); }

private:
    struct OpenOperation {
        std::int32_t type = 0;
        std::uint32_t player = 0;
        bool bResultShown = false;
        bool bMovedSincePause = false;
    };

    void CheckOperationStep(const kestrovan::GameEvent::OperationsDisplay& step);
    void CheckTutorialBatch(std::span<const std::byte> batch, std::int32_t count);
    void CheckLateOptions(const std::vector<kestrovan::GameOption>& options);
    OpenOperation& GetOpen(std::uint32_t player);
    void Expect(bool bCondition, const std::string& breach);

    /// One for each side, found by the acting player's id.
    std::vector<OpenOperation> m_open;
    /// The hints that a popup of an earlier batch reads, whose list has not come yet.
    std::vector<kestrovan::SelectionHint> m_awaitedHints;
    std::vector<std::string> m_breaches;
};

} // namespace standin
