/*
 * Checks the text helpers on small literals against results written out by hand. The UTF-8 cases
 * cover the limits of each encoded length, malformed bytes and cuts between characters, and the
 * string cases cover empty input, letter case and number ranges. The tests share no state, so
 * their order does not matter.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf8, RoundTripsTheFirstAndLastCharacterOfEveryLength) {
    // Starts at 1 because a string built from a literal ends at its first zero character.
    const std::u32string codePoints = U"\x01\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    const std::string text = "\x01\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(EncodeUtf8(codePoints), text);
    EXPECT_EQ(DecodeUtf8(text), codePoints);
}

TEST(Utf8, ReplacesEachMalformedByteAndKeepsWhatFollows) {
    // A lead byte without its continuation costs only itself, so the '<' after E3 survives. ED A0
    // 80 would encode a surrogate and F4 90 80 80 would give 0x110000, past the last code point,
    // so each of their bytes is replaced.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},
        {"\xE3\x81", U"\uFFFD\uFFFD"},
        {"\xE3<b", U"\uFFFD<b"},
        {"\xC0\xBC", U"\uFFFD\uFFFD"}, // An overlong '<'.
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DecodeUtf8(text), expected) << testing::PrintToString(text);
}

TEST(Utf8, CountsAndCutsByWholeCharacters) {
    EXPECT_EQ(CountCodePoints("aé日"), 3u);
    EXPECT_EQ(TakeCodePoints("aé日", 2), "aé");
    EXPECT_EQ(TakeCodePoints("aé日", 9), "aé日");
}

TEST(Strings, ReplacesWithoutLookingIntoReplacements) {
    EXPECT_EQ(ReplaceAll("a%sb%s", "%s", "[%s]"), "a[%s]b[%s]");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("Key::b:", ':'), ElementsAre("Key", "", "b", ""));
}

TEST(Strings, BlankMeansOnlyWhiteSpace) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank(" \t\r\n\u3000"));
    EXPECT_FALSE(IsBlank("  ."));
}

TEST(Strings, IgnoresCaseInTheAlphabetsOfEveryLanguage) {
    EXPECT_TRUE(EqualsIgnoringCase("Player ÄÑØ ĄŁŚŻ ЁЖЯ", "pLAYER äñø ąłśż ёжя"));
    // "[" and "{", like "×" and "÷", lie 32 apart as the two cases of many letters do, and "ł" and
    // "Ń" are neighbours as other pairs are. Folding by a fixed distance would match them wrongly.
    for (const auto& [a, b] : {std::pair{"Player", "Player2"}, {"[", "{"}, {"×", "÷"}, {"ł", "Ń"}, {"e", "É"}})
        EXPECT_FALSE(EqualsIgnoringCase(a, b)) << a;
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInteger<std::int64_t>("-9000000000"), -9'000'000'000);
    for (const char* text : {"", "c7", "7c", " 7", "9000000000"})
        EXPECT_EQ(ParseInteger<int>(text), std::nullopt) << text;
}

} // namespace
} // namespace engine
