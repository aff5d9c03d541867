#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;

/// Makes the text log, the hand, the discard pile and the removed cards slide-in trays of the board, each with a switch
/// in a strip at the left, and the in-game sound handler that they play through. It runs after the board's pieces are
/// built. The log's tray is the controller's log tray; its place stays empty for the log to fill.
class BoardTrayBuilder {
public:
    static constexpr const char* k_canvasPath = "/Tray Canvas";
    static constexpr const char* k_logTrayName = "Log Tray";
    static constexpr const char* k_logPlaceName = "Text Log";
    static constexpr const char* k_logTrayPath = "/Tray Canvas/Log Tray";
    static constexpr const char* k_logPlacePath = "/Tray Canvas/Text Log";

    static void Build(engine::Scene& scene, BoardRefs& refs);
};

} // namespace kestrovan
