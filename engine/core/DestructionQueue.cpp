/*
 * Tears queued items down by index and frees them in a separate step.
 */
#include "engine/core/DestructionQueue.h"

namespace engine {

void DestructionQueue::TearDownAll() {
    std::size_t component = 0;
    std::size_t object = 0;
    // Sizes are reread each pass, so components queued by an object's teardown precede the next
    // object.
    while (component < m_components.size() || object < m_objects.size()) {
        if (component < m_components.size())
            m_components[component++]->TearDown();
        else
            m_objects[object++]->TearDown();
    }
}

void DestructionQueue::FreeAll() {
    m_components.clear();
    m_objects.clear();
}

} // namespace engine
