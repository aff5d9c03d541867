/*
 * Rates a decision's choices in near-equal shares, one share per call of `Think`, and keeps the
 * best so far between calls.
 */
#include "standin/game/play/Deliberation.h"

namespace standin {

float Deliberation::GetPercentage() const {
    constexpr float k_whole = 100;
    return k_whole * static_cast<float>(m_updatesDone) / static_cast<float>(m_updateCount);
}

std::optional<Choice> Deliberation::Think(const std::function<int(const Choice&)>& rate) {
    // Multiplying before dividing spreads the remainder: 30 choices over 12 updates end at 2, 5, 7
    // and finally 30.
    const std::size_t shareEnd = m_decision.choices.size() * ++m_updatesDone / m_updateCount;
    for (; m_choicesRated < shareEnd; ++m_choicesRated) {
        const Choice& choice = m_decision.choices[m_choicesRated];
        if (const int rating = rate(choice); rating > m_bestRating) {
            m_best = choice;
            m_bestRating = rating;
        }
    }
    return m_updatesDone == m_updateCount ? std::optional(m_best) : std::nullopt;
}

} // namespace standin
