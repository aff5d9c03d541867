/*
 * Builds a widget tree of fixed size, so that runs can be compared with each other.
 * BuildWidgetScreen stacks rows in a vertical group, and AddHand fills each row with hands of a
 * title and a group of cards. The card pixels are computed here rather than loaded, and only their
 * alpha depends on the chosen art.
 */
#include "bench/support/WidgetScreen.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

using namespace engine;

constexpr int k_rowCount = 50;
constexpr int k_handsPerRow = 10;
constexpr int k_cardsPerHand = 3;
constexpr int k_cardWidth = 64;
constexpr int k_cardHeight = 96;
constexpr float k_fontSize = 14;
constexpr float k_rowOverlap = 93;

constexpr float k_cornerRadius = 8;

/// How much of the pixel lies inside the card's rounded corner, roughly, with a soft edge of one pixel.
std::uint8_t GetCornerAlpha(int x, int y) {
    // Zero in the straight part of a side, otherwise how far the pixel's centre lies beyond it.
    // Pixel (0, 0) gives 7.5 twice, a length of 10.6 and alpha 0; pixel (2, 2) gives 5.5 twice,
    // 7.78 and alpha 184; pixel (0, 48) gives 7.5 and 0, so it stays at 255.
    const auto distance = [](int at, int size) {
        return std::max(0.0f, std::max(k_cornerRadius - (static_cast<float>(at) + 0.5f),
                                       static_cast<float>(at) + 0.5f - (static_cast<float>(size) - k_cornerRadius)));
    };
    const float fromCorner = std::hypot(distance(x, k_cardWidth), distance(y, k_cardHeight));
    return static_cast<std::uint8_t>(std::clamp(k_cornerRadius + 0.5f - fromCorner, 0.0f, 1.0f) * 255);
}

/// A gradient, so that a renderer has real pixels to sample.
Sprite MakeCardSprite(CardArt art) {
    constexpr std::uint8_t k_translucent = 200;
    Bitmap bitmap{.name = "card", .width = k_cardWidth, .height = k_cardHeight};
    // The coordinates double as colour values, hence the byte counters. They need both card sizes
    // to stay below 256, or the loops would never end.
    for (std::uint8_t y = 0; y < k_cardHeight; ++y) {
        for (std::uint8_t x = 0; x < k_cardWidth; ++x) {
            const std::uint8_t alpha = art == CardArt::Rounded  ? GetCornerAlpha(x, y)
                                       : art == CardArt::Opaque ? std::uint8_t{255}
                                                                : k_translucent;
            bitmap.pixels.insert(bitmap.pixels.end(), {x, y, 128, alpha});
        }
    }
    return {std::make_shared<Bitmap>(std::move(bitmap))};
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const LinearLayout& layout) {
    return parent.CreateChild(std::move(name)).AddComponent<LinearLayoutGroup>(layout).GetObject();
}

void AddHand(SceneObject& row, int number, const Sprite& sprite) {
    SceneObject& hand = AddGroup(row, "hand", {.axis = Axis::Vertical, .widths = ChildSizing::Expand});
    // Padding to four digits keeps every title at 20 characters, from player 0000 to 0499.
    hand.CreateChild("title").AddComponent<PlainLabel>(fmt::format("Cards of player {:04}", number),
                                                       LabelStyle{.fontSize = k_fontSize});
    SceneObject& cards = AddGroup(hand, "cards", {});
    for (int card = 0; card < k_cardsPerHand; ++card)
        cards.CreateChild("card").AddComponent<Image>(Color::White(), sprite);
}

} // namespace

std::unique_ptr<SceneObject> BuildWidgetScreen(Engine& engine, CardArt art) {
    auto screen = std::make_unique<SceneObject>(engine, "Widget Screen");
    screen->AddComponent<Canvas>();
    screen->AddComponent<LinearLayoutGroup>(LinearLayout{.axis = Axis::Vertical, .spacing = -k_rowOverlap});

    // Made once, outside the loops, so the pixels are not computed again for each card.
    const Sprite sprite = MakeCardSprite(art);
    for (int rowNumber = 0; rowNumber < k_rowCount; ++rowNumber) {
        SceneObject& row = AddGroup(*screen, "row", {});
        for (int hand = 0; hand < k_handsPerRow; ++hand)
            AddHand(row, rowNumber * k_handsPerRow + hand, sprite);
    }
    return screen;
}

} // namespace bench
