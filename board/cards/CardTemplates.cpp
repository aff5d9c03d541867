#include "board/cards/CardTemplates.h"

#include "board/cards/KestrovanCardLayout.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/CounterGraphic.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {
namespace {

using engine::SceneObject;

/// A child placed by its top-left corner, in pixels from the top-left corner of the card.
SceneObject& AddPart(SceneObject& card, std::string name, engine::Rect fromTopLeft) {
    SceneObject& part = card.CreateChild(std::move(name));
    engine::RectTransform::Of(part).Place(engine::anchor::k_topLeft, {fromTopLeft.x, -fromTopLeft.y},
                                          fromTopLeft.Size());
    return part;
}

void AddLabel(SceneObject& part, std::string text, float size, engine::Color color, engine::TextAlignment alignment,
              engine::TextWrapping wrapping) {
    const bool bKey = text.starts_with("${");
    part.AddComponent<engine::PlainLabel>(
            std::move(text),
            engine::LabelStyle{.fontSize = size, .color = color, .alignment = alignment, .wrapping = wrapping})
        .SetTakesRays(false);
    // The texts are keys of the text tables, which the localization shows in the chosen language.
    if (bKey)
        part.AddComponent<UILocalizedText>().m_KeyText = part.GetComponent<engine::PlainLabel>()->GetText();
}

/// The card's outline and paper: a dark edge one pixel wide around a light inside.
std::unique_ptr<SceneObject> MakeBlank(engine::Engine& engine, std::string name, engine::Vector2 size,
                                       engine::Color inside) {
    auto card = std::make_unique<SceneObject>(engine, std::move(name));
    engine::RectTransform::Of(*card).SetSize(size);
    card->AddComponent<engine::Image>(palette::k_ink);
    SceneObject& paper = AddPart(*card, "Paper", {2, 2, size.x - 4, size.y - 4});
    paper.AddComponent<engine::Image>(inside).SetTakesRays(false);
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
    SceneObject& band = AddPart(*card, "Band", {2, 2, size.x - 4, k_bandHeight});
    band.AddComponent<engine::Image>(GetSideColor(face.side)).SetTakesRays(false);
    auto& layout = card->AddComponent<KestrovanCardLayout>();
    // The value and the number stand in the top-left corner, the part of a card that a fanned hand leaves uncovered.
    SceneObject& operations = AddPart(*card, "Operations", {6, 6, 32, 32});
    operations
        .AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Circle,
                                                  .fill = palette::k_paper,
                                                  .edge = palette::k_ink,
                                                  .symbol = CounterSymbol::None})
        .SetTakesRays(false);
    AddLabel(AddPart(operations, "Value", {0, 0, 32, 32}), std::to_string(face.operations), 20 + bigger, palette::k_ink,
             engine::TextAlignment::Centered(), engine::TextWrapping::None);
    SceneObject& number = AddPart(*card, "Number", {44, 8, 90, 28});
    AddLabel(number, std::to_string(face.number), 22 + bigger, palette::k_paper,
             {engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle}, engine::TextWrapping::None);
    layout.m_TextCardNumber = number.GetComponent<engine::Label>();
    // A fanned card shows the start of its title, so the half face's title begins at the left.
    AddLabel(AddPart(*card, "Title", {10, 46, size.x - 20, face.bHalf ? 60.0f : 50.0f}), "${" + face.titleKey + "}",
             20 + bigger, palette::k_ink,
             {face.bHalf ? engine::HorizontalAlignment::Left : engine::HorizontalAlignment::Center,
              engine::VerticalAlignment::Top},
             engine::TextWrapping::Wrap);
    if (!face.bHalf) {
        SceneObject& text = AddPart(*card, "Text", {14, 100, size.x - 28, 180});
        AddLabel(text, "${" + face.textKey + "}", 16, palette::k_ink,
                 {engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top}, engine::TextWrapping::Wrap);
        // One text serves every kind of game: the card script has no texts of its own for the bot.
        for (auto* texts : {&layout.m_GenericTextObjects, &layout.m_SoloTextObjects, &layout.m_MultiplayerTextObjects})
            texts->emplace_back(&text);
    }
    if (face.fate != CardFace::Fate::None) {
        // Removed: a solid red bar; lapsing: a hollow one. The full face says which in words under the text; the half
        // face has the bar alone, in its band.
        const bool bRemoved = face.fate == CardFace::Fate::Removed;
        SceneObject& mark = face.bHalf ? AddPart(*card, "Mark", {size.x - 72, 8, 28, 28})
                                       : AddPart(*card, "Mark", {10, size.y - 46, size.x - 20, 38});
        if (face.bHalf) {
            // On paper, so that the bar stands out from a band of any side's colour.
            mark.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Square,
                                                          .fill = palette::k_paper,
                                                          .edge = palette::k_ink,
                                                          .symbol = CounterSymbol::None})
                .SetTakesRays(false);
        }
        SceneObject& bar = AddPart(mark, "Bar", face.bHalf ? engine::Rect{6, 6, 16, 16} : engine::Rect{0, 11, 16, 16});
        bar.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Square,
                                                     .fill = bRemoved ? palette::k_automatic : palette::k_paper,
                                                     .edge = palette::k_automatic,
                                                     .symbol = CounterSymbol::None})
            .SetTakesRays(false);
        if (!face.bHalf)
            AddLabel(AddPart(mark, "Label", {22, 0, size.x - 42, 38}),
                     bRemoved ? "${Key_CardRemoved}" : "${Key_CardLapsing}", 14, palette::k_ink,
                     {engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle},
                     engine::TextWrapping::Wrap);
    }
    return card;
}

std::unique_ptr<SceneObject> CardTemplates::BuildBack(engine::Engine& engine, bool bHalf) {
    const engine::Vector2 size = bHalf ? k_halfSize : k_fullSize;
    auto back = MakeBlank(engine, bHalf ? "Card back half" : "Card back", size, palette::k_hidden);
    SceneObject& frame = AddPart(*back, "Frame", {10, 10, size.x - 20, size.y - 20});
    frame.AddComponent<engine::Image>(palette::k_us).SetTakesRays(false);
    const float emblem = std::min(size.x, size.y) * 0.5f;
    SceneObject& star = AddPart(*back, "Emblem", {(size.x - emblem) / 2, (size.y - emblem) / 2, emblem, emblem});
    star.AddComponent<CounterGraphic>(CounterLook{.shape = CounterShape::Circle,
                                                  .fill = palette::k_jihadist,
                                                  .edge = palette::k_paper,
                                                  .symbol = CounterSymbol::Star,
                                                  .symbolColor = palette::k_paper})
        .SetTakesRays(false);
    return back;
}

} // namespace kestrovan
