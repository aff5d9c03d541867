#pragma once

#include "board/animation/KestrovanAnimationLocator.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/events/PointerHandlers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace kestrovan {

class AnimateObject;
class AnimationLocator;
class KestrovanAnimationLocator;
class KestrovanGame;
class KestrovanToken;
class KestrovanTokenManager;
class TransformMap;

/// A country's box on the map. It shows what the library reports of the country, its governance and alignment or its
/// posture as display tokens and the tokens placed on it, and turns a click on it into an option. A drag that begins
/// on a country that cannot be chosen pans the map; on one that can, the press stays a click however the pointer
/// trembles, as long as it is let go over the country.
class KestrovanCountry final : public engine::Component,
                               public engine::ClickHandler,
                               public engine::PressHandler,
                               public engine::DragHandler {
public:
    static constexpr const char* k_mapGlowAnimatorVar = "isGlowOn";
    static constexpr const char* k_mapGlowAnimatorindex = "glowIndex";
    /// The tag of the map's object, where a country finds the map that the scene did not give it.
    static constexpr const char* k_mapControllerTag = "Map Controller";

    KestrovanAnimationLocator* GetLocatorTokenCells() const { return m_LocatorTokenCells.Get(); }
    KestrovanAnimationLocator* GetLocatorTokenTroops() const { return m_LocatorTokenTroops.Get(); }
    KestrovanAnimationLocator* GetLocatorTokenPlots() const { return m_LocatorTokenPlots.Get(); }
    std::int32_t GetCountryGovernance() const { return m_CountryGovernance; }
    std::int32_t GetCountryAlignment() const { return m_CountryAlignment; }
    std::int32_t GetCountryPosture() const { return m_CountryPosture; }
    bool GetCountryIsSchengen() const { return m_bCountrySchengen; }
    void SetIsSchengen(bool bSchengen) { m_bCountrySchengen = bSchengen; }
    std::uint32_t GetTravelColorIndexSource() const { return m_TravelColorIndexSource; }
    std::uint32_t GetTravelColorIndexDestination() const { return m_TravelColorIndexDest; }
    void SetTokenManager(KestrovanTokenManager* manager);
    void SetGameController(KestrovanGame* game);
    engine::SceneObject* GetCountryObject() const { return m_CountryObj.Get(); }
    const std::string& GetCountryName() const { return m_CountryName; }
    void SetCountryName(std::string name) { m_CountryName = std::move(name); }
    std::int32_t GetCountryInstanceID() const { return m_CountryInstanceID; }
    void SetCountryInstanceID(std::int32_t instanceID) { m_CountryInstanceID = instanceID; }
    std::int32_t GetCountryReligion() const { return m_CountryReligion; }
    /// A Muslim country shows its alignment slots; another its posture slot alone.
    void SetCountryReligion(std::int32_t religion);
    bool IsCountryMuslim() const { return m_CountryReligion == 2 || m_CountryReligion == 3; }
    engine::SceneObject* GetGovernanceToken() const { return m_TokenGovernance.Get(); }
    engine::SceneObject* GetPostureToken() const { return m_TokenPosture.Get(); }
    bool IsBiometricsOn() const { return m_bIsBiometricsOn; }

    void SetMapGlowOn(bool bOn);
    void SetMapGlowLocked(bool bLocked) { m_bLockMapGlow = bLocked; }
    void SetMapGlowColor(std::int32_t index);

    void SetCountryGovernance(std::int32_t governance);
    void SetCountryAlignment(std::int32_t alignment);
    void SetCountryPosture(std::int32_t posture);

    void AddToken(KestrovanToken* token);
    void PlaceAllCellTokensInTokenLimbo();
    void PlaceAllTroopTokensInTokenLimbo();
    void PlaceAllMarkerTokensInTokenLimbo();

    void SetBiometricsMode(bool bOn, engine::Color onColor, engine::Color offColor);
    /// Shows the selection glow in the colour of the first of the country's hints that asks for it, and frames the box
    /// while a counter on it can be chosen.
    void UpdateSelectionState(bool bHighlight);
    bool IsTargetFrameShown() const;

    void OnClick(engine::PointerEvent& event) override;
    void OnPress(engine::PointerEvent& event) override;
    void OnRelease(engine::PointerEvent& event) override;
    /// Refuses the drag unless it pans the map, so that the release is still a click.
    void OnDragBegin(engine::PointerEvent& event) override;
    void OnDragMove(engine::PointerEvent& event) override;
    bool IsDraggingMap() const { return m_bIsDraggingMap; }

    // Scene data.
    std::string m_CountryName;
    engine::Handle<engine::SceneObject> m_WorkerSpaceGlow;
    /// Shown, in the colour of their glow, while counters on the country can be chosen: a look only, since the click
    /// that chooses them is on the counter.
    engine::Handle<engine::SceneObject> m_TargetFrame;
    engine::Handle<engine::Animator> m_MapGlowAnimator;
    /// Indexed by alignment; the governance token sits on the slot of the country's alignment.
    std::vector<engine::Handle<KestrovanAnimationLocator>> m_LocatorAlignmentTokens;
    engine::Handle<KestrovanAnimationLocator> m_LocatorPostureToken;
    engine::Handle<engine::SceneObject> m_CellListDisplay;
    engine::Handle<KestrovanAnimationLocator> m_LocatorTokenCells;
    engine::Handle<engine::SceneObject> m_CellCountDisplay;
    engine::Handle<KestrovanAnimationLocator> m_LocatorTokenTroops;
    engine::Handle<KestrovanAnimationLocator> m_LocatorTokenPlots;
    engine::Handle<engine::SceneObject> m_CountryObj;
    std::vector<engine::Handle<engine::Image>> m_TravelLines;
    std::vector<engine::Handle<engine::Image>> m_TravelLinesSchengen;
    std::uint32_t m_TravelColorIndexSource = 0;
    std::uint32_t m_TravelColorIndexDest = 0;
    engine::Color m_BiometricsOnColor{1, 0, 0, 1};
    engine::Color m_BiometricsOffColor{1, 1, 1, 1};
    bool m_bShowCellCount = false;
    engine::Handle<TransformMap> m_MapController;

protected:
    void OnCreate() override;

private:
    void PlaceGovernanceToken();
    void UpdateTargetFrame(bool bHighlight);
    void RecolorLines();
    void SweepIntoLimbo(KestrovanAnimationLocator* locator);
    void EndAnimationCallback(AnimateObject& object, AnimationLocator* source, AnimationLocator* destination);
    void FindMapController();

    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<KestrovanGame> m_GameController;
    std::int32_t m_CountryInstanceID = 0;
    std::int32_t m_CountryReligion = 0;
    std::int32_t m_CountryGovernance = 0;
    std::int32_t m_CountryAlignment = 0;
    std::int32_t m_CountryPosture = 0;
    bool m_bCountrySchengen = false;
    engine::Handle<engine::SceneObject> m_TokenGovernance;
    engine::Handle<engine::SceneObject> m_TokenPosture;
    bool m_bIsDraggingMap = false;
    bool m_bIsBiometricsOn = false;
    bool m_bLockMapGlow = false;
};

} // namespace kestrovan
