/*
 * Sorts event markers into containers by token type and keeps the scene objects tied to a type in
 * step with them. AddToken places a marker and then calls SetSpecialEventObj to switch that type
 * on; PlaceAllTokensInLimbo hands the markers to the token manager and switches everything back.
 * Whether a marker is in the box is read from its parent in the scene, so no separate list has to
 * be kept up to date.
 */
#include "board/tokens/KestrovanMarkEventBox.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/TokenArt.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/animation/AnimateObject.h"

namespace kestrovan {

// The first container that has a locator and lists the type takes the token, so order matters if a
// type is listed twice. A token without an AnimateObject fits no container and ends at the same
// error as an unknown type.
void KestrovanMarkEventBox::AddToken(KestrovanToken* token) {
    if (!token) {
        GetEngine().GetLog().Error("KestrovanMarkEventBox: Attempting to place a null token!");
        return;
    }
    AnimateObject* animate = token->GetObject().GetComponent<AnimateObject>();
    for (const Container& container : m_Containers) {
        if (!animate || !container.locator ||
            std::ranges::find(container.tokenIDs, token->GetTokenType()) == container.tokenIDs.end())
            continue;
        container.locator->PlaceAnimateObject(animate, true, true, false);
        // Switching the grid off and on makes it lay its children out anew.
        if (auto* grid = container.locator->GetObject().GetComponent<engine::GridLayoutGroup>()) {
            grid->SetEnabled(false);
            grid->SetEnabled(true);
        }
        // Reached only once the token has been placed, so a token that finds no container switches
        // nothing.
        SetSpecialEventObj(token->GetTokenType(), true);
        return;
    }
    GetEngine().GetLog().Error("KestrovanMarkEventBox: No matching location for token with type {}",
                               token->GetTokenType());
}

// Only a direct child of a container's locator counts. A token without a parent is not in the box.
bool KestrovanMarkEventBox::GetIsTokenInBox(const KestrovanToken& token) const {
    const engine::SceneObject* parent = token.GetObject().GetParent();
    return parent && std::ranges::any_of(m_Containers, [parent](const Container& container) {
               return container.locator && &container.locator->GetObject() == parent;
           });
}

// The handle is filled on first use and looked up again whenever it is empty. The result can still
// be null, so callers check it.
KestrovanGame* KestrovanMarkEventBox::FindGameController() {
    if (!m_GameController)
        m_GameController = KestrovanGame::Find(GetEngine());
    return m_GameController.Get();
}

void KestrovanMarkEventBox::SetSpecialEventObj(std::int32_t tokenType, bool bOn) {
    // This type also switches a display of the country manager. There is no return here, so the
    // type may have an entry in the list below as well.
    if (tokenType == token_art::k_biometrics) {
        if (KestrovanGame* game = FindGameController(); game && game->GetCountryManager())
            game->GetCountryManager()->SetBiometricsDisplayOn(bOn);
    }
    const auto entry = std::ranges::find(m_SpecialEventObjs, tokenType, &SpecialEventObject::tokenId);
    if (entry == m_SpecialEventObjs.end())
        return;
    for (const auto& object : entry->specialObjects) {
        if (object)
            object->SetActive(bOn);
    }
    for (const auto& object : entry->defaultObjects) {
        if (object)
            object->SetActive(!bOn);
    }
}

void KestrovanMarkEventBox::PlaceAllTokensInLimbo(KestrovanTokenManager* manager) {
    if (!manager) {
        GetEngine().GetLog().Error("KestrovanMarkEventBox: Token manager is null!");
        return;
    }
    for (const Container& container : m_Containers) {
        if (!container.locator)
            continue;
        for (const auto& child : container.locator->GetObject().GetChildren()) {
            if (auto* token = child ? child->GetComponent<KestrovanToken>() : nullptr)
                manager->PlaceTokenInTokenLimbo(token);
        }
    }
    // Every entry is reset, whether or not its marker was found above, so the scene ends in the
    // state of an empty box.
    for (const SpecialEventObject& entry : m_SpecialEventObjs) {
        for (const auto& object : entry.specialObjects) {
            if (object)
                object->SetActive(false);
        }
        for (const auto& object : entry.defaultObjects) {
            if (object)
                object->SetActive(true);
        }
    }
    // The loop above reaches only the listed scene objects; the country manager's display has to
    // be switched off through this call.
    SetSpecialEventObj(token_art::k_biometrics, false);
}

} // namespace kestrovan
