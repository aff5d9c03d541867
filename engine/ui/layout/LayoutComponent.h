#pragma once

#include "engine/core/Component.h"
#include "engine/ui/layout/LayoutSystem.h"

#include <utility>

namespace engine {

/// The base of the components that have a say in layout, which is done again whenever one is switched or changed.
class LayoutComponent : public Component {
protected:
    void MarkLayoutDirty() const { LayoutSystem::MarkDirty(GetObject()); }

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            MarkLayoutDirty();
    }

    void OnActivate() override { MarkLayoutDirty(); }
    void OnDeactivate() override { MarkLayoutDirty(); }
};

} // namespace engine
