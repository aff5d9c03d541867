#pragma once

#include "engine/math/Color.h"

namespace kestrovan {

/// The colours and line widths of the map, in one place so that the board and the popups draw it alike.
struct MapStyle {
    engine::Color sea = engine::Color::FromBytes(0x8F, 0xAE, 0xC2);
    engine::Color otherLand = engine::Color::FromBytes(0xCF, 0xCB, 0xC0);
    engine::Color countryLand = engine::Color::FromBytes(0xEC, 0xE3, 0xCB);
    engine::Color border = engine::Color::FromBytes(0x9A, 0x94, 0x86);
    engine::Color coast = engine::Color::FromBytes(0x55, 0x66, 0x72);
    engine::Color outline = engine::Color::FromBytes(0x3B, 0x3A, 0x36);
    /// In map units, so that lines grow with the zoom as the land does.
    float borderWidth = 1.0f;
    float coastWidth = 1.4f;
    float outlineWidth = 2.0f;
};

} // namespace kestrovan
