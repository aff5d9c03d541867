/*
 * Adds up, prints and passes on the tallies of a run. Adding merges the keyed groups key by key,
 * printing gives a summary for people, and writing and reading carry the numbers through a
 * tab-separated text. Writing and reading share one list of field names, while adding and printing
 * each spell out the fields themselves, so a new count needs an entry in all three places. Reading
 * adds to what the object already holds, so several written runs can be read into one sum.
 */
#include "tests/player/PlayerCounts.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace player {
namespace {

template <class Key>
void AddEach(std::map<Key, int>& into, const std::map<Key, int>& from) {
    // A key that `into` lacks starts at 0, so {a=2} and {a=1, b=3} give {a=3, b=3}.
    for (const auto& [key, count] : from)
        into[key] += count;
}

template <class Key>
void PrintGroup(std::ostream& out, std::string_view title, const std::map<Key, int>& group) {
    // A group without entries still prints its title and colon, so the summary keeps the same
    // lines from run to run.
    out << title << ':';
    for (const auto& [key, count] : group)
        out << ' ' << key << '=' << count;
    out << '\n';
}

/// Calls the visitor with the name and the field of every count, so that writing and reading agree on what there is.
template <class Counts, class Visitor>
void VisitCounts(Counts& counts, Visitor&& visit) {
    // These names are the first field of each written line and so part of the format: after a
    // renaming, `Read` rejects lines written under the old name. `Counts` is deduced as const for
    // `Write` and as mutable for `Read`.
    visit("selected", counts.selected);
    visit("banners", counts.banners);
    visit("popups", counts.popups);
    visit("overlays", counts.overlays);
    visit("trays", counts.trays);
    visit("deadEnds", counts.deadEnds);
    visit("magnifyButtons", counts.magnifyButtons);
    visit("regions", counts.regions);
    visit("undos", counts.undos);
    visit("magnifies", counts.magnifies);
    visit("pans", counts.pans);
    visit("zoomIns", counts.zoomIns);
    visit("zoomOuts", counts.zoomOuts);
    visit("handOvers", counts.handOvers);
    visit("tokenDrags", counts.tokenDrags);
    visit("jihadCells", counts.jihadCells);
    visit("tooltips", counts.tooltips);
    visit("tooltipMisses", counts.tooltipMisses);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12" gives 12, while "12x", an empty text and a value
    // too large for the type give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

void PlayerCounts::Add(const PlayerCounts& other) {
    AddEach(selected, other.selected);
    AddEach(banners, other.banners);
    AddEach(popups, other.popups);
    AddEach(overlays, other.overlays);
    AddEach(trays, other.trays);
    AddEach(deadEnds, other.deadEnds);
    AddEach(magnifyButtons, other.magnifyButtons);
    AddEach(regions, other.regions);
    undos += other.undos;
    magnifies += other.magnifies;
    pans += other.pans;
    zoomIns += other.zoomIns;
    zoomOuts += other.zoomOuts;
    handOvers += other.handOvers;
    tokenDrags += other.tokenDrags;
    jihadCells += other.jihadCells;
    tooltips += other.tooltips;
    AddEach(tooltipMisses, other.tooltipMisses);
}

void PlayerCounts::Print(std::ostream& out) const {
    PrintGroup(out, "selected", selected);
    PrintGroup(out, "dropped on banner", banners);
    PrintGroup(out, "popup slot opened", popups);
    PrintGroup(out, "overlay frames", overlays);
    PrintGroup(out, "tray", trays);
    PrintGroup(out, "dead end, undone", deadEnds);
    PrintGroup(out, "magnify button", magnifyButtons);
    PrintGroup(out, "region", regions);
    PrintGroup(out, "no tooltip on", tooltipMisses);
    out << "undo=" << undos << " magnify=" << magnifies << " pan=" << pans << " zoom in=" << zoomIns
        << " zoom out=" << zoomOuts << " hand-over=" << handOvers << " token drag=" << tokenDrags
        << " jihad by cell=" << jihadCells << " tooltip=" << tooltips << '\n';
}

void PlayerCounts::Write(std::ostream& out) const {
    // Names, prompts and keys hold no tab or line break, so those separate the fields.
    VisitCounts(*this, [&out](std::string_view name, const auto& field) {
        // A plain number has no key and takes one tab, a map entry takes two. An empty map writes
        // no line at all.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            out << name << '\t' << field << '\n';
        } else {
            for (const auto& [key, count] : field)
                out << name << '\t' << key << '\t' << count << '\n';
        }
    });
}

bool PlayerCounts::Read(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
        const std::string_view text(line);
        const std::size_t first = text.find('\t');
        // In "selected", tab, "country:Iran", tab, "2" the tabs stand at 8 and 21, and the key is
        // the 12 characters between them. A plain number has one tab, so both searches find the
        // same one.
        const std::size_t last = text.rfind('\t');
        if (first == std::string_view::npos)
            return false;
        const std::string_view name = text.substr(0, first);
        const std::optional<int> count = ParseNumber<int>(text.substr(last + 1));
        // Stays false for an unknown name, a count that does not parse, or a number of tabs that
        // does not suit the field, and each of these ends the reading.
        bool bRead = false;
        VisitCounts(*this, [&](std::string_view fieldName, auto& field) {
            using Field = std::decay_t<decltype(field)>;
            if (fieldName != name || !count)
                return;
            if constexpr (std::is_same_v<Field, int>) {
                bRead = first == last;
                if (bRead)
                    field += *count;
            } else if (first != last) {
                const std::string_view key = text.substr(first + 1, last - first - 1);
                if constexpr (std::is_same_v<typename Field::key_type, int>) {
                    // The popup slots are keyed by number, so their key must parse as well.
                    if (const std::optional<int> number = ParseNumber<int>(key)) {
                        field[*number] += *count;
                        bRead = true;
                    }
                } else {
                    field[std::string(key)] += *count;
                    bRead = true;
                }
            }
        });
        if (!bRead)
            return false;
    }
    return true;
}

} // namespace player
