#include "engine/core/SceneLoad.h"

namespace engine {

float SceneLoad::GetProgress() const {
    // The activation counts as one step more.
    return IsDone() ? 1 : static_cast<float>(m_builtCount) / static_cast<float>(m_builders.size() + 1);
}

} // namespace engine
