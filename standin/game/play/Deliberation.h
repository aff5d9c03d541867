#pragma once

#include "standin/game/rules/Decision.h"

#include <functional>
#include <limits>
#include <optional>

namespace standin {

/// A computer player's work on one decision, which it spreads over a number of updates.
class Deliberation {
public:
    Deliberation(Decision decision, std::size_t updateCount)
        : m_decision(std::move(decision)), m_updateCount(updateCount) {}

    Side GetSide() const { return m_decision.side; }
    float GetPercentage() const;

    /// Rates the next share of the choices. After the last share it gives the first of the best.
    std::optional<Choice> Think(const std::function<int(const Choice&)>& rate);

private:
    Decision m_decision;
    std::size_t m_updateCount;
    std::size_t m_updatesDone = 0;
    std::size_t m_choicesRated = 0;
    Choice m_best;
    int m_bestRating = std::numeric_limits<int>::min();
};

} // namespace standin
