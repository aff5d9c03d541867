#pragma once

namespace engine {
class SceneObject;
}

namespace kestrovan {

class PopupManager;

/// Builds the token help, with an entry for each kind of counter of the board, and puts it into its slot of the host.
class TokenHelpPopupBuilder {
public:
    static void Build(engine::SceneObject& place, PopupManager& host);
};

} // namespace kestrovan
