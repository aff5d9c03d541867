#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {
class Toggle;
}

namespace kestrovan {

class UILocalizedText;

/// The game's text log: the library's messages, one line each, with the names of cards and countries as links that
/// show a preview of what they name.
class Popup_TextLog final : public engine::Component, public TextLogView {
public:
    void AddTextLogLine(std::string_view logLine, std::uint32_t expectedIndex) override;
    void RebuildTextList() override;
    void ClearTextList();
    void DestroyCreatedObj(bool bHideButton);
    void ResetColorStrings();
    void OpenPopup();
    void ClosePopup();
    void TogglePopup();
    void HandleClickOnCardName(engine::SceneObject& line, std::string_view cardID);
    void HandleClickOnCountryName(std::string_view countryID);

    /// The line objects, in log order.
    const std::vector<engine::Handle<engine::SceneObject>>& GetLines() const { return m_textLogList; }
    const std::vector<engine::Handle<engine::SceneObject>>& GetPreviews() const { return m_createdObjs; }
    /// The text of a message as its line shows it.
    std::string ConvertLine(std::string_view message);

    // Scene data.
    engine::Handle<engine::SceneObject> m_PopupWindow;
    engine::Handle<engine::SceneObject> m_ContentTextPanel;
    /// One line: a rich label with a TextLogTextLine.
    engine::ObjectTemplate m_TextLineTemplate;
    engine::Handle<engine::Toggle> m_showBotOutput;
    engine::Handle<UILocalizedText> m_showBotText;
    engine::Handle<engine::SceneObject> m_showBotObject;
    engine::Color m_countryTextColor{1, 0.85f, 0.4f, 1};
    engine::Color m_cardTextColor{0.55f, 0.8f, 1, 1};
    engine::Handle<engine::SceneObject> m_createdCardLocator, m_createdCountryLocator;
    engine::Handle<engine::SceneObject> m_createdObjCloseButton;

private:
    void OnCreate() override;
    void OnTeardown() override;

    void Initialize();
    void FindManagers();
    /// Fetches the entries from `first` up to, not including, `end`.
    void AddEntries(std::uint32_t first, std::uint32_t end);
    void AddLine(std::string_view text, std::uint32_t index);
    void AddPreview(engine::SceneObject& preview, const engine::Handle<engine::SceneObject>& locator);
    void ShowCloseButton();

    bool m_bInitialized = false;
    std::string m_countryTextColorString, m_cardTextColorString;
    std::vector<engine::Handle<engine::SceneObject>> m_textLogList;
    engine::Handle<KestrovanCardManager> m_CardManager;
    engine::Handle<KestrovanCountryManager> m_CountryManager;
    std::vector<engine::Handle<engine::SceneObject>> m_createdObjs;
};

} // namespace kestrovan
