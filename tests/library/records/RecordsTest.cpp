/*
 * Checks text kept in a fixed array of bytes and the hash made from an instance name. The text
 * tests look at where a string is cut and where reading stops. The hash tests compare UTF-8 and
 * UTF-16 forms of one name with a known number, and then broken UTF-8 with the text it should
 * count as.
 */
#include "library/records/FixedText.h"
#include "library/records/TutorialAIStep.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kestrovan {
namespace {

TEST(FixedText, IsCutToLeaveItsTerminatorAndNeverInsideACharacter) {
    // Five bytes leave four for text. "abé!" loses its last character because é takes two bytes.
    // "abcé" would be cut inside é, so the whole character goes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"abcd", "abcd"}, {"abcde", "abcd"}, {"abé!", "abé"}, {"abcé", "abc"}, {"a😀", "a"},
    };
    for (const auto& [written, read] : cases) {
        // Starts from a full array, so that old characters left behind a shorter text would show.
        FixedText<5> text("full");
        text.SetText(written);
        EXPECT_EQ(text.GetText(), read);
        EXPECT_EQ(text.characters[read.size()], '\0') << written;
    }
}

TEST(FixedText, WithoutATerminatorEndsAtItsArray) {
    // The second element lies right behind the first, so a read past the array would run on into
    // "xyz".
    FixedText<4> neighbours[2] = {"", "xyz"};
    std::memcpy(neighbours[0].characters, "abcd", 4);
    EXPECT_EQ(neighbours[0].GetText(), "abcd");
}

TEST(HashInstanceName, IsDjb2OverSixteenBitCharactersWhetherTheNameIsInUtf8OrUtf16) {
    struct Case {
        std::string_view utf8;
        std::u16string_view utf16;
        std::uint32_t hash;
    };
    // The sum starts at 5381 and is multiplied by 33 before each unit is added: "a" gives 5381 *
    // 33 + 97 = 177670.
    const Case cases[] = {
        {"", u"", 5381u},
        {"a", u"a", 177670u},
        {"USA", u"USA", 193472366u},
        {"Jihadist", u"Jihadist", 1393175637u},
        {"Afghanistan", u"Afghanistan", 1880040585u},
        {"Troop Track", u"Troop Track", 1801064142u},
        {"Plot 2 Token", u"Plot 2 Token", 1387452151u},
        // Above 2^31, where a signed sum would go wrong.
        {"Indonesia/Malaysia", u"Indonesia/Malaysia", 2353455935u},
        // One unit, where the bytes of UTF-8 would give another hash.
        {"\u00e9", u"\u00e9", 177806u},
        {"\u20ac", u"\u20ac", 185937u},
        // Two units of a surrogate pair.
        {"\U0001F600", u"\U0001F600", 7743522u},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(HashInstanceName(each.utf8), each.hash) << each.utf8;
        EXPECT_EQ(HashInstanceName(each.utf16), each.hash) << each.utf8;
    }
}

TEST(HashInstanceName, CountsEachByteOfBrokenUtf8AsOneReplacementCharacter) {
    // A broken lead byte does not swallow what follows: in the third row the bracket is still
    // counted.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"a\xff", u"a\uFFFD"},
        {"\xc3", u"\uFFFD"},
        {"\xc3(", u"\uFFFD("},
        {"\xc0\xaf", u"\uFFFD\uFFFD"},
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [utf8, read] : cases)
        EXPECT_EQ(HashInstanceName(utf8), HashInstanceName(read)) << testing::PrintToString(utf8);
}

} // namespace
} // namespace kestrovan
