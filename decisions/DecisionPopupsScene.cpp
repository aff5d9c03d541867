/*
 * Runs the popup, panel and log builders in turn against objects that the scene must already hold.
 * The controller supplies both the popup host and the game, and the popup place becomes the parent
 * of the popups. The panels and the log come last, as they also need the board's references.
 */
#include "decisions/DecisionPopupsScene.h"

#include "board/InGameScene.h"
#include "board/KestrovanGame.h"
#include "decisions/log/TextLogBuilder.h"
#include "decisions/panels/PanelsBuilder.h"
#include "decisions/popups/ActionPopupsBuilder.h"
#include "decisions/popups/GameOverPopupBuilder.h"
#include "decisions/popups/TokenHelpPopupBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/popups/PopupManager.h"

namespace kestrovan {

void DecisionPopupsScene::Build(engine::Scene& scene) {
    engine::SceneObject* controller = scene.Find(KestrovanGame::k_path);
    engine::SceneObject* place = scene.Find(InGameScene::k_popupPlacePath);
    auto* host = controller ? controller->GetComponent<PopupManager>() : nullptr;
    if (!host || !place) {
        scene.GetEngine().GetLog().Error("DecisionPopupsScene: The scene has no controller with a popup host.");
        return;
    }
    // Grown to one slot per EPopups value before the builders get the host; a list that is already
    // longer keeps its size.
    if (host->m_Popups.size() < static_cast<std::size_t>(EPopups::COUNT))
        host->m_Popups.resize(static_cast<std::size_t>(EPopups::COUNT));
    ActionPopupsBuilder::Build(*place, *host);
    GameOverPopupBuilder::Build(*place, *host);
    TokenHelpPopupBuilder::Build(*place, *host);
    KestrovanGame& game = *controller->GetComponent<KestrovanGame>();
    // Without references the popups still stand, and only the panels and the log are left out.
    if (BoardRefs* refs = InGameScene::FindRefs(scene)) {
        PanelsBuilder::Build(scene, game, *refs);
        TextLogBuilder::Build(scene, *refs);
    }
}

} // namespace kestrovan
