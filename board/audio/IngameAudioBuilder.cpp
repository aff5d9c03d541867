/*
 * Creates the scene object that plays the board's sound effects and fills its clip lists from
 * tables of names. Build first adds the handler component, then gives it the managers and sources
 * from which it works, and only then walks the tables. Each path goes through Add, which requests
 * one clip and appends it to its list when it arrives. Build doesn't wait for the clips, so the
 * handler is handed on while its lists may still be empty or partly filled.
 */
#include "board/audio/IngameAudioBuilder.h"

#include "board/BoardRefs.h"
#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "board/trays/TrayToggle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "framework/audio/ClipLoading.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using Handler = KestrovanAudioHandlerIngame;
using List = Handler::ClipList Handler::*;

/// Each list and its clips: "Audio/Effects/" + the name, with "_1", "_2"... up to the count.
constexpr struct {
    // A pointer to a member, so the table can be constant and name a list before a handler exists;
    // Build binds it to its handler with handler.*each.list.
    List list;
    const char* name;
    int count;
} k_lists[] = {
    {&Handler::m_ClipActionSelect, "ActionSelect", 2},
    {&Handler::m_ClipActionActivateCard, "ActivateCard", 2},
    {&Handler::m_ClipActionMagnifyCard, "MagnifyCard", 2},
    {&Handler::m_ClipActionUnmagnifyCard, "UnmagnifyCard", 2},
    {&Handler::m_ClipStartAnimCardDeck, "CardDeck", 2},
    {&Handler::m_ClipStartAnimCardDiscard, "CardDiscard", 2},
    {&Handler::m_ClipStartAnimCardSlide, "CardSlide", 2},
    {&Handler::m_ClipStartCardDrag, "CardDragStart", 2},
    {&Handler::m_ClipUpdateCardDrag, "CardDragUpdate", 2},
    {&Handler::m_ClipCardSwipe, "CardSwipe", 2},
    {&Handler::m_ClipCellPlaced, "CellPlaced", 2},
    {&Handler::m_ClipOperationJihad, "OperationJihad", 2},
    {&Handler::m_ClipOperationPlot, "OperationPlot", 2},
    {&Handler::m_ClipOperationRecruit, "OperationRecruit", 2},
    {&Handler::m_ClipOperationReserves, "OperationReserves", 2},
    {&Handler::m_ClipOperationTravel, "OperationTravel", 2},
    {&Handler::m_ClipOperationWarOfIdeas, "OperationWarOfIdeas", 2},
    {&Handler::m_ClipDiceRoll, "DiceRoll", 3},
    {&Handler::m_ClipTrayOpen, "TrayOpen", 2},
    {&Handler::m_ClipTrayClose, "TrayClose", 2},
};
/// The card sounds that the library names by a part of their name.
constexpr const char* k_useCardSounds[] = {"blast", "coins", "engine", "radio", "voices"};
// These names are complete, as the last one ends in a word and not a number, so no counter is
// added to them.
constexpr const char* k_roundAnnouncements[] = {"RoundAnnounce_1", "RoundAnnounce_2", "RoundAnnounce_3",
                                                "RoundAnnounce_4", "RoundAnnounce_5", "RoundAnnounce_EndTurn"};

/// The clips arrive in the order of their requests, so each list keeps the order of its paths. Until then a sound of
/// the list plays nothing.
void Add(engine::Engine& engine, Handler& handler, Handler::ClipList& list, const std::string& path) {
    // The callback keeps a reference to the list and uses it after this function has returned. The
    // list therefore has to be a member of the handler; a local one would be gone when the clip
    // arrives.
    LoadClipAsync(engine, path, handler,
                  [&list](std::shared_ptr<const engine::AudioClip> clip) { list.push_back(std::move(clip)); });
}

engine::AudioSource& AddSource(engine::SceneObject& parent, const char* name) {
    return parent.CreateChild(name).AddComponent<engine::AudioSource>();
}

} // namespace

// The pieces' managers have to be in refs before this call, because their handles are copied here
// once.
void IngameAudioBuilder::Build(engine::Scene& scene, BoardRefs& refs) {
    engine::Engine& engine = scene.GetEngine();
    engine::SceneObject& object = scene.CreateObject(k_objectName);
    object.SetTag(std::string(TrayToggle::k_audioManagerTag));
    auto& handler = object.AddComponent<Handler>();
    // The handler subscribes to both managers on its first frame, so the handles have to be set by
    // then; it skips one that is null.
    handler.m_AnimationManager = refs.m_AnimationManager;
    handler.m_DragManager = refs.m_DragManager;
    // Three separate sources, because the drag and the announcement each replace their source's
    // clip, and the announcement also changes its source's volume. On a shared source that would
    // disturb the other effects.
    handler.m_AudioSource = AddSource(object, "Effects");
    handler.m_DragAudioSource = AddSource(object, "Card Drag");
    handler.m_RoundAnnounceSource = AddSource(object, "Round Announcement");
    for (const auto& each : k_lists) {
        // The numbers start at 1: "DiceRoll" with a count of 3 asks for DiceRoll_1, DiceRoll_2 and
        // DiceRoll_3.
        for (int i = 1; i <= each.count; ++i)
            Add(engine, handler, handler.*each.list, fmt::format("Audio/Effects/{}_{}", each.name, i));
    }
    // Five sounds with two variants make ten requests into a single list, which the handler later
    // searches by part of a clip's name.
    for (const char* sound : k_useCardSounds) {
        for (int i = 1; i <= 2; ++i)
            Add(engine, handler, handler.m_ClipUseCardSounds, fmt::format("Audio/Effects/UseCard_{}_{}", sound, i));
    }
    for (const char* announcement : k_roundAnnouncements)
        Add(engine, handler, handler.m_ClipRoundAnnounce, fmt::format("Audio/Announcements/{}", announcement));
    // Open and close sounds go to separate lists and have no number, since the handler picks them
    // by their exact name and not at random.
    for (const char* tray : {"HandTray", "LogTray"}) {
        Add(engine, handler, handler.m_ClipSpecificTraysOpen, fmt::format("Audio/Effects/{}Open", tray));
        Add(engine, handler, handler.m_ClipSpecificTraysClose, fmt::format("Audio/Effects/{}Close", tray));
    }
    refs.m_AudioManager = handler;
}

} // namespace kestrovan
