/*
 * Assembles the log's window and wires it to a Popup_TextLog component. The component sits on the
 * tray while the window fills a separate place, so closing one leaves the other alive. Inside the
 * window, a masked viewport scrolls a column of lines that grows with its content, and a strip
 * below holds the previews and their close button. The builder makes no lines itself: it hands the
 * component a template and the panel to put them in.
 */
#include "decisions/log/TextLogBuilder.h"

#include "board/BoardRefs.h"
#include "board/tokens/BoardPalette.h"
#include "board/trays/BoardTrayBuilder.h"
#include "decisions/log/Popup_TextLog.h"
#include "decisions/log/TextLogTextLine.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = WidgetKit;
using build::Place;
constexpr const build::Theme& k_popups = build::Theme::k_popups;
namespace anchor = engine::anchor;

// Shared by the lines, their column and the preview strip. The viewport is 16 wider, which leaves
// 8 on either side of the column.
constexpr float k_lineWidth = 560;

// Returns a factory that makes a fresh line at each call. The label and TextLogTextLine must share
// one object, because the latter looks for its label there.
engine::ObjectTemplate MakeLine() {
    return [](engine::Engine& engine) {
        auto line = std::make_unique<SceneObject>(engine, "Line");
        engine::RectTransform::Of(*line).Place(anchor::k_topLeft, {0, 0}, {k_lineWidth, 24});
        line->AddComponent<engine::RichLabel>("", engine::LabelStyle{.fontSize = 18, .color = palette::k_paper});
        line->AddComponent<TextLogTextLine>();
        return line;
    };
}

} // namespace

void TextLogBuilder::Build(engine::Scene& scene, BoardRefs& refs) {
    SceneObject* tray = scene.Find(BoardTrayBuilder::k_logTrayPath);
    SceneObject* place = scene.Find(BoardTrayBuilder::k_logPlacePath);
    // Both objects come from the board's tray, so this must run after the tray is built; otherwise
    // `refs` stays untouched.
    if (!tray || !place)
        return;
    // The log lives on the tray, which stays active, so that its lines are kept while the tray is closed; the tray's
    // switch and the log's key open and close the window with the place that it fills.
    auto& log = tray->AddComponent<Popup_TextLog>();
    SceneObject& window =
        W::Panel(*place, "Window", Place::At(anchor::k_center, {0, 0}, {0, 0}), palette::k_ink.WithAlpha(0.92f))
            .GetObject();
    // Stretching replaces the zero size given above: the window follows the size of its place.
    engine::RectTransform::Of(window).Stretch();
    log.m_PopupWindow = window;
    // Read from the place, as the stretched window has no fixed size of its own. Of the 240 taken
    // off below, 16 are the gap at the top and 216 the preview strip with its bottom margin, so 8
    // remain between the two.
    const float windowHeight = engine::RectTransform::Of(*place).GetSizeDelta().y;
    SceneObject& viewport =
        W::Panel(window, "Viewport", Place::At(anchor::k_top, {0, -16}, {k_lineWidth + 16, windowHeight - 240}),
                 palette::k_ink)
            .GetObject();
    viewport.AddComponent<engine::Mask>();
    SceneObject& content = W::Group(viewport, "Content", Place::At(anchor::k_topLeft, {8, 0}, {k_lineWidth, 0}));
    content.AddComponent<engine::LinearLayoutGroup>(
        engine::LinearLayout{.axis = engine::Axis::Vertical, .spacing = 4, .widths = engine::ChildSizing::Keep});
    // The column starts with a height of 0 and takes the height its lines need, which gives the
    // scroll view its range; its width stays fixed.
    content.AddComponent<engine::ContentSizeFitter>(engine::Fit::None, engine::Fit::Preferred);
    viewport.AddComponent<engine::ScrollView>(engine::RectTransform::Of(content), engine::ScrollDirections::Vertical);
    log.m_ContentTextPanel = content;
    log.m_TextLineTemplate = MakeLine();

    SceneObject& previews = W::Group(window, "Previews", Place::At(anchor::k_bottom, {0, 16}, {k_lineWidth, 200}));
    log.m_createdCardLocator = W::Group(previews, "Card", Place::At(anchor::k_left, {0, 0}, {200, 200}));
    // Shifted by 40 to clear its neighbours: in a strip 560 wide the card takes 0 to 200, the
    // country 200 to 440 and the button 460 to 560.
    log.m_createdCountryLocator = W::Group(previews, "Country", Place::At(anchor::k_center, {40, 0}, {240, 200}));
    engine::Button& close = W::Button(previews, "Button Close Preview", "${Key_Close}",
                                      Place::At(anchor::k_topRight, {0, 0}, {100, 40}), k_popups.button);
    // Passing true hides the button along with the preview. The captured reference outlives this
    // function because the tray owns the component.
    close.GetClicked().Add(log, [&log] { log.DestroyCreatedObj(true); });
    log.m_createdObjCloseButton = close.GetObject();
    refs.m_Popup_TextLog = log;
}

} // namespace kestrovan
