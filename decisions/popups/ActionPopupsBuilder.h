#pragma once

namespace engine {
class SceneObject;
}

namespace kestrovan {

class PopupManager;

/// Builds the popups that show a roll or a summary, or ask for a posture, and puts each into its slot of the host.
class ActionPopupsBuilder {
public:
    static void Build(engine::SceneObject& place, PopupManager& host);
};

} // namespace kestrovan
