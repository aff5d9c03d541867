/*
 * Goes through a scene tree depth first and lists, with the object's path, the pictures that leave
 * the window and the labels whose painted text leaves its rectangle. Each object is first checked
 * for being active, drawn and outside a mask; both tests then compare a rectangle with the part of
 * it that lies within its limit. One object can add both faults.
 */
#include "tests/player/ScreenFaults.h"

#include "board/cards/KestrovanCard.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Label.h"

#include <functional>

namespace player {
namespace {

using engine::SceneObject;

// The search begins at the parent and ends before `root`, so a mask on the object itself or on
// `root` does not count.
bool IsUnderMask(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* parent = object.GetParent(); parent && parent != &root; parent = parent->GetParent()) {
        if (parent->GetComponent<engine::Mask>())
            return true;
    }
    return false;
}

void Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (const auto& child : object.GetChildren())
        Visit(*child, visit);
}

} // namespace

std::vector<std::string> FindScreenFaults(SceneObject& root, const engine::Rect& window) {
    std::vector<std::string> faults;
    Visit(root, [&](SceneObject& object) {
        if (!object.IsActiveInHierarchy() || !object.GetComponent<engine::RectTransform>() ||
            !object.GetComponent<engine::Drawable>() || IsUnderMask(object, root))
            return;
        const engine::Rect bounds = engine::RectTransform::Of(object).GetScreenBounds();
        const engine::Rect inside = window.Intersection(bounds);
        // One pixel of slack absorbs rounding: of a width of 100, 99.5 inside passes and 98 is a
        // fault. Empty bounds draw nothing and are skipped.
        if (bounds.width > 0 && bounds.height > 0 &&
            (inside.width < bounds.width - 1 || inside.height < bounds.height - 1))
            faults.push_back("outside the window: " + object.GetPath());
        auto* label = object.GetComponent<engine::Label>();
        if (!label || label->GetText().empty() || object.FindInParents<kestrovan::KestrovanToken>() ||
            object.FindInParents<kestrovan::KestrovanCard>())
            return;
        const engine::Rect painted = label->GetLayout().GetGlyphs().bounds;
        const engine::Rect fits = engine::RectTransform::Of(object).GetRect().Intersection(painted);
        if (fits.width < painted.width - 1 || fits.height < painted.height - 1)
            faults.push_back("text does not fit: " + object.GetPath() + " \"" + label->GetText() + "\"");
    });
    return faults;
}

} // namespace player
