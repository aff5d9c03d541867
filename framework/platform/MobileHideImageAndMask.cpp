/*
 * On the first frame, destroys the listed images, masks and objects, and then requests its own
 * removal.
 */
#include "framework/platform/MobileHideImageAndMask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/widgets/Image.h"

namespace kestrovan {
namespace {

template <class T>
void DestroyAll(const std::vector<engine::Handle<T>>& targets) {
    for (const engine::Handle<T>& target : targets) {
        // Empty entries are skipped, so a scene may leave a slot unfilled.
        if (target)
            target->DestroyNow();
    }
}

} // namespace

void MobileHideImageAndMask::OnFirstFrame() {
    DestroyAll(m_ImageObjects);
    DestroyAll(m_MaskObjects);
    DestroyAll(m_Objects);
    Destroy();
}

} // namespace kestrovan
