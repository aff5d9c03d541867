#pragma once

#include <array>
#include <string_view>

// The clips of the in-game sound handler's lists, named after its fields, for the board's scene builder. A list that
// the handler picks from at random has at least two clips. The handler finds card sounds by a part of their name and
// round announcements and specific tray sounds by their whole name, which is the last part of the path.

namespace kestrovan::sounds {

template <std::size_t Count>
using Paths = std::array<std::string_view, Count>;

inline constexpr Paths<2> k_ClipActionSelect{"Audio/Effects/ActionSelect_1", "Audio/Effects/ActionSelect_2"};
inline constexpr Paths<2> k_ClipActionActivateCard{"Audio/Effects/ActivateCard_1", "Audio/Effects/ActivateCard_2"};
inline constexpr Paths<2> k_ClipActionMagnifyCard{"Audio/Effects/MagnifyCard_1", "Audio/Effects/MagnifyCard_2"};
inline constexpr Paths<2> k_ClipActionUnmagnifyCard{"Audio/Effects/UnmagnifyCard_1", "Audio/Effects/UnmagnifyCard_2"};
inline constexpr Paths<2> k_ClipStartAnimCardDeck{"Audio/Effects/CardDeck_1", "Audio/Effects/CardDeck_2"};
inline constexpr Paths<2> k_ClipStartAnimCardDiscard{"Audio/Effects/CardDiscard_1", "Audio/Effects/CardDiscard_2"};
inline constexpr Paths<2> k_ClipStartAnimCardSlide{"Audio/Effects/CardSlide_1", "Audio/Effects/CardSlide_2"};
inline constexpr Paths<2> k_ClipStartCardDrag{"Audio/Effects/CardDragStart_1", "Audio/Effects/CardDragStart_2"};
inline constexpr Paths<2> k_ClipUpdateCardDrag{"Audio/Effects/CardDragUpdate_1", "Audio/Effects/CardDragUpdate_2"};
inline constexpr Paths<2> k_ClipCardSwipe{"Audio/Effects/CardSwipe_1", "Audio/Effects/CardSwipe_2"};
inline constexpr Paths<2> k_ClipCellPlaced{"Audio/Effects/CellPlaced_1", "Audio/Effects/CellPlaced_2"};
/// Two for each name that the rules library sends.
inline constexpr Paths<10> k_ClipUseCardSounds{"Audio/Effects/UseCard_blast_1",  "Audio/Effects/UseCard_blast_2",
                                               "Audio/Effects/UseCard_coins_1",  "Audio/Effects/UseCard_coins_2",
                                               "Audio/Effects/UseCard_engine_1", "Audio/Effects/UseCard_engine_2",
                                               "Audio/Effects/UseCard_radio_1",  "Audio/Effects/UseCard_radio_2",
                                               "Audio/Effects/UseCard_voices_1", "Audio/Effects/UseCard_voices_2"};
inline constexpr Paths<2> k_ClipOperationJihad{"Audio/Effects/OperationJihad_1", "Audio/Effects/OperationJihad_2"};
inline constexpr Paths<2> k_ClipOperationPlot{"Audio/Effects/OperationPlot_1", "Audio/Effects/OperationPlot_2"};
inline constexpr Paths<2> k_ClipOperationRecruit{"Audio/Effects/OperationRecruit_1",
                                                 "Audio/Effects/OperationRecruit_2"};
inline constexpr Paths<2> k_ClipOperationReserves{"Audio/Effects/OperationReserves_1",
                                                  "Audio/Effects/OperationReserves_2"};
inline constexpr Paths<2> k_ClipOperationTravel{"Audio/Effects/OperationTravel_1", "Audio/Effects/OperationTravel_2"};
inline constexpr Paths<2> k_ClipOperationWarOfIdeas{"Audio/Effects/OperationWarOfIdeas_1",
                                                    "Audio/Effects/OperationWarOfIdeas_2"};
/// Rounds 1 and 2 are the Jihadist's, 3 and 4 the US's, and 5 carries out the plots.
inline constexpr Paths<6> k_ClipRoundAnnounce{
    "Audio/Announcements/RoundAnnounce_1", "Audio/Announcements/RoundAnnounce_2",
    "Audio/Announcements/RoundAnnounce_3", "Audio/Announcements/RoundAnnounce_4",
    "Audio/Announcements/RoundAnnounce_5", "Audio/Announcements/RoundAnnounce_EndTurn"};
inline constexpr Paths<3> k_ClipDiceRoll{"Audio/Effects/DiceRoll_1", "Audio/Effects/DiceRoll_2",
                                         "Audio/Effects/DiceRoll_3"};
inline constexpr Paths<2> k_ClipTrayOpen{"Audio/Effects/TrayOpen_1", "Audio/Effects/TrayOpen_2"};
inline constexpr Paths<2> k_ClipTrayClose{"Audio/Effects/TrayClose_1", "Audio/Effects/TrayClose_2"};
inline constexpr Paths<2> k_ClipSpecificTraysOpen{"Audio/Effects/HandTrayOpen", "Audio/Effects/LogTrayOpen"};
inline constexpr Paths<2> k_ClipSpecificTraysClose{"Audio/Effects/HandTrayClose", "Audio/Effects/LogTrayClose"};

} // namespace kestrovan::sounds
