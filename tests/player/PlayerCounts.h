#pragma once

#include <map>
#include <ostream>
#include <string>

namespace player {

/// How often a run did each thing that the player can do or see.
struct PlayerCounts {
    /// The widget chosen, by kind and name: "card:Card 157", "country:Iran", "button:Button End Turn".
    std::map<std::string, int> selected;
    std::map<std::string, int> banners;
    /// The popup slots that opened, by number.
    std::map<int, int> popups;
    /// The frames in which each operations overlay was shown.
    std::map<std::string, int> overlays;
    std::map<std::string, int> trays;
    /// The prompts under which the screen offered nothing but Undo, so that the player took its move back.
    std::map<std::string, int> deadEnds;
    int undos = 0;
    int magnifies = 0;
    int pans = 0;
    int zooms = 0;
    int handOvers = 0;

    void Add(const PlayerCounts& other);
    /// One line per group, in a fixed order.
    void Print(std::ostream& out) const;
};

} // namespace player
