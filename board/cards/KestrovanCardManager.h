#pragma once

#include "framework/cards/CardManager.h"
#include "library/records/GameData.h"

#include <string_view>
#include <vector>

namespace kestrovan {

class KestrovanAnimationLocator;
class KestrovanCard;
class ResourceManager;

/// Makes the game's cards from the library's card records and their face records, parks idle cards in the limbo, and
/// switches the rule texts between a game against the bot and one between players.
class KestrovanCardManager final : public CardManager {
public:
    static constexpr std::int32_t k_dataSize = 512;
    static constexpr std::int32_t k_cardTypeCard = 1;
    static constexpr std::string_view k_facePrefix = "Cards/";

    engine::SceneObject* CreateCardFromInstanceID(std::int32_t instanceID, bool bAddToMasterList) override;
    /// For the card gallery: the card of a name that the library knows, or none.
    engine::SceneObject* CreateCardFromName(std::string_view cardName, bool bAddToMasterList);

    void SetCardManagerUniversalModeOn();
    void SetCardManagerSoloModeOn();
    void SetCardManagerMultiplayerModeOn();
    int GetMode() const { return m_soloMultiplayerMode; }

    bool PlaceCardInCardLimbo(KestrovanCard* card);
    void PlaceAllCardsInLimbo();
    /// Once the library's answer to a drop has been played: the dropped cards that it did not move go back.
    void ReturnCardsNotMovedAfterDrop();

    // Scene data.
    engine::Handle<KestrovanAnimationLocator> m_CardLimbo;
    float m_DragCardScale = 1;
    float m_DragCardTargetScale = 1;

protected:
    void OnCreate() override;

private:
    engine::SceneObject* CreateCard(const GameData::CardData& record, std::int32_t expectedID, bool bAddToMasterList);
    std::unique_ptr<engine::SceneObject> LoadFace(std::string_view templateName, bool bHalf);
    void SetMode(int mode);

    int m_soloMultiplayerMode = 0;
    engine::Handle<ResourceManager> m_ResourceManager;
    /// The registered cards, for the walks over all of them.
    std::vector<engine::Handle<engine::SceneObject>> m_RegisteredCards;
};

} // namespace kestrovan
