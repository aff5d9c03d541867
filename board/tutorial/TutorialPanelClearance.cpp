/*
 * Late in the frame, gathers the boxes of the lit and the marked countries in the plane of the
 * panel's parent and looks for the shortest straight slide that clears them. The search itself is
 * static and works on plain rectangles only. Between frames the component remembers the placement
 * and its own slide separately: their sum tells it whether something else has moved the panel, and
 * the placement is what each new search starts from, so slides do not add up.
 */
#include "board/tutorial/TutorialPanelClearance.h"

#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tutorial/TutorialCalloutFill.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

/// A hair of slack for the float round trip of the anchored position.
constexpr float k_placedSlack = 0.01f;

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The screen rectangle of an object in the plane of the area's own rectangle.
std::optional<Rect> InAreaOf(const RectTransform& area, const RectTransform& object) {
    const Rect screen = object.GetScreenBounds();
    const std::optional<Vector2> low = area.ScreenToLocal({screen.x, screen.y});
    const std::optional<Vector2> high = area.ScreenToLocal({screen.x + screen.width, screen.y + screen.height});
    if (!low || !high)
        return std::nullopt;
    // The corners are sorted so that width and height stay positive even if the conversion swaps
    // them.
    const Vector2 min{std::min(low->x, high->x), std::min(low->y, high->y)};
    const Vector2 max{std::max(low->x, high->x), std::max(low->y, high->y)};
    // The margin goes on all four sides: a box of 100 by 60 becomes 128 by 88.
    return Rect{min.x - TutorialPanelClearance::k_margin, min.y - TutorialPanelClearance::k_margin,
                max.x - min.x + 2 * TutorialPanelClearance::k_margin,
                max.y - min.y + 2 * TutorialPanelClearance::k_margin};
}

bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

/// Whether the country or a counter on it is lit: the player is to click there.
bool IsLit(const KestrovanCountry& country) {
    if (IsShown(country.m_WorkerSpaceGlow))
        return true;
    // A std::function, because the lambda calls itself to reach tokens at any depth. An inactive
    // child ends its branch, so a glow below it does not count.
    const std::function<bool(const engine::SceneObject&)> hasLitToken = [&](const engine::SceneObject& object) {
        for (const auto& child : object.GetChildren()) {
            if (!child || !child->IsActiveInHierarchy())
                continue;
            const auto* token = child->GetComponent<KestrovanToken>();
            if ((token && IsShown(token->m_WorkerGlow)) || hasLitToken(*child))
                return true;
        }
        return false;
    };
    return hasLitToken(country.GetObject());
}

/// Whether a template ring of the step stands on the country: the tutorial puts its copies among the box's children.
bool IsMarked(const KestrovanCountry& country) {
    return std::ranges::any_of(country.GetObject().GetChildren(), [](const auto& child) {
        return child && child->IsActiveInHierarchy() && child->template GetComponent<TutorialCalloutFill>();
    });
}

} // namespace

std::optional<Vector2> TutorialPanelClearance::FindStepOffset(const Rect& placed, const Rect& area,
                                                              std::span<const Rect> lit, std::span<const Rect> marked) {
    if (marked.empty())
        return FindClearOffset(placed, area, lit);
    // Both groups are tried together first; the marked ones are given up only when no slide clears
    // them all.
    std::vector<Rect> kept(lit.begin(), lit.end());
    kept.insert(kept.end(), marked.begin(), marked.end());
    if (const std::optional<Vector2> offset = FindClearOffset(placed, area, kept))
        return offset;
    return FindClearOffset(placed, area, lit);
}

std::optional<Vector2> TutorialPanelClearance::FindClearOffset(const Rect& placed, const Rect& area,
                                                               std::span<const Rect> kept) {
    const auto isClear = [&](Vector2 offset) {
        const Rect moved = Moved(placed, offset);
        return std::ranges::none_of(kept, [&](const Rect& each) { return moved.Overlaps(each); });
    };
    // The placement itself is accepted without the test against the area, which applies to slides
    // only.
    if (isClear({}))
        return Vector2{};
    // A panel that lies inside the area cannot slide further than its longer side and still be
    // inside, so the search ends there.
    const float reach = std::max(area.width, area.height);
    for (float distance = k_step; distance <= reach; distance += k_step) {
        // Down, up, left, right at equal distance, never diagonally. A panel from y 100 to 300
        // over a box that starts at 275 still overlaps after 10 and 20 and is clear at 30 down,
        // with its top at 270.
        for (const Vector2 offset :
             {Vector2{0, -distance}, Vector2{0, distance}, Vector2{-distance, 0}, Vector2{distance, 0}}) {
            if (Inside(Moved(placed, offset), area) && isClear(offset))
                return offset;
        }
    }
    return std::nullopt;
}

void TutorialPanelClearance::LateFrameStep() {
    RectTransform& rect = RectTransform::Of(GetObject());
    // The position differs from the one last written here, so the panel was placed anew: that
    // becomes the placement and the old slide is dropped.
    if ((rect.GetAnchoredPosition() - (m_placed + m_offset)).Length() > k_placedSlack) {
        m_placed = rect.GetAnchoredPosition();
        m_offset = {};
    }
    const engine::SceneObject* parent = GetObject().GetParent();
    const auto* area = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const KestrovanCountryManager* countries = m_CountryManager.Get();
    if (!area || !countries)
        return;
    std::vector<Rect> lit;
    std::vector<Rect> marked;
    for (const auto& country : countries->GetActiveCountries()) {
        if (!country)
            continue;
        // A country that is both lit and marked counts as lit, so it stays in the fallback search.
        std::vector<Rect>* kept = IsLit(*country) ? &lit : IsMarked(*country) ? &marked : nullptr;
        if (!kept)
            continue;
        if (const auto* box = country->GetObject().GetComponent<RectTransform>())
            if (const std::optional<Rect> inArea = InAreaOf(*area, *box))
                kept->push_back(*inArea);
    }
    // The current position contains the slide, which is taken off so that the search starts from
    // the placement.
    const Vector2 at = GetTransform().GetLocalPosition().XY() - m_offset;
    const Rect placed = Moved(rect.GetRect(), at);
    // Without a clear place the slide is zero and the panel returns to its placement.
    const Vector2 offset = FindStepOffset(placed, area->GetRect(), lit, marked).value_or(Vector2{});
    if (offset == m_offset)
        return;
    m_offset = offset;
    rect.SetAnchoredPosition(m_placed + offset);
}

} // namespace kestrovan
