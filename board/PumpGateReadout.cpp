#include "board/PumpGateReadout.h"

#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/draw/DrawList.h"

#include <algorithm>

namespace kestrovan {
namespace {

constexpr engine::KeyCode k_toggleKey = engine::KeyCode::F3;
constexpr float k_lineHeight = 40;
/// Below the prompt, over the map's far north, where it hides neither the status bar nor the decision bar.
constexpr float k_lineTop = 144;
constexpr engine::Vector2 k_referenceSize{1920, 1080};
constexpr float k_padding = 8;
/// Dark and nearly opaque, so that the line reads over the light map and the cards alike.
constexpr engine::Color k_backing{0.05f, 0.06f, 0.08f, 0.9f};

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
    // Screen pixels count up from the bottom edge; the board's reference screen scales to fit the window.
    const float scale = std::min(screen.width / k_referenceSize.x, screen.height / k_referenceSize.y);
    const float top = screen.Max().y - k_lineTop * scale;
    const engine::Rect line = engine::Rect::FromMinMax({screen.Min().x, top - k_lineHeight}, {screen.Max().x, top});
    const std::string text = fmt::format("Pump held by: {}", GetPumpGateName(game->GetPumpGate()));
    // The backing fits the text, so that the line hides no more of the board than it must.
    const engine::TextLayout layout({engine::StyledText::FromPlainText(text, engine::GuiSkin::k_defaultFontSize),
                                     engine::FontLibrary::Of(GetEngine()).GetFont(engine::LabelKind::Plain)},
                                    line, engine::TextAlignment::Centered(), engine::TextWrapping::Wrap);
    const engine::Rect glyphs = layout.GetGlyphs().bounds;
    m_Backing = engine::Rect::FromMinMax({glyphs.Min().x - k_padding, line.Min().y},
                                         {glyphs.Max().x + k_padding, line.Max().y});
    auto& drawList = GetEngine().GetServices().Get<engine::DrawList>();
    drawList.SetProjection(engine::Projection());
    drawList.AddRect(engine::Matrix(), m_Backing, k_backing);
    gui.DrawCenteredLabel(line, text);
}

} // namespace kestrovan
