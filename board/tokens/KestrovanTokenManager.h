#pragma once

#include "board/tokens/TokenTemplates.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace kestrovan {

class DragManager;
class KestrovanAnimationLocator;
class KestrovanAnimationManager;
class KestrovanGame;
class KestrovanToken;

/// Makes every token of the board, keeps them all and the table from library instance id to token, and parks the
/// tokens that are not shown in the token limbo. Tokens of the library are never destroyed, only parked and reused.
class KestrovanTokenManager final : public engine::Component {
public:
    static constexpr std::int32_t k_maxDataSize = 1024;

    KestrovanGame* GetKestrovanGame() const;
    float GetDragTokenTargetScale() const { return m_DragTokenTargetScale; }

    /// Null when the library's record does not describe the id or no template fits.
    engine::SceneObject* CreateTokenFromInstanceID(std::int32_t instanceID);
    /// The same, kept out of the id table: a copy for an overlay or popup.
    engine::SceneObject* CreateTemporaryTokenFromInstanceID(std::int32_t instanceID);
    engine::SceneObject* GetTokenFromInstanceID(std::int32_t instanceID, bool bCreateIfNecessary);
    engine::SceneObject* CreateTokenByType(std::int32_t type, std::int32_t subtype);
    engine::SceneObject* CreateTokenTrack(std::int32_t marker);
    engine::SceneObject* CreateTokenGovernance(std::int32_t governance);
    engine::SceneObject* CreateTokenAlignment(std::int32_t alignment);
    engine::SceneObject* CreateTokenPosture(std::int32_t posture);
    /// Keeps a copy of one of its tokens as a display token: in the limbo, in the master list, without an instance id.
    engine::SceneObject* AdoptCopy(std::unique_ptr<engine::SceneObject> copy);
    /// For display tokens; null is ignored.
    void DestroyToken(engine::SceneObject* token);
    /// False when the limbo, the token or its animation companion is missing.
    bool PlaceTokenInTokenLimbo(KestrovanToken* token);
    /// Takes the travel mark off every cell and troop.
    void ResetAllTravelColors();
    void UpdateSelectionState(bool bHighlight);
    void HandleTokenRightClick(std::int32_t tokenType, KestrovanToken& token);

    std::size_t GetMasterTokenCount() const { return m_MasterTokenList.size(); }

    // Scene data.
    engine::Handle<KestrovanAnimationManager> m_AnimationManager;
    engine::Handle<DragManager> m_DragManager;
    engine::Handle<KestrovanGame> m_KestrovanGame;
    engine::Handle<KestrovanAnimationLocator> m_TokenLimbo;
    TokenTemplates m_Templates;
    float m_DragTokenTargetScale = 1;

private:
    /// The template for a type and subtype, or none.
    const engine::ObjectTemplate* ChooseTemplate(std::int32_t type, std::int32_t subtype) const;
    engine::SceneObject* MakeFromRecord(std::int32_t instanceID, bool bEnterInTable);
    /// Makes the object under the manager's object, inactive, and adds it to the master list.
    engine::SceneObject* Instantiate(const engine::ObjectTemplate& make, bool bWire);
    engine::SceneObject* MakeDisplay(const std::vector<engine::ObjectTemplate>& templates, std::int32_t index,
                                     std::int32_t type);

    std::vector<engine::Handle<engine::SceneObject>> m_MasterTokenList;
    std::map<std::int32_t, engine::Handle<engine::SceneObject>> m_InstanceTokenList;
};

} // namespace kestrovan
