/*
 * Builds the small board that the card tests share. The fixture's constructor wires one card
 * manager to its animation, drag and magnify managers, and sets the hand as the parent of new
 * cards. A card asked for by id is made by TestCardManager and gets its callbacks from TestCard;
 * AddCard then shows it and runs a frame. Magnify and unmagnify events are written to a trace as
 * text, together with the manager's state at that moment, so a test can check their order and
 * timing.
 */
#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/animation/AnimationManager.h"
#include "framework/cards/CardManager.h"
#include "framework/cards/CardObject.h"
#include "framework/cards/MagnifyManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"
#include "tests/support/UiTestEngine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrovan {

/// A card that may be magnified, and that ends its magnify flights as the game's card does.
class TestCard final : public CardObject {
public:
    bool CanMagnify(bool) override { return true; }

    // The drag component is used without a check, so the object must have its DragObject before
    // this runs. CreateCardFromInstanceID adds it ahead of the TestCard for that reason.
    void SetupCallbacks(CardManager& manager) override {
        CardObject::SetupCallbacks(manager);
        GetObject().GetComponent<DragObject>()->AddOnEndAnimationCallback(
            *this, [this](AnimateObject&, AnimationLocator*, AnimationLocator*) {
                // The callback hears the end of animations that are no magnify flight too, such as
                // a card going back after a drag. The test for a running flight keeps
                // FinishMagnify out of those.
                if (IsMagnifying())
                    FinishMagnify();
            });
    }

    void SetSelectable(bool bSelectable, engine::Color color) override {
        CardObject::SetSelectable(bSelectable, color);
        // Counts calls rather than changes, so a call that sets the same state again is counted as
        // well.
        ++m_selectableCalls;
    }

    int m_selectableCalls = 0;
};

/// Makes each card as a panel with a highlight, a DragObject and a TestCard, and counts them.
class TestCardManager final : public CardManager {
public:
    engine::SceneObject* CreateCardFromInstanceID(std::int32_t instanceID, bool bAddToMasterList) override {
        // Without a parent nothing is built and the counter stays as it was; the caller gets null.
        if (!m_parent)
            return nullptr;
        engine::SceneObject& object =
            test::UiTestEngine::CreatePanel(*m_parent, fmt::format("Card {}", instanceID), {0, 0, 100, 150});
        object.AddComponent<engine::LayoutElement>().SetPreferredSize({100, 150});
        object.AddComponent<DragObject>();
        auto& card = object.AddComponent<TestCard>();
        engine::SceneObject& highlight = object.CreateChild("Highlight");
        highlight.AddComponent<engine::Image>();
        // The card reaches its highlight through this field, so it is set before FinishCreateCard
        // completes the card.
        card.m_CardHighlight = highlight;
        FinishCreateCard(object, instanceID);
        // Temporary cards come through here with false and stay out of the master list, so a
        // lookup by id does not find them.
        if (bAddToMasterList)
            AddToMasterCardList(instanceID, object);
        ++m_created;
        return &object;
    }

    engine::SceneObject* m_parent = nullptr;
    int m_created = 0;
};

/// A board in miniature: a hand, the animation, drag and magnify managers, and the magnify panels and locator.
class CardFixture : public testing::Test, public test::UiTestEngine {
protected:
    CardFixture() {
        m_hand.AddComponent<engine::LinearLayoutGroup>();
        m_animations.SetDefaultAnimationLayer(&m_layer);
        // Must be set before the first card is asked for, or creation returns null and AddCard
        // dereferences it.
        m_cards.m_parent = &m_hand;
        m_cards.m_AnimationManager = m_animations;
        m_cards.m_DragManager = m_drags;
        m_cards.m_MagnifyManager = m_magnify;
        // The centre of this rectangle is (900 + 50, 400 + 75) = (950, 475), which is where a
        // magnified card is expected to end its flight.
        engine::SceneObject& locator = CreateRect(m_canvas, "Magnify place", {900, 400, 100, 150});
        m_magnify.m_MagnifyCardLocator = locator.AddComponent<AnimationLocator>();
        m_magnify.m_MagnifyCardPanel = &CreatePanel(m_canvas, "Panel", {0, 0, 1920, 1080});
        m_magnify.m_MagnifyCardPanelOverride = &CreatePanel(m_canvas, "Tutorial panel", {0, 0, 1920, 1080});
        // The scene hides the tutorial's panel; the manager hides only the ordinary one.
        m_magnify.m_MagnifyCardPanelOverride->SetActive(false);
        m_magnify.SetOverrideLayerObject(&m_canvas.CreateChild("Tutorial layer").AddComponent<AnimationLayer>());
        m_magnify.AddOnMagnifyCallback([this](CardObject& card) { Record("magnify", card); });
        m_magnify.AddOnUnmagnifyCallback([this](CardObject& card) { Record("unmagnify", card); });
        // The first frame lets the magnify manager hide its ordinary panel, so tests start with
        // both panels hidden.
        Step();
    }

    /// A card of the hand, shown.
    TestCard& AddCard(std::int32_t instanceID) {
        engine::SceneObject* object = m_cards.GetCardFromInstanceID(instanceID, true);
        // A new card is created inactive. It is shown first, and the frame after it gives it its
        // place in the hand.
        object->SetActive(true);
        Step();
        return *object->GetComponent<TestCard>();
    }

    void Record(const std::string& what, const CardObject& card) {
        // Both values are read inside the callback, so they tell whether the pause was already on
        // and whether the card had already left the hand when the event fired.
        m_trace.push_back(fmt::format("{} {}, paused {}, moved {}", what, card.GetCardInstanceID(),
                                      m_magnify.PauseForMagnifyManager(), card.GetObject().GetParent() != &m_hand));
    }

    // The canvas is declared first because the initialisers of the other objects below create
    // their objects under it.
    engine::SceneObject& m_canvas = CreateCanvas("Board");
    engine::SceneObject& m_hand = CreateRect(m_canvas, "Hand", {100, 100, 800, 150});
    AnimationManager& m_animations = m_canvas.CreateChild("Animations").AddComponent<AnimationManager>();
    AnimationLayer& m_layer = m_canvas.CreateChild("Layer").AddComponent<AnimationLayer>();
    DragManager& m_drags = m_canvas.CreateChild("Drags").AddComponent<DragManager>();
    MagnifyManager& m_magnify = m_canvas.CreateChild("Magnify").AddComponent<MagnifyManager>();
    TestCardManager& m_cards = m_canvas.CreateChild("Cards").AddComponent<TestCardManager>();
    std::vector<std::string> m_trace;
};

} // namespace kestrovan
