#include "board/cards/CardTemplates.h"

#include "board/cards/KestrovanCardLayout.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/CounterGraphic.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {
namespace {

using engine::SceneObject;

using build::Place;
using engine::Rect;

/// The card's texts are part of its picture and leave the pointer to the card. Those that are keys of the text tables
/// the localization shows in the chosen language.
constexpr build::TextLook k_text{.ink = palette::k_ink, .align = build::TextAlign::Center, .bTakesRays = false};

/// The card's outline and paper: a dark edge one pixel wide around a light inside.
std::unique_ptr<SceneObject> MakeBlank(engine::Engine& engine, std::string name, engine::Vector2 size,
                                       engine::Color inside) {
    auto card = std::make_unique<SceneObject>(engine, std::move(name));
    engine::RectTransform::Of(*card).SetSize(size);
    card->AddComponent<engine::Image>(palette::k_ink);
    WidgetKit::Panel(*card, "Paper", Place::FromTopLeft(Rect{2, 2, size.x - 4, size.y - 4}), inside)
        .SetTakesRays(false);
    return card;
}

} // namespace

engine::Color CardTemplates::GetSideColor(CardFace::Side side) {
    switch (side) {
    case CardFace::Side::US: return palette::k_us;
    case CardFace::Side::Jihadist: return palette::k_jihadist;
    case CardFace::Side::Automatic: return palette::k_automatic;
    case CardFace::Side::Neutral: break;
    }
    return palette::k_neutral;
}

std::unique_ptr<SceneObject> CardTemplates::BuildFace(engine::Engine& engine, const CardFace& face) {
    const engine::Vector2 size = face.bHalf ? k_halfSize : k_fullSize;
    // The half face is the one in the hand, a little larger there: its texts keep 12 pixels on the smallest window.
    const float bigger = face.bHalf ? 2.0f : 0.0f;
    auto card = MakeBlank(engine, face.templateName + (face.bHalf ? "_HH" : ""), size, palette::k_paper);
    WidgetKit::Panel(*card, "Band", Place::FromTopLeft(Rect{2, 2, size.x - 4, k_bandHeight}), GetSideColor(face.side))
        .SetTakesRays(false);
    auto& layout = card->AddComponent<KestrovanCardLayout>();
    // The value and the number stand in the top-left corner, the part of a card that a fanned hand leaves uncovered.
    SceneObject& operations = WidgetKit::Group(*card, "Operations", Place::FromTopLeft(Rect{6, 6, 32, 32}));
    operations
        .AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Circle,
                                                  .fill = palette::k_paper,
                                                  .edge = palette::k_ink,
                                                  .symbol = CounterSymbol::None})
        .SetTakesRays(false);
    WidgetKit::Label<engine::PlainLabel>(operations, "Value", Place::FromTopLeft(Rect{0, 0, 32, 32}),
                                         k_text.WithSize(20 + bigger).WithWrapping(engine::TextWrapping::None),
                                         std::to_string(face.operations));
    layout.m_TextCardNumber =
        WidgetKit::Label<engine::PlainLabel>(*card, "Number", Place::FromTopLeft(Rect{44, 8, 90, 28}),
                                             k_text.WithSize(22 + bigger)
                                                 .WithInk(palette::k_paper)
                                                 .WithAlign(build::TextAlign::Left)
                                                 .WithWrapping(engine::TextWrapping::None),
                                             std::to_string(face.number));
    // A fanned card shows the start of its title, so the half face's title begins at the left.
    WidgetKit::KeyText(
        *card, "Title", "${" + face.titleKey + "}",
        Place::FromTopLeft(Rect{10, 46, size.x - 20, face.bHalf ? 60.0f : 50.0f}),
        k_text.WithSize(20 + bigger).WithAlign(face.bHalf ? build::TextAlign::TopLeft : build::TextAlign::Top));
    if (!face.bHalf) {
        SceneObject& text = WidgetKit::KeyText(*card, "Text", "${" + face.textKey + "}",
                                               Place::FromTopLeft(Rect{14, 100, size.x - 28, 180}),
                                               k_text.WithSize(16).WithAlign(build::TextAlign::TopLeft))
                                .GetObject();
        // One text serves every kind of game: the card script has no texts of its own for the bot.
        for (auto* texts : {&layout.m_GenericTextObjects, &layout.m_SoloTextObjects, &layout.m_MultiplayerTextObjects})
            texts->emplace_back(&text);
    }
    if (face.fate != CardFace::Fate::None) {
        // Removed: a solid red bar; lapsing: a hollow one. The full face says which in words under the text; the half
        // face has the bar alone, in its band.
        const bool bRemoved = face.fate == CardFace::Fate::Removed;
        SceneObject& mark = WidgetKit::Group(
            *card, "Mark",
            Place::FromTopLeft(face.bHalf ? Rect{size.x - 72, 8, 28, 28} : Rect{10, size.y - 46, size.x - 20, 38}));
        if (face.bHalf) {
            // On paper, so that the bar stands out from a band of any side's colour.
            mark.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Square,
                                                          .fill = palette::k_paper,
                                                          .edge = palette::k_ink,
                                                          .symbol = CounterSymbol::None})
                .SetTakesRays(false);
        }
        SceneObject& bar =
            WidgetKit::Group(mark, "Bar", Place::FromTopLeft(face.bHalf ? Rect{6, 6, 16, 16} : Rect{0, 11, 16, 16}));
        bar.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Square,
                                                     .fill = bRemoved ? palette::k_automatic : palette::k_paper,
                                                     .edge = palette::k_automatic,
                                                     .symbol = CounterSymbol::None})
            .SetTakesRays(false);
        if (!face.bHalf)
            WidgetKit::KeyText(mark, "Label", bRemoved ? "${Key_CardRemoved}" : "${Key_CardLapsing}",
                               Place::FromTopLeft(Rect{22, 0, size.x - 42, 38}),
                               k_text.WithSize(14).WithAlign(build::TextAlign::Left));
    }
    return card;
}

std::unique_ptr<SceneObject> CardTemplates::BuildBack(engine::Engine& engine, bool bHalf) {
    const engine::Vector2 size = bHalf ? k_halfSize : k_fullSize;
    auto back = MakeBlank(engine, bHalf ? "Card back half" : "Card back", size, palette::k_hidden);
    WidgetKit::Panel(*back, "Frame", Place::FromTopLeft(Rect{10, 10, size.x - 20, size.y - 20}), palette::k_us)
        .SetTakesRays(false);
    const float emblem = std::min(size.x, size.y) * 0.5f;
    SceneObject& star = WidgetKit::Group(
        *back, "Emblem", Place::FromTopLeft(Rect{(size.x - emblem) / 2, (size.y - emblem) / 2, emblem, emblem}));
    star.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Circle,
                                                  .fill = palette::k_jihadist,
                                                  .edge = palette::k_paper,
                                                  .symbol = CounterSymbol::Star,
                                                  .symbolColor = palette::k_paper})
        .SetTakesRays(false);
    return back;
}

} // namespace kestrovan
