/*
 * Turns a key into label text through the shared LocalizationService and repeats that whenever the
 * language changes. Creation subscribes, finds the labels and records their fonts, then runs the
 * same path as a language change: fonts first, then text. Teardown ends the subscription, whose
 * callback holds a bare pointer to this component.
 */
#include "framework/localization/UILocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/LocalizationDefaultFonts.h"
#include "framework/localization/LocalizationService.h"

#include <algorithm>

namespace kestrovan {

Languages UILocalizedText::GetLanguageEnumFromString(std::string_view code, engine::Log& log) {
    // The position in k_languageCodes is cast straight to Languages, so that table must keep the
    // order of the enum.
    const auto known = std::ranges::find(k_languageCodes, code);
    if (known != std::end(k_languageCodes))
        return static_cast<Languages>(known - std::begin(k_languageCodes));
    log.Error("GetLanguageEnumFromString: Language not found, defauting to English");
    return Languages::English;
}

void UILocalizedText::SetKeyText(std::string_view keyText) {
    m_KeyText = keyText;
    Localize();
}

void UILocalizedText::ClearText() {
    m_KeyText.clear();
    if (UiText)
        UiText->SetText({});
    if (m_TextRich)
        m_TextRich->SetText({});
}

void UILocalizedText::Localize() {
    // Before its creation the component knows no labels; the creation localizes.
    if (!m_bCreated || m_KeyText.empty())
        return;
    LocalizationService& service = LocalizationService::Instance(GetEngine());
    // The view points into the service's buffer and not into the temporary string built here, so
    // it outlives this statement, but only until the next conversion.
    std::string_view text = m_KeyText.find("${") != std::string::npos
                                ? service.ConvertLocalizationKeysWithStringBuilder(m_KeyText)
                                : service.ConvertLocalizationKeysWithStringBuilder("${" + m_KeyText + "}");
    if (text.empty())
        text = m_KeyText;
    if (UiText)
        UiText->SetText(text);
    if (m_TextRich)
        m_TextRich->SetText(text);
}

void UILocalizedText::OnCreate() {
    LocalizationService& service = LocalizationService::Instance(GetEngine());
    m_subscription = service.GetOnChangeLocalization().Add(*this, [this] { OnChangeLanguage(); });
    if (auto* plain = GetObject().GetComponent<engine::PlainLabel>())
        UiText = *plain;
    if (auto* rich = GetObject().GetComponent<engine::RichLabel>())
        m_TextRich = *rich;
    // Taken before OnChangeLanguage below can switch the fonts; later, a language's own font would
    // be recorded as the default. A font already set in the scene data is kept.
    if (!m_defaultFont && UiText)
        m_defaultFont = &UiText->GetFont();
    if (!m_defaultRichFont && m_TextRich)
        m_defaultRichFont = &m_TextRich->GetFont();
    if (LocalizationDefaultFonts* fonts = service.GetDefaultFontController())
        m_defaultFontController = *fonts;
    // Must precede the call below, since Localize returns early while this is false.
    m_bCreated = true;
    OnChangeLanguage();
}

void UILocalizedText::OnTeardown() {
    // Find, unlike Instance, does not make the service, so teardown cannot bring it back just to
    // unsubscribe.
    if (auto* service = GetEngine().GetServices().Find<LocalizationService>())
        service->GetOnChangeLocalization().Remove(m_subscription);
}

void UILocalizedText::OnChangeLanguage() {
    const std::string code = LocalizationService::Instance(GetEngine()).GetLocalizationLanguage();
    const Languages language = GetLanguageEnumFromString(code, GetEngine().GetLog());
    // The first source that knows the language supplies both fonts: this object's list, then the
    // scene's controller, then the defaults. The sources are not mixed, so an own entry with only
    // a plain font does not take its rich font from the scene.
    const auto own = std::ranges::find(m_languageSubstitutions, language, &LocalizationLanguageSub::language);
    if (own != m_languageSubstitutions.end()) {
        SetFonts(own->font, own->richFont);
    } else if (const auto fonts =
                   m_defaultFontController ? m_defaultFontController->GetDefaultFonts(language) : std::nullopt) {
        SetFonts(fonts->font, fonts->richFont);
    } else {
        SetFonts(m_defaultFont, m_defaultRichFont);
    }
    Localize();
}

void UILocalizedText::SetFonts(const engine::Font* font, const engine::Font* richFont) {
    // A null font leaves that label with the font it already has.
    if (font && UiText)
        UiText->SetFont(font);
    if (richFont && m_TextRich)
        m_TextRich->SetFont(richFont);
}

} // namespace kestrovan
