#include "board/PumpGateReadout.h"

#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ImmediateGui.h"

namespace kestrovan {
namespace {

constexpr engine::KeyCode k_toggleKey = engine::KeyCode::F3;
constexpr float k_lineHeight = 40;

} // namespace

void PumpGateReadout::FrameStep() {
    if (GetEngine().GetServices().Get<engine::Input>().WentDown(k_toggleKey))
        m_bShown = !m_bShown;
}

void PumpGateReadout::OnImmediateGui() {
    const KestrovanGame* game = GetObject().GetComponent<KestrovanGame>();
    if (!m_bShown || !game)
        return;
    const engine::ImmediateGui gui(GetEngine());
    const engine::Rect screen = gui.GetFullScreenArea();
    const engine::Rect line = engine::Rect::FromMinMax({screen.Min().x, screen.Max().y - k_lineHeight}, screen.Max());
    gui.DrawCenteredLabel(line, fmt::format("Pump held by: {}", GetPumpGateName(game->GetPumpGate())));
}

} // namespace kestrovan
