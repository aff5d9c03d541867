#include "engine/core/TreeWalks.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace {

std::string_view GetName(TreeWalk walk) {
    switch (walk) {
    case TreeWalk::Draw: return "draw";
    case TreeWalk::Hit: return "hit";
    case TreeWalk::Component: return "component";
    }
    return "";
}

} // namespace

void TreeWalks::Defer(std::string_view subject, std::string_view change, std::function<void()> apply,
                      std::source_location where) {
    m_log.Misuse(fmt::format("{} cannot {} in the middle of the {} walk, which would skip or repeat what it walks. "
                             "It is done when the walk ends; do it from a step, a task or an input handler instead.",
                             subject, change, GetName(m_walk)),
                 where);
    m_deferred.push_back(std::move(apply));
}

// A change that starts a walk of its own (a hook that tests a hit) may defer more; those join the end of the queue.
void TreeWalks::ApplyDeferred() {
    m_bApplying = true;
    for (std::size_t next = 0; next < m_deferred.size(); ++next) {
        std::function<void()> apply = std::move(m_deferred[next]);
        apply();
    }
    m_deferred.clear();
    m_bApplying = false;
}

} // namespace engine
