/*
 * Stretches the object to its parent's edges, without inset, when it is activated.
 */
#include "board/tutorial/TutorialCalloutFill.h"

#include "engine/ui/canvas/RectTransform.h"

namespace kestrovan {

void TutorialCalloutFill::OnActivate() {
    engine::RectTransform::Of(GetObject()).Stretch(0);
}

} // namespace kestrovan
