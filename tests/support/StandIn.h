#pragma once

#include "standin/control/TestControl.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// A fresh stand-in rules library under test control, for as long as this object lives. The client under test loads the
/// same file by name. A process has one stand-in, so only one of these may exist at a time.
class StandIn {
public:
    explicit StandIn(standin::TestMode mode = standin::TestMode::Scripted);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    static std::filesystem::path GetFile();

    standin::TestControl* operator->() const { return m_control; }

    // These queue what a scripted game does at its next update, selection or commit.
    void OnUpdate(standin::ScriptStep step) { m_control->QueueStep(standin::ScriptCue::Update, std::move(step)); }
    void OnSelection(standin::ScriptStep step) { m_control->QueueStep(standin::ScriptCue::Selection, std::move(step)); }
    void OnCommit(standin::ScriptStep step) { m_control->QueueStep(standin::ScriptCue::Commit, std::move(step)); }

    /// Makes a query answer with a value (of the entry point's own result type), a record or a vector of records,
    /// whenever its arguments begin with the given ones.
    template <class Answer>
    void SetAnswer(kestrovan::EntryPoint query, const Answer& answer, const auto&... leadingArguments) {
        const std::span<const std::byte> bytes = ViewAnswer(answer);
        m_control->SetAnswer({query, standin::DescribeEach(leadingArguments...)}, {bytes.begin(), bytes.end()});
    }

    /// The calls since the last time, as they would be written: `SelectGameOption(2)`.
    std::vector<std::string> TakeCalls();

private:
    template <class Record>
    static std::span<const std::byte> ViewAnswer(const Record& record) {
        return kestrovan::AsBytes(record);
    }
    template <class Record>
    static std::span<const std::byte> ViewAnswer(const std::vector<Record>& records) {
        return std::as_bytes(std::span(records));
    }

    void* m_library;
    standin::TestControl* m_control;
};

/// Frames event records back to back.
template <kestrovan::EventRecord... Events>
std::vector<std::byte> FrameEvents(const Events&... events) {
    std::vector<std::byte> stream;
    (kestrovan::AppendEvent(stream, events), ...);
    return stream;
}

/// An option list with these hints and instance ids.
standin::OptionList MakeOptions(std::initializer_list<std::pair<kestrovan::SelectionHint, std::uint16_t>> options,
                                std::string prompt = {});

} // namespace test
