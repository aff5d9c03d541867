#pragma once

#include "engine/math/Color.h"

namespace kestrovan::palette {

// The two faction colours, muted so that the bright glows of the selection hints always stand out.
inline constexpr engine::Color k_jihadist = engine::Color::FromBytes(0x5A, 0x63, 0x2E);
inline constexpr engine::Color k_us = engine::Color::FromBytes(0x26, 0x37, 0x5C);
inline constexpr engine::Color k_neutral = engine::Color::FromBytes(0x6E, 0x6A, 0x62);
inline constexpr engine::Color k_automatic = engine::Color::FromBytes(0x7A, 0x3B, 0x2E);

inline constexpr engine::Color k_ink = engine::Color::FromBytes(0x22, 0x22, 0x22);
inline constexpr engine::Color k_paper = engine::Color::FromBytes(0xF6, 0xF1, 0xE4);
inline constexpr engine::Color k_hidden = engine::Color::FromBytes(0x4A, 0x4A, 0x4A);

// Governance, alignment and posture: one colour each, and a symbol of their own beside it.
inline constexpr engine::Color k_governance[] = {
    k_neutral, engine::Color::FromBytes(0x3E, 0x8E, 0x4F), engine::Color::FromBytes(0xC9, 0xA2, 0x27),
    engine::Color::FromBytes(0xC8, 0x6A, 0x24), engine::Color::FromBytes(0x8E, 0x1F, 0x1F)};
inline constexpr engine::Color k_alignment[] = {k_neutral, engine::Color::FromBytes(0x2F, 0x6F, 0xB5),
                                                engine::Color::FromBytes(0x9A, 0x96, 0x8C),
                                                engine::Color::FromBytes(0x6B, 0x2A, 0x6E)};
inline constexpr engine::Color k_posture[] = {k_neutral, engine::Color::FromBytes(0x6C, 0xA9, 0xC9),
                                              engine::Color::FromBytes(0x3A, 0x3F, 0x4A)};

// The travel marks by travel colour index: none, leaving (a cell that is about to move) and arriving (where it goes).
inline constexpr engine::Color k_travel[] = {engine::Color::Clear(), engine::Color::FromBytes(0xE8, 0x8A, 0x1A),
                                             engine::Color::FromBytes(0x2B, 0xB5, 0x9A)};

inline constexpr engine::Color k_boxFill = engine::Color::FromBytes(0xFB, 0xF8, 0xF0, 0xE8);
inline constexpr engine::Color k_slot = engine::Color::FromBytes(0xDD, 0xD6, 0xC4);

} // namespace kestrovan::palette
