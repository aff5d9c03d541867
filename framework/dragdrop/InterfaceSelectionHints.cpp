#include "framework/dragdrop/InterfaceSelectionHints.h"

#include <cstdint>
#include <limits>

namespace kestrovan {
namespace {

using engine::Color;

constexpr Color k_green = Color::FromBytes(0, 255, 0, 255);
constexpr Color k_blue = Color::FromBytes(0, 0, 255, 255);
constexpr Color k_red = Color::FromBytes(255, 0, 0, 255);
constexpr Color k_yellow = Color::FromBytes(255, 255, 0, 255);
constexpr Color k_halfYellow = Color::FromBytes(255, 255, 0, 128);
constexpr Color k_white = Color::FromBytes(255, 255, 255, 255);

/// No row uses a shortcut or the zone's instance id.
constexpr DragSelectionHintDefinition Row(int hint, int zone, bool bWorkerSpaceGlow, bool bReturnOnSelection,
                                          Color color, std::optional<std::string_view> text) {
    return {hint, zone, 0, false, bWorkerSpaceGlow, bReturnOnSelection, color, text};
}

// Every hint of the table lies in this range, so the dictionary is an array indexed by the hint's low byte.
constexpr int k_firstHint = 0xA000;
constexpr int k_hintRange = 0x100;

} // namespace

// clang-format off
const std::array<DragSelectionHintDefinition, InterfaceSelectionHints::k_rowCount>
    InterfaceSelectionHints::m_DragSelectionHintMapping{{
    Row(0xA010, 1, false, false, k_green, std::nullopt), // pick up a card
    Row(0xA013, 1, false, false, k_green, std::nullopt), // pick up the card that is being resolved
    Row(0xA021, 2, false, false, k_green, "AB_PlayEvent"), // play the card's event
    Row(0xA022, 3, false, true, k_green, "AB_OpponentEvent"), // play the card with its event for the opponent
    Row(0xA023, 4, false, true, k_green, "AB_AutomaticEvent"), // play the card with its automatic event
    Row(0xA040, 6, false, true, k_green, "AB_JH_Recruit"), // Jihadist Recruit operation
    Row(0xA041, 0, true, false, k_blue, std::nullopt), // Recruit: target country
    Row(0xA044, 7, false, true, k_green, "AB_JH_Travel"), // Travel operation
    Row(0xA045, 0, false, false, k_green, std::nullopt), // Travel: the cells of a source country
    Row(0xA046, 0, true, false, k_halfYellow, std::nullopt), // Travel: a destination country
    Row(0xA047, 0, true, false, k_green, std::nullopt), // Travel: a destination country
    Row(0xA048, 8, false, true, k_green, "AB_JH_Jihad"), // Jihad operation
    Row(0xA049, 0, false, false, k_red, std::nullopt), // Jihad: the cells of a country
    Row(0xA04C, 9, false, true, k_green, "AB_JH_Plot"), // Plot operation
    Row(0xA04D, 10, false, true, k_green, "AB_JH_FirstPlot"), // first plot
    Row(0xA04E, 0, false, false, k_red, std::nullopt), // Plot: the cells of a country
    Row(0xA04F, 0, false, false, k_red, std::nullopt), // Plot: a plot token
    Row(0xA050, 11, false, true, k_green, "AB_US_WarOfIdeas"), // US War of Ideas operation
    Row(0xA051, 0, true, false, k_green, std::nullopt), // War of Ideas: target country
    Row(0xA052, 0, true, false, k_yellow, std::nullopt), // War of Ideas: target country that needs reserves
    Row(0xA056, 12, false, true, k_green, "AB_US_Deploy"), // Deploy operation
    Row(0xA057, 0, true, false, k_green, std::nullopt), // Deploy: a country
    Row(0xA058, 0, true, false, k_yellow, std::nullopt), // Deploy: a country
    Row(0xA05A, 0, true, false, k_red, std::nullopt), // Deploy: a country
    Row(0xA05B, 0, true, false, k_red, std::nullopt), // Deploy: a country
    Row(0xA05C, 0, false, false, k_green, std::nullopt), // Deploy: the troop track
    Row(0xA05D, 0, false, false, k_yellow, std::nullopt), // Deploy: a further choice
    Row(0xA05E, 0, false, false, k_red, std::nullopt), // Deploy: a further choice
    Row(0xA0B0, 0, false, false, k_red, std::nullopt), // a choice with no other use in the client
    Row(0xA060, 13, false, true, k_green, "AB_US_Disrupt"), // Disrupt operation
    Row(0xA062, 0, false, false, k_green, std::nullopt), // Disrupt: a choice
    Row(0xA061, 0, false, false, k_red, std::nullopt), // Disrupt: the cells of a country
    Row(0xA064, 0, false, false, k_yellow, std::nullopt), // Disrupt: a choice
    Row(0xA063, 0, false, false, k_yellow, std::nullopt), // Disrupt: a choice
    Row(0xA065, 0, false, false, k_green, std::nullopt), // Disrupt: a choice
    Row(0xA066, 0, false, false, k_red, std::nullopt), // Disrupt: a choice
    Row(0xA068, 14, false, true, k_green, "AB_US_Alert"), // Alert operation
    Row(0xA069, 0, false, false, k_green, std::nullopt), // Alert: a plot token
    Row(0xA06A, 0, false, false, k_yellow, std::nullopt), // Alert: a plot token
    Row(0xA030, 15, false, true, k_green, "AB_Reserves"), // play the card for reserves
    Row(0xA06D, 5, false, false, k_green, "AB_US_Reassessment"), // play the card for reassessment
    Row(0xA070, 0, true, false, k_blue, std::nullopt), // a country's test or re-roll
    Row(0xA071, 0, true, false, k_green, std::nullopt), // a country choice
    Row(0xA072, 0, false, false, k_red, std::nullopt), // remove a cell
    Row(0xA074, 0, false, false, k_green, std::nullopt), // plot resolution
    Row(0xA075, 0, false, false, k_green, std::nullopt), // the Anaconda scenario set-up and its country tests
    Row(0xA076, 0, false, false, k_green, std::nullopt), // Leak: choose a token
    Row(0xA091, 16, false, false, k_yellow, "AB_Discard"), // discard the card
    Row(0xA090, 1, false, false, k_white, "Key_Take"), // take the card
    Row(0xA081, 17, false, false, k_yellow, "Key_DiscardLastCard"), // discard the last card
    Row(0xA080, 18, false, false, k_yellow, "Key_HoldLastCard"), // hold the last card
}};
// clang-format on

namespace {

/// The row of each hint, counted from 1; 0 for none.
constexpr std::array<std::uint8_t, k_hintRange>
BuildDictionary(const std::array<DragSelectionHintDefinition, InterfaceSelectionHints::k_rowCount>& rows) {
    std::array<std::uint8_t, k_hintRange> dictionary{};
    for (std::size_t row = 0; row < rows.size(); ++row)
        dictionary[static_cast<std::size_t>(rows[row].m_SelectionHint - k_firstHint)] =
            static_cast<std::uint8_t>(row + 1);
    return dictionary;
}

} // namespace

const DragSelectionHintDefinition* InterfaceSelectionHints::FindSelectionHintDefinition(int hint) {
    static const std::array<std::uint8_t, k_hintRange> s_dictionary = BuildDictionary(m_DragSelectionHintMapping);
    if (hint < k_firstHint || hint >= k_firstHint + k_hintRange)
        return nullptr;
    const std::uint8_t row = s_dictionary[static_cast<std::size_t>(hint - k_firstHint)];
    return row != 0 ? &m_DragSelectionHintMapping[row - 1u] : nullptr;
}

} // namespace kestrovan
