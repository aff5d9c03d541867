/*
 * Supplies functions that each build one die on demand: a square in ink, a smaller coloured face
 * on it and white pips. The pip table and the returned list are both indexed by the value rolled,
 * so slot 0 exists but holds no die. popup::AddDie relies on this when it picks a face.
 */
#include "decisions/popups/PopupDice.h"

#include "board/tokens/BoardPalette.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "framework/build/WidgetKit.h"

#include <array>

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

/// Pip places on a 3 x 3 grid, from the top-left, for each face.
constexpr std::array<std::array<bool, 9>, 7> k_pips{{
    {},
    {{false, false, false, false, true, false, false, false, false}},
    {{true, false, false, false, false, false, false, false, true}},
    {{true, false, false, false, true, false, false, false, true}},
    {{true, false, true, false, false, false, true, false, true}},
    {{true, false, true, false, true, false, true, false, true}},
    {{true, false, true, true, false, true, true, false, true}},
}};

} // namespace

popup::DieFaces PopupDice::MakeFaces(engine::Color color) {
    popup::DieFaces faces(k_pips.size());
    for (std::size_t value = 1; value < k_pips.size(); ++value) {
        // Colour and value are captured by copy, because the function runs after this loop has
        // ended.
        faces[value] = [color, value](engine::Engine& engine) {
            auto die = std::make_unique<SceneObject>(engine, "Die " + std::to_string(value));
            engine::RectTransform::Of(*die).Place(engine::anchor::k_center, {0, 0}, {k_dieSize, k_dieSize});
            die->AddComponent<engine::Image>(palette::k_ink);
            // A face 4 smaller than the die leaves a rim of 2 on each side.
            SceneObject& face =
                WidgetKit::Panel(*die, "Face", build::Place::Centered({k_dieSize - 4, k_dieSize - 4}), color)
                    .GetObject();
            constexpr float pip = k_dieSize / 6;
            constexpr float step = k_dieSize / 3.6f;
            for (std::size_t at = 0; at < 9; ++at) {
                if (!k_pips[value][at])
                    continue;
                // Place 2 gives column 2 and row 0, so the pip goes to (step, step), the top
                // right. Place 6 goes to (-step, -step), the bottom left.
                const Vector2 position{(static_cast<float>(at % 3) - 1) * step,
                                       (1 - static_cast<float>(at / 3)) * step};
                WidgetKit::Panel(face, "Pip", build::Place::Centered({pip, pip}, position), engine::Color::White());
            }
            return die;
        };
    }
    return faces;
}

} // namespace kestrovan
