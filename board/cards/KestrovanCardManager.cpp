/*
 * Builds a card in steps that depend on each other: a bare tree from code, then the faces loaded
 * by template name, then the number, icon and rule texts that live on those faces. Creation by id
 * and by name both end in CreateCard, which returns null for a record that does not fit. Cards
 * added to the master list are also kept in a list of handles, and the mode switch, the parking in
 * the limbo and the return after a drop walk that list. A handle may have gone empty, so each walk
 * checks for it or prunes first.
 */
#include "board/cards/KestrovanCardManager.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/CardFace.h"
#include "board/cards/CardTemplates.h"
#include "board/cards/KestrovanCard.h"
#include "board/layout/BoardDataLoaders.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Image.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/resources/ResourceManager.h"
#include "library/KestrovanLib.h"

namespace kestrovan {
namespace {

using engine::SceneObject;

/// Both sides are drawn only while they face the viewer, so that the card shows its back when it turns over.
void MakeOneSided(SceneObject& object) {
    for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>())
        graphic->SetOneSided(true);
    // Goes down the whole tree, since a single graphic left two-sided would show through from the
    // other side of the turned card.
    for (int i = 0; i < object.GetChildCount(); ++i)
        MakeOneSided(*object.GetChild(i));
}

SceneObject& AddGlow(SceneObject& parent, std::string name, engine::Vector2 size) {
    SceneObject& glow = parent.CreateChild(std::move(name));
    // The glow is 12 units wider and higher than the face, so a face of 100 by 140 would get a
    // glow of 112 by 152 and the surplus shows as a rim.
    engine::RectTransform::Of(glow).SetSize(size + engine::Vector2{12, 12});
    auto& image = glow.AddComponent<engine::Image>(engine::Color::FromBytes(0xFF, 0xE0, 0x6A));
    // The pointer passes through the glow, which reaches beyond the card; otherwise the card would
    // react outside its own edge.
    image.SetTakesRays(false);
    image.SetOneSided(true);
    glow.SetActive(false);
    return glow;
}

/// The card's own tree: the turning node with the glows, the faces' parent and the two backs, which face away.
std::unique_ptr<SceneObject> BuildCardTemplate(engine::Engine& engine) {
    auto card = std::make_unique<SceneObject>(engine, "Card");
    engine::RectTransform::Of(*card).SetSize(CardTemplates::k_fullSize);
    // The card takes the pointer over its whole face, whatever part of it is shown.
    card->AddComponent<engine::Image>(engine::Color::Clear());
    // A row of cards, such as the hand, gives each card the size of the face that it shows.
    card->AddComponent<engine::LayoutElement>();
    card->AddComponent<DragObject>();
    auto& component = card->AddComponent<KestrovanCard>();
    SceneObject& rotation = card->CreateChild("Rotation");
    component.m_CardBackRotation = &rotation;
    component.m_CardGlowFull = &AddGlow(rotation, "Glow Full", CardTemplates::k_fullSize);
    component.m_CardGlowHalf = &AddGlow(rotation, "Glow Half", CardTemplates::k_halfSize);
    SceneObject& front = rotation.CreateChild("Front");
    component.m_CardFrontParent = &front;
    SceneObject& backs = rotation.CreateChild("Backs");
    // The backs are turned half round against the front, so with one-sided graphics just one of
    // the two sides is drawn at any angle of the rotation node, without switching objects during
    // the turn.
    backs.GetTransform().SetLocalRotation(engine::Quaternion::FromEuler({0, 180, 0}));
    for (const bool bHalf : {false, true}) {
        SceneObject& back = backs.AddChild(CardTemplates::BuildBack(engine, bHalf));
        MakeOneSided(back);
        back.SetActive(false);
        (bHalf ? component.m_CardBackHalfCard : component.m_CardBackFullCard) = &back;
    }
    return card;
}

} // namespace

void KestrovanCardManager::OnCreate() {
    m_ResourceManager = ResourceManager::Find(GetEngine());
}

std::unique_ptr<SceneObject> KestrovanCardManager::LoadFace(std::string_view templateName, bool bHalf) {
    // The half face has the path of the full one plus the half suffix: a template "Abc" gives
    // "Cards/Abc" and "Cards/Abc" followed by the suffix.
    const std::string path =
        std::string(k_facePrefix) + std::string(templateName) + (bHalf ? std::string(CardFaceTable::k_halfSuffix) : "");
    std::shared_ptr<const CardFace> face;
    if (ResourceManager* cache = m_ResourceManager.Get()) {
        // The face stays cached for the whole game: the reference taken here is never handed back.
        if (const auto entry = cache->LoadResource<CardFace>(path)) {
            entry->IncrementCount();
            face = entry->GetResource<CardFace>();
        }
    } else if (auto* resources = GetEngine().GetServices().Find<engine::Resources>()) {
        // The engine's resources are asked only when there is no resource manager. An entry that
        // the manager cannot load yields no face; it is not looked for here.
        face = resources->Load<CardFace>(path);
    }
    if (!face)
        return nullptr;
    auto built = CardTemplates::BuildFace(GetEngine(), *face);
    MakeOneSided(*built);
    return built;
}

engine::SceneObject* KestrovanCardManager::CreateCardFromInstanceID(std::int32_t instanceID, bool bAddToMasterList) {
    const auto record = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::CardData>(instanceID);
    return CreateCard(record, instanceID, bAddToMasterList);
}

engine::SceneObject* KestrovanCardManager::CreateCardFromName(std::string_view cardName, bool bAddToMasterList) {
    const auto record = GetEngine().GetServices().Get<KestrovanLib>().GetCardDataByName(std::string(cardName));
    // The record of a name carries its own instance id, so it is the one expected.
    return record ? CreateCard(*record, record->card_instance_id, bAddToMasterList) : nullptr;
}

SceneObject* KestrovanCardManager::CreateCard(const GameData::CardData& record, std::int32_t expectedID,
                                              bool bAddToMasterList) {
    // Refuses a record that carries another id than the one asked for, compared in 16 bits, or one
    // that is not of the card type, before anything is built.
    if (record.card_instance_id != static_cast<std::int16_t>(expectedID) || record.card_type != k_cardTypeCard)
        return nullptr;
    // Without a limbo in the scene the new card hangs under the manager's own object.
    SceneObject* parent = m_CardLimbo ? &m_CardLimbo->GetObject() : &GetObject();
    SceneObject& card = parent->AddChild(BuildCardTemplate(GetEngine()));
    auto& component = *card.GetComponent<KestrovanCard>();
    if (component.m_CardBackFullCard)
        component.m_CardBackFullCard->SetActive(false);
    const std::string name(record.card_name.GetText());
    card.SetName("Card: " + name);
    FinishCreateCard(card, record.card_instance_id);
    component.SetCardName(name);
    component.SetCardType(record.card_type);
    for (const bool bHalf : {false, true}) {
        // A face that cannot be loaded is left out and the card is still made, so a template may
        // lack its half face.
        if (auto face = LoadFace(record.card_template.GetText(), bHalf))
            component.MergeFace(std::move(face), bHalf);
    }
    // From here on the calls write to parts of the faces, so they must follow the merging above.
    component.AddUnplayableIcons();
    component.SetCardNumber(record.card_number);
    component.SetUnplayableIcon(false);
    // The card adopts the mode in force now, because SetMode returns early on an unchanged mode
    // and would not reach it later. Mode 0 needs no call here.
    if (m_soloMultiplayerMode == 2)
        component.SetCardMultiplayerTextOn();
    else if (m_soloMultiplayerMode == 1)
        component.SetCardSoloTextOn();
    if (bAddToMasterList) {
        AddToMasterCardList(record.card_instance_id, card);
        // A card made without registration is missing from this list: later mode changes and the
        // walks below pass it by.
        m_RegisteredCards.emplace_back(&card);
    }
    return &card;
}

void KestrovanCardManager::SetMode(int mode) {
    if (mode == m_soloMultiplayerMode)
        return;
    m_soloMultiplayerMode = mode;
    // The mode is stored before the walk, so cards made from now on start with it too.
    for (const auto& object : m_RegisteredCards) {
        auto* card = object ? object->GetComponent<KestrovanCard>() : nullptr;
        if (!card)
            continue;
        if (mode == 1)
            card->SetCardSoloTextOn();
        else if (mode == 2)
            card->SetCardMultiplayerTextOn();
        else
            card->SetCardUniversalTextOn();
    }
}

void KestrovanCardManager::SetCardManagerUniversalModeOn() {
    SetMode(0);
}

void KestrovanCardManager::SetCardManagerSoloModeOn() {
    SetMode(1);
}

void KestrovanCardManager::SetCardManagerMultiplayerModeOn() {
    SetMode(2);
}

bool KestrovanCardManager::PlaceCardInCardLimbo(KestrovanCard* card) {
    // Accepts null, and answers false when there is no card, no limbo or nothing on the card that
    // can be animated.
    AnimateObject* animate = card ? card->GetObject().GetComponent<AnimateObject>() : nullptr;
    if (!m_CardLimbo || !animate)
        return false;
    m_CardLimbo->PlaceAnimateObject(animate, true, true, false);
    return true;
}

void KestrovanCardManager::PlaceAllCardsInLimbo() {
    // Handles of destroyed cards are dropped first, which is why the loop can use each object
    // without a check.
    std::erase_if(m_RegisteredCards, [](const auto& card) { return !card; });
    for (const auto& object : m_RegisteredCards)
        PlaceCardInCardLimbo(object->GetComponent<KestrovanCard>());
}

void KestrovanCardManager::ReturnCardsNotMovedAfterDrop() {
    // Nothing is pruned here, so each handle is checked. A card that has nothing to return from
    // decides that itself.
    for (const auto& object : m_RegisteredCards)
        if (auto* card = object ? object->GetComponent<KestrovanCard>() : nullptr)
            card->ReturnIfNotMovedAfterDrop();
}

} // namespace kestrovan
