#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "engine/core/SceneObject.h"
#include "framework/popups/Popup_Base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Toggle;
} // namespace engine

namespace kestrovan {

class AnimationLocator;
class UILocalizedText;

/// What a counter of the board is: its picture and texts, the card that a marker carries, a plot's value and the kind
/// of its country, and for a cadre the button that removes it while that may be chosen.
class DetailsPopup_TokenHelp final : public Popup_Base, public TokenHelpPopupView {
public:
    enum class TokenHelpTokenState : std::uint8_t { Any = 0, Faceup = 1, Facedown = 2 };

    struct DetailsPopup_TokenHelp_TextField {
        /// A localization key; empty clears the text.
        std::string key;
        engine::Handle<UILocalizedText> textField;
    };

    /// One help entry.
    struct DetailsPopup_TokenHelp_Index {
        /// The token types that the entry describes.
        std::vector<std::int32_t> tokenTypeIndex;
        TokenHelpTokenState tokenState = TokenHelpTokenState::Any;
        /// Also shows the card that the token carries.
        bool isCard = false;
        std::vector<DetailsPopup_TokenHelp_TextField> textFields;
        /// Shown while the entry is.
        std::vector<engine::Handle<engine::SceneObject>> visableObjects;
        /// Where the copy of the token goes.
        engine::Handle<AnimationLocator> tokenLocator;
    };

    /// The kind of a plot's country, as the country toggles show it.
    enum PlotCountryClass : std::int32_t {
        UnitedStates = 0,
        Schengen = 1,
        NonMuslim = 2,
        Muslim = 3,
        Other = 4,
    };

    /// The side of a copy of the token in its locator.
    static constexpr float k_tokenCopySize = 100;

    bool DisplayTokenData(std::int32_t tokenTypeIndex, KestrovanToken* token, KestrovanCountryManager* countryManager,
                          KestrovanCardManager* cardManager) override;
    /// The first entry, in order, for the type in the token's state; -1 for none or a type below 0.
    std::int32_t FindArrayIndexForTokenType(std::int32_t tokenIndex, bool bIsFacedown) const;
    void OnRemoveCadreButtonPressed();
    /// The close button.
    void OnActionButtonCheck() override;

    std::int32_t GetCurrentIndexDisplayed() const { return m_currentIndexDisplayed; }
    /// The cadre that the remove button acts on, or 0.
    std::int32_t GetTokenInstanceID() const { return m_tokenInstanceID; }

    // Scene data.
    std::vector<DetailsPopup_TokenHelp_Index> m_tokenData;
    /// The plot values 1, 2, 3 and so on, at 0, 1, 2.
    std::vector<engine::Handle<engine::Toggle>> m_plotValueToggles;
    /// Indexed by `PlotCountryClass`.
    std::vector<engine::Handle<engine::Toggle>> m_plotCountryToggles;
    engine::Handle<engine::SceneObject> m_removeCadreButton;
    /// Where the card that the token carries goes.
    engine::Handle<AnimationLocator> m_cardLocator;

private:
    void ShowEntry(const DetailsPopup_TokenHelp_Index& entry, KestrovanToken* token, KestrovanCardManager* cardManager);
    void AddTokenCopy(const KestrovanToken& token, AnimationLocator& locator);
    void AddCarriedCard(const KestrovanToken& token, KestrovanCardManager& cardManager);
    /// True when the remove button shows, which ends the fill.
    bool ShowRemoveCadre(std::int32_t tokenTypeIndex, const KestrovanToken* token);
    void ShowPlotDetails(const KestrovanToken& token, const KestrovanCountryManager& countryManager);
    static std::int32_t GetPlotCountryClass(const KestrovanCountry& country);
    static void TurnOn(const std::vector<engine::Handle<engine::Toggle>>& toggles, std::int32_t index);
    void Close();

    /// The token and card copies of the last fill.
    std::vector<engine::Handle<engine::SceneObject>> m_createdTokens;
    std::int32_t m_currentIndexDisplayed = -1;
    std::int32_t m_tokenInstanceID = 0;
};

} // namespace kestrovan
