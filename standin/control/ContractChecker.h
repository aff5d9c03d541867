#pragma once

#include "library/records/EntryPoint.h"
#include "library/records/SelectionHint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

/// Watches the client's calls and notes each breach of the call rules that can be seen from the library's side. It only
/// watches: the library answers a wrong call as harmlessly with it as without it.
class ContractChecker {
public:
    /// Checks that a call may come now. Every call passes through here first.
    void CheckOrder(kestrovan::EntryPoint call);

    /// Checks the position that the latest call chose. The hint is that of the option there, if there was one.
    void CheckSelection(std::int32_t position, std::optional<kestrovan::SelectionHint> hint);

    /// Checks that the latest call brought a buffer with room for what it asks for.
    void CheckRoom(std::size_t offeredBytes, std::size_t neededBytes);

    /// Checks a count that the latest call gave for one of its arrays: it lies from 0 to `most`, if there is a most.
    void CheckCount(std::string_view what, std::int64_t count, std::optional<std::int64_t> most);

    /// The library was given an event too large for any event buffer, and dropped it.
    void NoteDroppedEvent(std::size_t eventBytes);

    /// Removes and returns the breaches so far, each as a line that begins with the entry point's name.
    std::vector<std::string> TakeBreaches() { return std::exchange(m_breaches, {}); }

private:
    enum class Stage { Down, BetweenGames, InGame };

    void CheckPlay();
    void Expect(bool bCondition, const std::string& breach);

    kestrovan::EntryPoint m_call{};
    Stage m_stage = Stage::Down;
    bool m_bMayForce = false;
    bool m_bResendDue = false;
    std::vector<std::string> m_breaches;
};

} // namespace standin
