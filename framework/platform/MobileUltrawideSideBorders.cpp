/*
 * Checks the canvas each frame until its width is known, then sizes and switches the borders once.
 */
#include "framework/platform/MobileUltrawideSideBorders.h"

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace kestrovan {

void MobileUltrawideSideBorders::FrameStep() {
    if (m_bRun || !m_mainCanvasObj)
        return;
    const engine::Vector2 canvas = engine::RectTransform::Of(*m_mainCanvasObj).GetSize();
    // A width of 0 means that layout has not run yet, so the next frame tries again.
    if (canvas.x == 0)
        return;
    m_bRun = true;
    if (m_sideBorderObjs.empty())
        return;

    const auto& screen = GetEngine().GetServices().Get<engine::Screen>();
    const float width = static_cast<float>(screen.GetWidth());
    const float height = static_cast<float>(screen.GetHeight());
    const float ratio = m_bUseVertical ? height / width : width / height;
    // The extra canvas length is split evenly. A 2400 by 1080 canvas at 16:9 needs 1920, so two
    // borders get 240 each; a screen of that shape has ratio 2.22, which passes the default
    // minimum of 2.
    const float share =
        (m_bUseVertical ? canvas.y - m_setAspectRatio * canvas.x : canvas.x - m_setAspectRatio * canvas.y) /
        static_cast<float>(m_sideBorderObjs.size());
    for (const engine::Handle<engine::SceneObject>& border : m_sideBorderObjs) {
        if (!border)
            continue;
        border->SetActive(ratio >= m_minimumAspectRatioToTurnOn);
        auto& element = border->GetOrAddComponent<engine::LayoutElement>();
        if (m_bUseVertical)
            element.SetMinHeight(share);
        else
            element.SetMinWidth(share);
    }
}

} // namespace kestrovan
