/*
 * Links a placeholder back to the object it stands for.
 */
#include "framework/animation/AnimatePlaceholder.h"

#include "framework/animation/AnimateObject.h"

namespace kestrovan {

void AnimatePlaceholder::SetOwner(AnimateObject* owner) {
    // Replaces any earlier owner without notifying it.
    m_Owner = owner;
}

} // namespace kestrovan
