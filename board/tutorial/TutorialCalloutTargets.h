#pragma once

#include "engine/math/Rect.h"

#include <span>
#include <string_view>
#include <vector>

namespace kestrovan {

/// What a fixed callout of the tutorials marks: a board element, by its scene path. The scripts fix only which callout
/// a step shows; this table fixes what it points at, and tutorials/README.md gives it to the writers of the texts.
struct TutorialCalloutTarget {
    /// How the element's extent is read.
    enum class Extent {
        /// Its own rectangle.
        Own,
        /// Around its children that show: a track's rectangle is the board's, its cells are where it lies.
        Children,
    };

    int type = 0;
    /// The first of these that shows is marked, so that one callout can mark whichever popup is open.
    std::vector<std::string_view> paths;
    Extent extent = Extent::Own;
    /// The marked part of the element, in fractions of it from its top-left corner; the whole of it by default.
    engine::Rect part{0, 0, 1, 1};
    /// For the table of the tutorials' README.
    std::string_view what;
};

/// One row for each fixed callout that a script shows, by type.
std::span<const TutorialCalloutTarget> GetTutorialCalloutTargets();

} // namespace kestrovan
