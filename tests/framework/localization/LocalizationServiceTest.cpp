/*
 * Checks how the localization service expands markup in text and how it fills its key table from
 * worksheets. One fixture writes a single sheet of tiny keys, and its tests convert strings and
 * compare both the result and the engine's error log. The other leaves sheets and settings to its
 * tests, which put them in place before they first ask for the service, so that its first load
 * sees them. The limits on depth, key count and length are driven by keys that refer to themselves
 * or fan out.
 */
#include "framework/localization/LocalizationService.h"

#include "engine/text/Utf8.h"
#include "framework/localization/OutsideText.h"
#include "tests/framework/localization/LocalizationFixture.h"

#include <gmock/gmock.h>

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// ReadCodePoint moves the offset on by itself, so the loop has no step of its own. A character cut
// in half reads as the replacement character; a text that really contains that character would be
// refused too.
bool IsWholeUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (engine::ReadCodePoint(text, offset) == engine::k_replacementCharacter)
            return false;
    }
    return true;
}

class Expansion : public LocalizationFixture {
protected:
    // Double to Deepest fan out by 2, 2, 2, 2, 2, 4 and 4, which makes 512 copies of Deepest with
    // more than sixteen letters each, so the length limit comes first. Nothing fans out by 8 four
    // times and ends in a key without text, so it uses up keys without adding a byte. Wide ends in
    // a three-byte text whose last character takes two bytes, to place the length limit inside a
    // character.
    Expansion() {
        WriteSheet("Common_Strings/Sheet1",
                   "Key,EN\n"
                   "A,x${B}y\n"
                   "B,z\n"
                   "Pair,%s and %s\n"
                   "Numbered,%1s before %0s\n"
                   "Self,a${Self}\n"
                   "Ping,$[Pong]\n"
                   "Pong,$[Ping]\n"
                   "Double,${Half}${Half}\n"
                   "Half,${Quarter}${Quarter}\n"
                   "Quarter,${Eighth}${Eighth}\n"
                   "Eighth,${Sixteenth}${Sixteenth}\n"
                   "Sixteenth,${Deep}${Deep}\n"
                   "Deep,${Deeper}${Deeper}${Deeper}${Deeper}\n"
                   "Deeper,${Deepest}${Deepest}${Deepest}${Deepest}\n"
                   "Deepest,${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}${B}\n"
                   "Quote,Said: %s\n"
                   "Nothing,${Nothing1}${Nothing1}${Nothing1}${Nothing1}${Nothing1}${Nothing1}${Nothing1}${Nothing1}\n"
                   "Nothing1,${Nothing2}${Nothing2}${Nothing2}${Nothing2}${Nothing2}${Nothing2}${Nothing2}${Nothing2}\n"
                   "Nothing2,${Nothing3}${Nothing3}${Nothing3}${Nothing3}${Nothing3}${Nothing3}${Nothing3}${Nothing3}\n"
                   "Nothing3,${Nothing4}${Nothing4}${Nothing4}${Nothing4}${Nothing4}${Nothing4}${Nothing4}${Nothing4}\n"
                   "Nothing4,${Missing}${Missing}${Missing}${Missing}\n"
                   "Loop,\"A long text, which goes on and on and on until it is at least a hundred bytes long, and "
                   "then: ${Loop}${Loop}\"\n"
                   "Wide,${Wide1}${Wide1}${Wide1}${Wide1}${Wide1}${Wide1}${Wide1}${Wide1}${Wide1}${Wide1}\n"
                   "Wide1,${Wide2}${Wide2}${Wide2}${Wide2}${Wide2}${Wide2}${Wide2}${Wide2}${Wide2}${Wide2}\n"
                   "Wide2,${Wide3}${Wide3}${Wide3}${Wide3}${Wide3}${Wide3}${Wide3}${Wide3}${Wide3}${Wide3}\n"
                   "Wide3,${Accent}${Accent}${Accent}${Accent}\n"
                   "Accent,a\xc3\xa9\n");
    }

    // Copies the returned view, so that a test can keep the result while it converts something
    // else.
    std::string Convert(std::string_view text) {
        return std::string(GetService().ConvertLocalizationKeysWithStringBuilder(text));
    }
};

// A key ends at the first closing brace, which is why "${A:${B}}" gives "xzy" and a leftover
// brace. Arguments are put in one after another, each into the text the previous one left: with
// "%s" and "b", the first turns "%s and %s" into itself and the second then fills its first place.
// An argument fills its numbered place, counted from zero, as well as the next plain one, so "%1s"
// and "b" give "b and b".
TEST_F(Expansion, FollowsTheMarkupRules) {
    const struct {
        std::string_view text;
        std::string_view expanded;
    } k_cases[] = {
        {"${A}", "xzy"},
        {"<${B}> and ${B}", "<z> and z"},
        {"${Pair:1:2}", "1 and 2"},
        {"${Numbered:1:2}", "2 before 1"},
        {"${Pair:$[B]:w}", "z and w"},
        {"${Pair::x}", " and x"},
        {"${Pair:only}", "only and %s"},
        {"${Pair:a:b:c}", "a and b"},
        {"${Pair:%s:b}", "b and %s"},
        {"${Pair:%1s:b}", "b and b"},
        {"${B:unused}", "z"},
        {"${Missing}!", "!"},
        {"${Missing:a}", ""},
        {"tail ${", "tail ${"},
        {"${B} then ${open", "z then ${open"},
        {"${A:${B}}", "xzy}"},
        {"", ""},
    };
    for (const auto& [text, expanded] : k_cases)
        EXPECT_EQ(Convert(text), expanded) << text;
    // A key without text and markup that is never closed are ordinary cases, which leave no
    // message.
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

// X has no text, so the argument stays as written, including the later $[B] that could have been
// replaced. The surrounding key still expands and receives that argument.
TEST_F(Expansion, AnEmbeddedKeyWithoutTextStopsTheReplacementWithAnError) {
    EXPECT_EQ(Convert("${Pair:$[X] $[B]:b}"), "$[X] $[B] and b");
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre("ConvertEmbeddedLocalizationKeys: Unable to translate key - X"));
    EXPECT_EQ(GetService().ConvertEmbeddedLocalizationKeys("$[B]$[B] $[unclosed"), "zz $[unclosed");
}

TEST_F(Expansion, KeysThatReferToThemselvesStopAtTheLimitsWithOneError) {
    const std::string self = Convert("${Self}");
    // The text of the key itself adds one letter and each of the 16 nested levels adds another, so
    // 17 letters stand before the key that is left alone.
    EXPECT_EQ(self, std::string(LocalizationService::k_maxExpansionDepth + 1, 'a') + "${Self}");
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("nested more than 16 levels deep")));

    // Ping and Pong swap places without growing, so the count of keys is what ends the loop. After
    // an even number of swaps, such as 256, the text reads $[Ping] again.
    EXPECT_EQ(Convert("${Pair:$[Ping]:b}"), "$[Ping] and b");
    EXPECT_THAT(m_engine.GetErrors().back(), HasSubstr("more than 256 keys"));

    // A full expansion would visit 4096 copies of Nothing4 and 16384 missing keys. What was
    // expanded before the limit is empty, so the result starts with the first key left unexpanded.
    EXPECT_THAT(Convert("${Nothing}"), StartsWith("${Nothing4}"));
    EXPECT_THAT(m_engine.GetErrors().back(), HasSubstr("more than 10000 keys"));
    EXPECT_EQ(m_engine.GetErrors().size(), 3u);
}

// Loop goes about 17 texts of some 94 bytes deep before it has written much, so the depth limit is
// reported first, and the length limit that follows adds no second message.
TEST_F(Expansion, KeysThatMakeAVeryLongTextStopAtTheLengthLimitWithTheRestAsItStands) {
    constexpr std::size_t k_limit = LocalizationService::k_maxExpandedLength;
    const struct {
        std::string_view text;
        std::string_view keysStart; ///< What the keys' part of the expansion starts with.
        std::string_view error;     ///< The first limit reached, which is the only one reported.
    } k_cases[] = {
        {"Before ${Loop} after ${B} and ${Loop}", "A long text, which", "nested more than 16 levels deep"},
        {"${Double}${B}", "zzzz", "make more than 8192 bytes"},
        {"${Wide}!", "a\xc3\xa9" "a\xc3\xa9", "make more than 8192 bytes"},
    };
    for (const auto& [text, keysStart, error] : k_cases) {
        const std::size_t errors = m_engine.GetErrors().size();
        const std::string expanded = Convert(text);
        // Splits the input around its first key. What follows that key must come out unexpanded,
        // even a short ${B}, because the limit has been reached by then.
        const std::string_view before = text.substr(0, text.find("${"));
        const std::string_view after = text.substr(text.find('}') + 1);
        ASSERT_TRUE(expanded.starts_with(before) && expanded.ends_with(after)) << text;
        // The limit counts what the keys produce and not the plain text before them: with "Before
        // " included, the size could not come within three bytes of the limit.
        const std::string_view keys =
            std::string_view(expanded).substr(before.size(), expanded.size() - before.size() - after.size());
        // A cut between characters may leave up to three bytes of the limit unused.
        EXPECT_LE(keys.size(), k_limit) << text;
        EXPECT_GT(keys.size(), k_limit - 4) << text;
        EXPECT_TRUE(keys.starts_with(keysStart)) << text;
        // For Wide, 8192 bytes are 2730 repeats of three bytes and two more, so a cut exactly at
        // the limit would split the accented letter.
        EXPECT_TRUE(IsWholeUtf8(keys)) << text;
        EXPECT_EQ(m_engine.GetErrors().size(), errors + 1) << text;
        EXPECT_THAT(m_engine.GetErrors().back(), HasSubstr(error));
    }
}

// Each replacement swaps 7 bytes for 114, so the text passes 8192 bytes at the 77th key, well
// before the limit of 256 keys. The extra 7 bytes allowed are the length of one "$[Grow]".
TEST_F(Expansion, EmbeddedKeysThatMakeAVeryLongArgumentStopAtTheLengthLimit) {
    WriteSheet("Common_Strings/Sheet1", "Key,EN\nGrow,$[Grow]$[Grow]" + std::string(100, 'x') + "\n");
    GetService().SetLocalizationLanguage("EN");
    const std::string converted = GetService().ConvertEmbeddedLocalizationKeys("$[Grow]");
    EXPECT_LE(converted.size(), LocalizationService::k_maxExpandedLength + 7);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("make more than 8192 bytes")));
}

// The result is kept as a view and handed straight back, so the input of the second call is the
// output of the first. The unclosed "${B" survives both passes.
TEST_F(Expansion, TheResultOfOneConversionCanBeConvertedAgain) {
    const std::string_view first = GetService().ConvertLocalizationKeysWithStringBuilder("${Pair:$[B]:${B}");
    EXPECT_EQ(first, "z and ${B");
    EXPECT_EQ(GetService().ConvertLocalizationKeysWithStringBuilder(first), "z and ${B");
}

// A word joiner after "$" and "%" breaks up the markup, and look-alikes replace the closing brace
// and the colon, so a name can neither end the key early nor split into two arguments.
TEST_F(Expansion, OutsideTextInAnArgumentIsShownAsItStands) {
    const std::string name = EscapeOutsideText("${A}:$[B]%s}<b>");
    EXPECT_EQ(Convert("${Quote:" + name + "}"), "Said: " + name);
    EXPECT_EQ(name, "$\u2060{A\u2775\u2236$\u2060[B]%\u2060s\u2775<lt>b<gt>");
}

// Has no sheets of its own, as the stored language must be in place before the service first
// loads.
class SheetLoading : public LocalizationFixture {};

// B has no German cell and gives an empty text instead of the English one. The row with an empty
// key ends the sheet, so C is not loaded, and the header row is read no further than the
// language's column.
TEST_F(SheetLoading, ReadsTheColumnOfTheLanguageUntilTheFirstEmptyKey) {
    WriteSheet("Common_Strings/Sheet1", "Key,EN,DE,FR\nA,a,ä,à\nB,b,,bb\n,ignored,x,x\nC,c,c,c\n");
    InstallSettings().SetString("localization", "DE");

    EXPECT_EQ(GetService().GetTextByKey("A"), "ä");
    EXPECT_EQ(GetService().GetTextByKey("B"), "");
    EXPECT_EQ(GetService().GetTextByKey("C"), "");
    EXPECT_THAT(m_engine.GetLines(), Contains("  Load Language Sheet: Sheet1 (1)"));
    EXPECT_THAT(m_engine.GetLines(), Contains("  Load Language Header: DE"));
    EXPECT_THAT(m_engine.GetLines(), testing::Not(Contains("  Load Language Header: FR")));
}

// The search for the column stops at the empty header and never gets to DE. The other sheet is
// still loaded.
TEST_F(SheetLoading, AnEmptyHeaderBeforeTheLanguageLoadsNothingFromThatSheet) {
    WriteSheet("Common_Strings/Sheet1", "Key,EN,,DE\nA,a,,ä\n");
    WriteSheet("Kes_Strings/Sheet1", "Key,DE\nB,b\n");
    InstallSettings().SetString("localization", "DE");

    EXPECT_EQ(GetService().GetTextByKey("A"), "");
    EXPECT_EQ(GetService().GetTextByKey("B"), "b");
}

// Columns are found by their header, so the swapped order in the second sheet does not matter. A
// is repeated once in its own sheet and once in the next, and B comes again among the sprites,
// which makes three messages.
TEST_F(SheetLoading, TheFirstSheetThatDefinesAKeyWinsAndSpritesAreAlwaysEnglish) {
    WriteSheet("Common_Strings/Sheet1", "Key,EN,DE\nA,first,erste\nA,again,wieder\n");
    WriteSheet("Kes_Ingame/Sheet1", "Key,DE,EN\nA,später,later\nB,b,b\n");
    WriteSheet("Kes_Ingame/Log", "Key,DE\n");
    WriteSheet("Kes_Ingame/Sprites", "Key,EN,DE\nIcon,<sprite=en>,<sprite=de>\nB,x,y\n");
    WriteSheet("Kes_Cards/Cards", "Key,DE\nCard001_Title,Karte\n");
    InstallSettings().SetString("localization", "DE");

    EXPECT_EQ(GetService().GetTextByKey("A"), "erste");
    EXPECT_EQ(GetService().GetTextByKey("Icon"), "<sprite=en>");
    EXPECT_EQ(GetService().GetTextByKey("Card001_Title"), "Karte");
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre("Key A already exist", "Key A already exist", "Key B already exist"));
}

// Both subscribers read the service while they are being told, so the new texts and the new code
// must be in place before the first call.
TEST_F(SheetLoading, AChangeOfLanguageReloadsStoresTheCodeAndTellsSubscribersInOrder) {
    WriteSheet("Common_Strings/Sheet1", "Key,EN,FR\nA,a,à\n");
    engine::SettingsStore& settings = InstallSettings();
    LocalizationService& service = GetService();
    EXPECT_EQ(service.GetCurrentLanguage(), "EN");
    std::vector<std::string> calls;
    service.GetOnChangeLocalization().Add([&] { calls.push_back("first " + service.GetTextByKey("A")); });
    service.GetOnChangeLocalization().Add([&] { calls.push_back("second " + service.GetLocalizationLanguage()); });

    service.SetLocalizationLanguage("FR");

    EXPECT_THAT(calls, ElementsAre("first à", "second FR"));
    EXPECT_EQ(settings.GetString("localization"), "FR");
    EXPECT_EQ(service.GetCurrentLanguage(), "FR");

    // No sheet has this column, and the texts of the previous language must not linger.
    service.SetLocalizationLanguage("XX");
    EXPECT_EQ(service.GetTextByKey("A"), "");
}

} // namespace
} // namespace kestrovan::test
