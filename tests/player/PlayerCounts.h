#pragma once

#include <istream>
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
    /// The buttons pressed on a magnified card, by name: "Magnify Close", "Magnify Next", "Action 0".
    std::map<std::string, int> magnifyButtons;
    /// The map's region buttons pressed, by name.
    std::map<std::string, int> regions;
    int undos = 0;
    /// Cards pressed and released in place, which magnifies them.
    int magnifies = 0;
    int pans = 0;
    int zoomIns = 0;
    int zoomOuts = 0;
    int handOvers = 0;
    /// Lit counters dragged and let go, which puts them back unless a lit zone takes them.
    int tokenDrags = 0;
    /// Ringed cells clicked during a Jihad whose click chose the jihad there, the ring going with the choice.
    int jihadCells = 0;
    /// Countries on which the pointer rested and whose tooltip showed with the country's name, inside the window.
    int tooltips = 0;
    /// The countries on which the pointer rested without such a tooltip, by name.
    std::map<std::string, int> tooltipMisses;

    void Add(const PlayerCounts& other);
    /// One line per group, in a fixed order.
    void Print(std::ostream& out) const;
    /// Every count, a line each, for `Read` in another process: a child's game reaches the parent's sum this way.
    void Write(std::ostream& out) const;
    /// What `Write` wrote; false, with the counts read so far, on a line that it did not write.
    bool Read(std::istream& in);
};

} // namespace player
