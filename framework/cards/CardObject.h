#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace kestrovan {

class CardManager;

/// The base of a card view: the library instance id it shows, whether the current options let the player act on it,
/// and whether it is magnified. Its object also carries the card's DragObject, which is its AnimateObject too.
class CardObject : public engine::Component {
public:
    using Family = CardObject;

    /// The base keeps the owner; the game's card also subscribes to its animations and drags.
    virtual void SetupCallbacks(CardManager& manager);
    /// Hides the highlight, or tints it with the colour and shows it.
    virtual void SetSelectable(bool bSelectable, engine::Color highlightColor);
    /// The base lets no card be magnified.
    virtual bool CanMagnify(bool) { return false; }
    /// Flies the card to the magnify place, leaving its return placeholder in its slot. False when it may not.
    virtual bool Magnify(bool bAllowShowingCardBack, bool bTutorialMagnify);
    /// Sends the card back to its slot; neither flag changes what the base does.
    virtual bool Unmagnify(bool bTutorialUnmagnify, bool bAllowCancelOption);

    std::int32_t GetCardInstanceID() const { return m_CardInstanceID; }
    /// Drags of the card then select options by this id.
    void SetCardInstanceID(std::int32_t instanceID);
    bool IsSelectable() const { return m_bSelectable; }
    bool IsMagnified() const { return m_bMagnified; }
    bool IsMagnifying() const { return m_bMagnifying; }
    /// Ends a magnify or unmagnify flight; the game's card calls it when an animation of the card ends.
    void FinishMagnify() { m_bMagnifying = false; }
    /// Selectable, in the colour of the first of its hints that the hint table knows, when the current options offer
    /// anything for the card and `bHighlight` is set; otherwise unselectable and white.
    void UpdateSelectionState(bool bHighlight, bool bExcludeIfAnimating);

    CardManager* GetCardManager() const;

    /// Scene data: shown while the card is selectable; may be absent.
    engine::Handle<engine::SceneObject> m_CardHighlight;

protected:
    /// 0 for none.
    std::int32_t m_CardInstanceID = 0;
    bool m_bSelectable = false;
    /// The card is, or is flying to be, the magnified one.
    bool m_bMagnified = false;
    /// A magnify or unmagnify flight is under way.
    bool m_bMagnifying = false;
    engine::Handle<CardManager> m_CardManager;
};

} // namespace kestrovan
