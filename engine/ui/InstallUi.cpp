#include "engine/ui/InstallUi.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/Collider.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/events/KeyboardFocus.h"
#include "engine/ui/events/PointerSystem.h"
#include "engine/ui/layout/LayoutSystem.h"

namespace engine {

// Within a phase of the frame, the services run in the order in which they are installed here.
void InstallUi(Engine& engine) {
    Services& services = engine.GetServices();
    FontLibrary::Install(engine);
    Input& input = services.Emplace<Input>(engine);
    const CanvasSystem& canvases = services.Emplace<CanvasSystem>(engine, services.Emplace<DrawList>());
    services.Emplace<LayoutSystem>(engine);
    services.Emplace<Colliders>();
    services.Emplace<PointerSystem>(engine, input, canvases, services.Emplace<KeyboardFocus>(input));
}

} // namespace engine
