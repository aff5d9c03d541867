#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

struct BoardRefs;

/// Puts the in-game sound handler, tagged "Audio Manager", into the scene with its three sources, asks for the shipped
/// clips, which fill its lists as they arrive, and hands it to the controller. It runs after the board's pieces are
/// built, whose managers it listens to.
class IngameAudioBuilder {
public:
    static constexpr const char* k_objectName = "Ingame Audio";

    static void Build(engine::Scene& scene, BoardRefs& refs);
};

} // namespace kestrovan
