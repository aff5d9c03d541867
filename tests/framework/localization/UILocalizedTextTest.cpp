/*
 * Checks the component that puts localized text and fonts on the labels of its own object. The
 * fixture builds objects with a plain label, a rich label and the component, and the tests then
 * change the key, the language or the available fonts and read the labels back. Texts come from
 * one small sheet, while fonts come from the component's own list, then from the scene's defaults,
 * and otherwise from the label itself. Fonts are compared by address, so separate instances of the
 * same built-in font can stand for different choices.
 */
#include "framework/localization/UILocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/text/BuiltInFont.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/LocalizationDefaultFonts.h"
#include "tests/framework/localization/LocalizationFixture.h"

#include <gmock/gmock.h>

namespace kestrovan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalizedLabels : public LocalizationFixture {
protected:
    LocalizedLabels() {
        WriteSheet("Common_Strings/Sheet1", "Key,EN,DE,JP\nTitle,Title text,Titeltext,タイトル\nEmpty,,,\n");
        m_canvas = &m_engine.CreateCanvas();
    }

    /// A rectangle with both kinds of label and the component, as a scene builds it: with every field set before the
    /// object becomes active.
    UILocalizedText& CreateLabel(std::string_view keyText, std::vector<LocalizationLanguageSub> substitutions = {}) {
        engine::SceneObject& object = ::test::UiTestEngine::CreateRect(*m_canvas, "Label", {0, 0, 200, 40});
        object.SetActive(false);
        // These pointers follow the newest label, so a test that needs an earlier one takes
        // references before it calls this again.
        m_plain = &object.AddComponent<engine::PlainLabel>("scene text");
        m_rich = &object.AddComponent<engine::RichLabel>("scene text");
        auto& localized = object.AddComponent<UILocalizedText>();
        localized.m_KeyText = keyText;
        localized.m_languageSubstitutions = std::move(substitutions);
        object.SetActive(true);
        return localized;
    }

    engine::SceneObject* m_canvas = nullptr;
    engine::PlainLabel* m_plain = nullptr;
    engine::RichLabel* m_rich = nullptr;
    const engine::BuiltInFont m_ownFont;
    const engine::BuiltInFont m_ownRichFont;
    const engine::BuiltInFont m_sceneFont;
};

// A key text is tried as a key and as markup, and is shown as it stands if neither gives any text:
// "${Empty}" expands to nothing and so appears unchanged. An empty key text leaves what the scene
// put in the label.
TEST_F(LocalizedLabels, ShowTheTextOfAKeyOrOfMarkupAndOtherwiseTheKeyText) {
    const struct {
        std::string_view keyText;
        std::string_view shown;
    } k_cases[] = {
        {"Title", "Title text"}, {"[${Title}]", "[Title text]"}, {"Missing", "Missing"},
        {"12:30", "12:30"},      {"${Empty}", "${Empty}"},       {"", "scene text"},
    };
    for (const auto& [keyText, shown] : k_cases) {
        CreateLabel(keyText);
        EXPECT_EQ(m_plain->GetText(), shown) << keyText;
        EXPECT_EQ(m_rich->GetText(), shown) << keyText;
    }
}

// Clearing also forgets the key, unlike a key text that was empty from the start, which leaves the
// labels alone.
TEST_F(LocalizedLabels, SettingTheKeyShowsItsTextAtOnceAndClearingEmptiesBothLabels) {
    UILocalizedText& label = CreateLabel("Missing");
    label.SetKeyText("Title");
    EXPECT_EQ(m_rich->GetText(), "Title text");
    label.ClearText();
    EXPECT_EQ(label.GetKeyText(), "");
    EXPECT_EQ(m_plain->GetText(), "");
    EXPECT_EQ(m_rich->GetText(), "");
}

// The second label is destroyed before the language changes, so the service must by then have
// dropped its subscription and call just the one that is left.
TEST_F(LocalizedLabels, FollowEveryChangeOfLanguageUntilTheyAreDestroyed) {
    InstallSettings();
    UILocalizedText& kept = CreateLabel("Title");
    engine::PlainLabel& keptLabel = *m_plain;
    CreateLabel("Title").GetObject().DestroyNow();
    LocalizationService& service = GetService();

    service.SetLocalizationLanguage("DE");
    EXPECT_EQ(keptLabel.GetText(), "Titeltext");

    kept.GetObject().DestroyNow();
    // Each component has to take its own subscription with it, or the next change would call into
    // a destroyed object.
    EXPECT_TRUE(service.GetOnChangeLocalization().IsEmpty());
    service.SetLocalizationLanguage("EN");
    EXPECT_EQ(keptLabel.GetText(), "Titeltext");
}

// The first label has its own entry for Japanese alone, and the scene has entries for Japanese and
// German. English has no entry anywhere, which is what leads both labels back to the font they
// started with.
TEST_F(LocalizedLabels, TakeTheirOwnFontsBeforeTheScenesAndTheSceneBeforeTheirDefaults) {
    InstallSettings();
    auto& defaults = m_engine.CreateObject("Fonts").AddComponent<LocalizationDefaultFonts>();
    defaults.m_defaultFonts = {{Languages::Japanese, &m_sceneFont, &m_sceneFont},
                               {Languages::German, nullptr, &m_sceneFont}};
    UILocalizedText& own = CreateLabel("Title", {{Languages::Japanese, &m_ownFont, &m_ownRichFont}});
    // Taken while the language is still English, before any replacement, so this is the font the
    // label was made with.
    const engine::Font* plainDefault = &m_plain->GetFont();
    engine::PlainLabel& ownPlain = *m_plain;
    engine::RichLabel& ownRich = *m_rich;
    CreateLabel("Title");
    LocalizationService& service = GetService();

    service.SetLocalizationLanguage("JP");
    EXPECT_EQ(&ownPlain.GetFont(), &m_ownFont);
    EXPECT_EQ(&ownRich.GetFont(), &m_ownRichFont);
    EXPECT_EQ(&m_plain->GetFont(), &m_sceneFont);
    EXPECT_EQ(m_plain->GetText(), "タイトル");

    service.SetLocalizationLanguage("DE");
    // A missing font in an entry means no change, not a return to the default: the label still has
    // the font it got for Japanese.
    EXPECT_EQ(&m_plain->GetFont(), &m_sceneFont) << "the scene's entry has no plain font, so the plain label keeps its";
    EXPECT_EQ(&m_rich->GetFont(), &m_sceneFont);

    // Now no entry matches at all, and the labels must drop the fonts of the earlier languages.
    service.SetLocalizationLanguage("EN");
    EXPECT_EQ(&m_plain->GetFont(), plainDefault);
    EXPECT_EQ(&ownPlain.GetFont(), plainDefault);
    EXPECT_EQ(own.GetKeyText(), "Title");
}

// Fonts are chosen when a label becomes active, so a new label is made after each change to the
// defaults. The choice goes from the first defaults to the second once the first are destroyed,
// and to the label's own font when none are left.
TEST_F(LocalizedLabels, TakeTheFirstDefaultsMadeThatAreStillThereAndNoneFromAnObjectNeverActive) {
    InstallSettings();
    GetService().SetLocalizationLanguage("JP");
    const auto makeDefaults = [&](const engine::Font& font, bool bActive) -> engine::SceneObject& {
        engine::SceneObject& object = m_engine.CreateObject("Fonts");
        // The object is switched off before the component is added, so with false the component
        // never sees an active object.
        object.SetActive(bActive);
        object.AddComponent<LocalizationDefaultFonts>().m_defaultFonts = {{Languages::Japanese, &font, &font}};
        return object;
    };
    makeDefaults(m_ownRichFont, false);
    CreateLabel("Title");
    const engine::Font* plainDefault = &m_plain->GetFont();
    EXPECT_NE(plainDefault, &m_ownRichFont) << "defaults on an object that was never active are not the scene's";

    engine::SceneObject& first = makeDefaults(m_sceneFont, true);
    engine::SceneObject& second = makeDefaults(m_ownFont, true);
    CreateLabel("Title");
    EXPECT_EQ(&m_plain->GetFont(), &m_sceneFont);

    first.DestroyNow();
    CreateLabel("Title");
    EXPECT_EQ(&m_plain->GetFont(), &m_ownFont);

    second.DestroyNow();
    CreateLabel("Title");
    EXPECT_EQ(&m_plain->GetFont(), plainDefault);
}

// The text and the font treat the code differently. No sheet has a column XX, so the label falls
// back to showing its key, while the font lookup takes English and reports it once for the one
// label.
TEST_F(LocalizedLabels, AnUnknownLanguageIsEnglishForTheFontsAndLoadsNoTexts) {
    InstallSettings();
    CreateLabel("Title");
    GetService().SetLocalizationLanguage("XX");
    EXPECT_EQ(m_plain->GetText(), "Title");
    EXPECT_THAT(m_engine.GetErrors(),
                ElementsAre("GetLanguageEnumFromString: Language not found, defauting to English"));
}

} // namespace
} // namespace kestrovan::test
