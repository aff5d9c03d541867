#include "tests/player/PlayerCounts.h"

namespace player {
namespace {

template <class Key>
void AddEach(std::map<Key, int>& into, const std::map<Key, int>& from) {
    for (const auto& [key, count] : from)
        into[key] += count;
}

template <class Key>
void PrintGroup(std::ostream& out, std::string_view title, const std::map<Key, int>& group) {
    out << title << ':';
    for (const auto& [key, count] : group)
        out << ' ' << key << '=' << count;
    out << '\n';
}

} // namespace

void PlayerCounts::Add(const PlayerCounts& other) {
    AddEach(selected, other.selected);
    AddEach(banners, other.banners);
    AddEach(popups, other.popups);
    AddEach(overlays, other.overlays);
    AddEach(trays, other.trays);
    AddEach(deadEnds, other.deadEnds);
    undos += other.undos;
    magnifies += other.magnifies;
    pans += other.pans;
    zooms += other.zooms;
    handOvers += other.handOvers;
}

void PlayerCounts::Print(std::ostream& out) const {
    PrintGroup(out, "selected", selected);
    PrintGroup(out, "dropped on banner", banners);
    PrintGroup(out, "popup slot opened", popups);
    PrintGroup(out, "overlay frames", overlays);
    PrintGroup(out, "tray", trays);
    PrintGroup(out, "dead end, undone", deadEnds);
    out << "undo=" << undos << " magnify=" << magnifies << " pan=" << pans << " zoom=" << zooms
        << " hand-over=" << handOvers << '\n';
}

} // namespace player
