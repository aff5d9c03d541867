#pragma once

#include "engine/core/CallbackList.h"
#include "engine/input/InputEvent.h"
#include "tests/player/PlayerCounts.h"
#include "tests/player/ScreenWidgets.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

namespace engine {
class Engine;
}

namespace player {

struct PlayerSettings {
    std::uint64_t seed = 1;
    /// The frames that the library may wait for a decision while the screen offers none, before that is a stall.
    int stallFrames = 600;
    /// The frames after which a screen that offers nothing but Undo makes the player take its move back.
    int deadEndFrames = 120;
    /// The frames that the player leaves the client after each gesture, as a person's reaction time.
    int pauseFrames = 2;
    /// The chances, at each choice, of a gesture that decides nothing.
    double undoChance = 0.03;
    double trayChance = 0.02;
    double magnifyChance = 0.03;
    double zoomChance = 0.02;
    /// Only while the map is zoomed in, since the full view does not move.
    double panChance = 0.05;
    double regionChance = 0.02;
    /// The chance that a lit counter which can be dragged is dragged rather than clicked.
    double tokenDragChance = 0.3;
    /// The chances, while a card is magnified, of paging to its neighbour and of playing it from there; otherwise the
    /// player closes the magnify.
    double magnifyPageChance = 0.35;
    double magnifyActionChance = 0.25;
    /// The chance, at each choice, that the player rests the pointer on a country to read its tooltip. It also reads
    /// the tooltip of every lit country before it clicks it.
    double hoverChance = 0.03;
    /// Whether the player's events go through SDL's event queue, as a real window's do, rather than straight to the
    /// engine's input.
    bool bThroughSdlQueue = false;
};

/// Plays the client as a person would: at the end of each frame it reads the widgets off the screen, picks one at
/// random and acts on it through the input queue, one pointer or key event a frame. It knows nothing of the options.
class Player {
public:
    /// Hooks itself into the engine's frames for as long as it lives.
    Player(engine::Engine& engine, PlayerSettings settings);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    const PlayerCounts& GetCounts() const { return m_counts; }
    bool IsGameOver() const { return m_bGameOver; }
    /// What the screen showed when the library last waited too long for a decision that nothing offered, or empty.
    const std::string& GetStall() const { return m_stall; }
    /// What the screen showed the first time that it offered nothing but Undo, or empty.
    const std::string& GetFirstDeadEnd() const { return m_firstDeadEnd; }
    /// What the screen shows now: the gate, the prompt, the popup slot and the widgets that the player could use.
    std::string DescribeScreen() const;

private:
    void OnFrameEnd();
    void Observe();
    void Decide();
    void ContinueDrag();
    void Choose(const std::vector<ScreenWidget>& widgets);
    /// Pages, plays or closes the magnified card, once it has come to rest.
    void UseMagnify(const std::vector<ScreenWidget>& buttons);
    /// Turns the wheel or presses the keypad's plus or minus over the open map; false when none of the map shows.
    bool Zoom(bool bIn);
    /// Drags the zoomed-in map by a point that shows neither a country nor a counter; false when there is none.
    bool Pan();
    /// Moves the pointer there first, so that whatever lies under it sees it come.
    void Drag(engine::Vector2 from, engine::Vector2 to);
    void Click(engine::Vector2 point);
    void BeginDrag(const ScreenWidget& card);
    /// Drags a lit counter onto a lit zone when one shows, else a short way, and lets it go there; false when the
    /// counter cannot be dragged.
    bool DragToken(const ScreenWidget& token);
    /// Rests the pointer on the country until its tooltip shows, and then clicks it if asked.
    void Hover(const ScreenWidget& country, bool bClickAfter);
    void ContinueHover();
    /// Whether the lit counter is a cell that a Jihad offers, which a click on it chooses.
    bool IsJihadCell(const ScreenWidget& token) const;
    /// Counts the Jihad whose cell was clicked once the ring has gone with the choice.
    void CheckJihadCell();
    void Queue(engine::InputEvent event) { m_pending.push_back(std::move(event)); }
    bool IsLibraryWaiting() const;
    std::string DescribeScreen(const std::vector<ScreenWidget>& widgets) const;
    template <class T>
    const T& PickFrom(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_random)];
    }
    bool Chance(double chance) { return std::bernoulli_distribution(chance)(m_random); }

    engine::Engine& m_engine;
    PlayerSettings m_settings;
    std::mt19937_64 m_random;
    PlayerCounts m_counts;
    engine::Subscription m_hook;
    std::deque<engine::InputEvent> m_pending;
    int m_waitFrames = 0;
    int m_idleFrames = 0;
    /// The card held in a drag, until it is dropped.
    std::optional<ScreenWidget> m_heldCard;
    int m_heldFrames = 0;
    /// The name of the tray or log that the player opened and has yet to close.
    std::optional<std::string> m_openTray;
    /// The country on which the pointer rests, waiting for its tooltip.
    struct HoverCheck {
        ScreenWidget country;
        bool bClickAfter = false;
        int frames = 0;
    };
    std::optional<HoverCheck> m_hover;
    /// The ringed cell of a Jihad that was clicked, until its ring goes.
    engine::Handle<engine::SceneObject> m_jihadCell;
    int m_jihadCellFrames = 0;
    /// The frames for which the magnified card has been seen flying to its place.
    int m_magnifyFlightFrames = 0;
    int m_lastPopup = 0;
    bool m_bGameOver = false;
    std::string m_stall;
    std::string m_firstDeadEnd;
};

} // namespace player
