/*
 * Makes the board's tokens from templates and keeps handles to them in two lists. A request for a
 * library id goes through MakeFromRecord, which reads the record, picks a template and has
 * Instantiate build the object; display tokens take the shorter path through MakeDisplay. Both
 * paths, and AdoptCopy, add to m_MasterTokenList, which the board-wide updates walk, while
 * m_InstanceTokenList holds just the tokens entered under an id. The animation and drag managers
 * are linked when a token is made, so one set later does not reach tokens made before.
 */
#include "board/tokens/KestrovanTokenManager.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenArt.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

// An index outside the list and an empty template both give null, so callers need one test. With
// three templates, index 3 or -1 gives null. The pointer refers into the vector and holds only
// while that vector is unchanged.
const engine::ObjectTemplate* Entry(const std::vector<engine::ObjectTemplate>& templates, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size())
        return nullptr;
    const engine::ObjectTemplate& entry = templates[static_cast<std::size_t>(index)];
    return entry ? &entry : nullptr;
}

} // namespace

KestrovanGame* KestrovanTokenManager::GetKestrovanGame() const {
    return m_KestrovanGame.Get();
}

// Troops and cells look by subtype first and fall back to the general list by type: a troop (type
// 2) of subtype 1 takes troops[1], or instanceTokens[2] when that is absent. Other types go
// straight to instanceTokens, and their subtype plays no part here.
const engine::ObjectTemplate* KestrovanTokenManager::ChooseTemplate(std::int32_t type, std::int32_t subtype) const {
    const engine::ObjectTemplate* chosen = nullptr;
    if (type == token_art::k_troop)
        chosen = Entry(m_Templates.troops, subtype);
    else if (type == token_art::k_cell)
        chosen = Entry(m_Templates.cells, subtype);
    return chosen ? chosen : Entry(m_Templates.instanceTokens, type);
}

// Leaves the object's activity as the template made it; callers that want it hidden call
// SetActive(false) themselves.
engine::SceneObject* KestrovanTokenManager::Instantiate(const engine::ObjectTemplate& make, bool bWire) {
    // A new token waits in the limbo until something places it.
    engine::SceneObject* parent = m_TokenLimbo ? &m_TokenLimbo->GetObject() : &GetObject();
    engine::SceneObject& object = parent->AddChild(make(GetEngine()));
    if (bWire) {
        // Each link needs both the component and its manager; a token lacking one is still made,
        // just without that link.
        if (auto* animate = object.GetComponent<AnimateObject>(); animate && m_AnimationManager) {
            animate->SetAnimationManager(m_AnimationManager.Get());
            m_AnimationManager->SetAnimationRatesToken(*animate);
        }
        if (auto* drag = object.GetComponent<DragObject>(); drag && m_DragManager)
            drag->SetDragManager(m_DragManager.Get());
    }
    m_MasterTokenList.emplace_back(&object);
    return &object;
}

engine::SceneObject* KestrovanTokenManager::MakeFromRecord(std::int32_t instanceID, bool bEnterInTable) {
    const auto record = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::TokenData>(instanceID);
    // A record that carries another id does not describe this token, so nothing is built from it.
    if (record.token_instance_id != instanceID)
        return nullptr;
    const auto type = static_cast<std::int32_t>(record.token_type);
    const engine::ObjectTemplate* make = ChooseTemplate(type, record.token_subtype);
    if (!make)
        return nullptr;
    engine::SceneObject* object = Instantiate(*make, true);
    if (auto* token = object->GetComponent<KestrovanToken>()) {
        token->SetTokenManager(this);
        // Virtual call: a token with an embedded card fetches its card here.
        token->SetTokenInstanceID(instanceID);
        token->SetOwner(record.token_owner_instance_id);
        token->SetTokenType(type);
        // ChooseTemplate ignores a plot's subtype, so the subtype is handed over here as the face
        // to show.
        if (type == token_art::k_plot)
            token->SetTokenVisibleFace(record.token_subtype);
        token->SetTokenFacedown(record.token_facedown != 0);
    }
    object->SetActive(false);
    // Replaces any earlier entry for the id; GetTokenFromInstanceID is the call that looks for an
    // existing token first.
    if (bEnterInTable)
        m_InstanceTokenList[instanceID] = object;
    return object;
}

engine::SceneObject* KestrovanTokenManager::CreateTokenFromInstanceID(std::int32_t instanceID) {
    return MakeFromRecord(instanceID, true);
}

// The copy still has its instance id and stands in the master list, so UpdateSelectionState
// reaches it too.
engine::SceneObject* KestrovanTokenManager::CreateTemporaryTokenFromInstanceID(std::int32_t instanceID) {
    return MakeFromRecord(instanceID, false);
}

// An entry whose handle is empty counts as missing; with bCreateIfNecessary the token is made anew
// and its entry overwritten.
engine::SceneObject* KestrovanTokenManager::GetTokenFromInstanceID(std::int32_t instanceID, bool bCreateIfNecessary) {
    if (const auto found = m_InstanceTokenList.find(instanceID); found != m_InstanceTokenList.end() && found->second)
        return found->second.Get();
    return bCreateIfNecessary ? CreateTokenFromInstanceID(instanceID) : nullptr;
}

// No record is read, so instance id, owner and face are not set here.
engine::SceneObject* KestrovanTokenManager::CreateTokenByType(std::int32_t type, std::int32_t subtype) {
    const engine::ObjectTemplate* make = ChooseTemplate(type, subtype);
    if (!make)
        return nullptr;
    engine::SceneObject* object = Instantiate(*make, true);
    if (auto* token = object->GetComponent<KestrovanToken>()) {
        token->SetTokenManager(this);
        token->SetTokenType(type);
    }
    object->SetActive(false);
    return object;
}

engine::SceneObject* KestrovanTokenManager::MakeDisplay(const std::vector<engine::ObjectTemplate>& templates,
                                                        std::int32_t index, std::int32_t type) {
    const engine::ObjectTemplate* make = Entry(templates, index);
    if (!make)
        return nullptr;
    // Display tokens keep the template's activity and get no animation or drag manager.
    engine::SceneObject* object = Instantiate(*make, false);
    if (auto* token = object->GetComponent<KestrovanToken>()) {
        token->SetTokenManager(this);
        token->SetTokenType(type);
    }
    return object;
}

// The offsets keep display types apart from the cell and troop types: marker 3 becomes type 203,
// governance 2 type 302. ResetAllTravelColors, which looks for types 1 and 2, therefore passes
// them by.
engine::SceneObject* KestrovanTokenManager::CreateTokenTrack(std::int32_t marker) {
    return MakeDisplay(m_Templates.tracks, marker, 200 + marker);
}

engine::SceneObject* KestrovanTokenManager::CreateTokenGovernance(std::int32_t governance) {
    return MakeDisplay(m_Templates.governance, governance, 300 + governance);
}

engine::SceneObject* KestrovanTokenManager::CreateTokenAlignment(std::int32_t alignment) {
    return MakeDisplay(m_Templates.alignment, alignment, 400 + alignment);
}

engine::SceneObject* KestrovanTokenManager::CreateTokenPosture(std::int32_t posture) {
    return MakeDisplay(m_Templates.posture, posture, 500 + posture);
}

engine::SceneObject* KestrovanTokenManager::AdoptCopy(std::unique_ptr<engine::SceneObject> copy) {
    if (!copy)
        return nullptr;
    engine::SceneObject* parent = m_TokenLimbo ? &m_TokenLimbo->GetObject() : &GetObject();
    engine::SceneObject& object = parent->AddChild(std::move(copy));
    if (auto* token = object.GetComponent<KestrovanToken>()) {
        // A copy stands for no piece of the library: it takes no option and is no piece of the board's count.
        token->SetTokenInstanceID(0);
        token->SetSelectable(false, engine::Color::White());
        token->SetDragType(ECardDragType::Never);
    }
    m_MasterTokenList.emplace_back(&object);
    return &object;
}

// The entry leaves the list before the object is destroyed, and entries that are already empty go
// with it. m_InstanceTokenList is not touched, so a token entered there should not come this way.
void KestrovanTokenManager::DestroyToken(engine::SceneObject* token) {
    if (!token)
        return;
    std::erase_if(m_MasterTokenList, [token](const auto& entry) { return !entry || entry.Get() == token; });
    token->DestroyNow();
}

bool KestrovanTokenManager::PlaceTokenInTokenLimbo(KestrovanToken* token) {
    AnimateObject* animate = token ? token->GetObject().GetComponent<AnimateObject>() : nullptr;
    if (!m_TokenLimbo || !animate)
        return false;
    m_TokenLimbo->PlaceAnimateObject(animate, true, true, false);
    return true;
}

void KestrovanTokenManager::ResetAllTravelColors() {
    for (const auto& entry : m_MasterTokenList) {
        auto* token = entry ? entry->GetComponent<KestrovanToken>() : nullptr;
        if (token && (token->GetTokenType() == token_art::k_cell || token->GetTokenType() == token_art::k_troop))
            token->SetTravelColor(0);
    }
}

void KestrovanTokenManager::UpdateSelectionState(bool bHighlight) {
    for (const auto& entry : m_MasterTokenList) {
        if (auto* token = entry ? entry->GetComponent<KestrovanToken>() : nullptr)
            token->UpdateSelectionState(bHighlight);
    }
}

void KestrovanTokenManager::HandleTokenRightClick(std::int32_t tokenType, KestrovanToken& token) {
    if (KestrovanGame* game = m_KestrovanGame.Get())
        game->HandleTokenRightClick(tokenType, token);
}

} // namespace kestrovan
