#include "engine/ui/InstallUi.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {

void InstallUi(Engine& engine) {
    Services& services = engine.GetServices();
    services.Emplace<Input>(engine);
    DrawList& drawList = services.Emplace<DrawList>();
    engine.GetPhase(FramePhase::Draw).Add([&drawList] { drawList.Clear(); });
}

} // namespace engine
