#pragma once

#include "standin/control/BatchChecker.h"
#include "standin/control/ContractChecker.h"
#include "standin/control/RecordedCall.h"
#include "standin/control/Script.h"

#include <utility>
#include <vector>

namespace standin {

/// What the stand-in keeps only under test: the call record, the answers set for queries, the script and the
/// contract checker.
class TestHarness {
public:
    void Record(RecordedCall call) { m_calls.push_back(std::move(call)); }
    std::vector<RecordedCall> TakeCalls() { return std::exchange(m_calls, {}); }

    void SetAnswer(RecordedCall query, std::vector<std::byte> bytes);

    /// The bytes that a test has set for this call, or null.
    const std::vector<std::byte>* FindAnswer(const RecordedCall& call) const;

    Script& GetScript() { return m_script; }
    ContractChecker& GetChecker() { return m_checker; }
    BatchChecker& GetBatchChecker() { return m_batchChecker; }

    /// What both checkers have seen.
    std::vector<std::string> TakeBreaches() {
        std::vector<std::string> breaches = m_checker.TakeBreaches();
        for (std::string& breach : m_batchChecker.TakeBreaches())
            breaches.push_back(std::move(breach));
        return breaches;
    }

private:
    struct Answer {
        RecordedCall query;
        std::vector<std::byte> bytes;
    };

    std::vector<RecordedCall> m_calls;
    std::vector<Answer> m_answers;
    Script m_script;
    ContractChecker m_checker;
    BatchChecker m_batchChecker;
};

} // namespace standin
