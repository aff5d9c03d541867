/*
 * Turns click wording into tap wording on every platform but the desktop. Without a device service
 * the text comes back unchanged, as on a desktop.
 */
#include "framework/widgets/TouchWording.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/text/Strings.h"

namespace kestrovan {

std::string AdaptToTouch(engine::Engine& engine, std::string_view text) {
    const auto* device = engine.GetServices().Find<engine::Device>();
    if (!device || device->GetPlatform() == engine::Platform::Desktop)
        return std::string(text);
    return engine::ReplaceAll(engine::ReplaceAll(text, "Click", "Tap"), "click", "tap");
}

} // namespace kestrovan
