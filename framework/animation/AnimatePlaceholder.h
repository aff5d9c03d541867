#pragma once

#include "engine/core/Component.h"

namespace kestrovan {

class AnimateObject;

/// Marks a placeholder: the stand-in that holds an animated object's slot in its destination while it travels there.
class AnimatePlaceholder final : public engine::Component {
public:
    void SetOwner(AnimateObject* owner);
    AnimateObject* GetOwner() const { return m_Owner.Get(); }

private:
    engine::Handle<AnimateObject> m_Owner;
};

} // namespace kestrovan
