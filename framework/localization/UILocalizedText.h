#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "framework/localization/LocalizationLanguageSub.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Log;
class PlainLabel;
class RichLabel;
} // namespace engine

namespace kestrovan {

class LocalizationDefaultFonts;

/// Gives the labels of its object the text of a key, or of a text with markup, and follows every change of language,
/// switching their fonts as the language asks.
class UILocalizedText final : public engine::Component {
public:
    /// An unknown code counts as English, which is logged.
    static Languages GetLanguageEnumFromString(std::string_view code, engine::Log& log);

    const std::string& GetKeyText() const { return m_KeyText; }
    /// Stores the key and shows its text at once.
    void SetKeyText(std::string_view keyText);
    /// Empties the key and the labels.
    void ClearText();
    /// Shows the text of the key: a key text with "${" is expanded as it stands, any other as "${" + key + "}", and one
    /// that expands to nothing is shown itself. An empty key text leaves the labels alone.
    void Localize();

    /// Set by the game rows, which then call Localize.
    std::string m_KeyText;
    /// This object's own fonts per language, which come before the scene's.
    std::vector<LocalizationLanguageSub> m_languageSubstitutions;
    /// The fonts for a language that has none; when left null, the labels' fonts at creation.
    const engine::Font* m_defaultFont = nullptr;
    const engine::Font* m_defaultRichFont = nullptr;

private:
    void OnCreate() override;
    void OnTeardown() override;

    void OnChangeLanguage();
    void SetFonts(const engine::Font* font, const engine::Font* richFont);

    engine::Handle<engine::PlainLabel> UiText;
    engine::Handle<engine::RichLabel> m_TextRich;
    engine::Handle<LocalizationDefaultFonts> m_defaultFontController;
    engine::Subscription m_subscription = engine::Subscription::None;
    bool m_bCreated = false;
};

} // namespace kestrovan
