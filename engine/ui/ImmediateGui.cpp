/*
 * Draws a label by measuring and laying out the text anew on each call, then handing its glyphs to
 * the DrawList under a default projection. Nothing is kept between calls.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {

Rect ImmediateGui::GetFullScreenArea() const {
    return Rect::FromMinMax({}, m_engine.GetServices().Get<Input>().GetScreenSize());
}

void ImmediateGui::DrawCenteredLabel(const Rect& area, std::string_view text) const {
    const Font& font = m_skin.font ? *m_skin.font : FontLibrary::Of(m_engine).GetFont(LabelKind::Plain);
    const TextLayout layout({StyledText::FromPlainText(text, m_skin.fontSize), font}, area, TextAlignment::Centered(),
                            TextWrapping::Wrap);

    DrawList& drawList = m_engine.GetServices().Get<DrawList>();
    drawList.SetProjection(Projection());
    // The layout ends with this call, so the draw list gets a shared copy of the glyphs.
    drawList.AddText(Matrix(), std::make_shared<GlyphRun>(layout.GetGlyphs()), m_skin.textColor);
}

} // namespace engine
