/*
 * Stores the answers set for queries and searches them from newest to oldest.
 */
#include "standin/control/TestHarness.h"

#include <algorithm>

namespace standin {

void TestHarness::SetAnswer(RecordedCall query, std::vector<std::byte> bytes) {
    m_answers.push_back({std::move(query), std::move(bytes)});
}

const std::vector<std::byte>* TestHarness::FindAnswer(const RecordedCall& call) const {
    const auto answer = std::find_if(m_answers.rbegin(), m_answers.rend(), [&](const Answer& candidate) {
        const std::vector<std::string>& leading = candidate.query.arguments;
        // The stored arguments must be a prefix: (2) fits a call with (2, 5), but (2, 5) does not
        // fit (2).
        return candidate.query.entryPoint == call.entryPoint &&
               std::ranges::mismatch(leading, call.arguments).in1 == leading.end();
    });
    return answer == m_answers.rend() ? nullptr : &answer->bytes;
}

} // namespace standin
