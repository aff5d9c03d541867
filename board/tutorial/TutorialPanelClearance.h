#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

#include <optional>
#include <span>

namespace kestrovan {

class KestrovanCountryManager;

/// Keeps the tutorial's panel off the countries, and the countries of the counters, that its step asks the player to
/// click, and off the country boxes that its step's template rings mark, which its text talks about. A step's
/// placement is kept wherever it leaves all of them in sight; where the panel would cover one, it slides the least
/// distance that uncovers them all while it stays on the screen (or, where none does, the lit ones alone), and goes
/// back to the placement once they are no longer lit or marked.
class TutorialPanelClearance final : public engine::Component {
public:
    /// Room for a lit country's glow and a callout's ring around it, in reference units.
    static constexpr float k_margin = 14;
    /// The slide is tried in steps of this many reference units.
    static constexpr float k_step = 10;

    engine::Handle<KestrovanCountryManager> m_CountryManager;

    /// The least offset from the placed rectangle, inside the area, that overlaps none of the kept rectangles; none
    /// where there is no such place. Tried along y first, as the placements sit on the sides of the screen.
    static std::optional<engine::Vector2> FindClearOffset(const engine::Rect& placed, const engine::Rect& area,
                                                          std::span<const engine::Rect> kept);
    /// The least offset that uncovers both the lit and the marked rectangles. Where none uncovers them all, the lit
    /// ones come first, as the step waits for a click there: the least offset that uncovers them alone.
    static std::optional<engine::Vector2> FindStepOffset(const engine::Rect& placed, const engine::Rect& area,
                                                         std::span<const engine::Rect> lit,
                                                         std::span<const engine::Rect> marked);

private:
    void LateFrameStep() override;

    /// Where the step's driver last put the panel, and the slide added to it since.
    engine::Vector2 m_placed;
    engine::Vector2 m_offset;
};

} // namespace kestrovan
