#include "library/records/FixedText.h"
#include "library/records/TutorialAIStep.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kestrovan {
namespace {

TEST(FixedText, IsCutToLeaveItsTerminatorAndNeverInsideACharacter) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"abcd", "abcd"}, {"abcde", "abcd"}, {"abé!", "abé"}, {"abcé", "abc"}, {"a😀", "a"},
    };
    for (const auto& [written, read] : cases) {
        FixedText<5> text("full");
        text.SetText(written);
        EXPECT_EQ(text.GetText(), read);
        EXPECT_EQ(text.characters[read.size()], '\0') << written;
    }
}

TEST(FixedText, WithoutATerminatorEndsAtItsArray) {
    FixedText<4> neighbours[2] = {"", "xyz"};
    std::memcpy(neighbours[0].characters, "abcd", 4);
    EXPECT_EQ(neighbours[0].GetText(), "abcd");
}

TEST(HashInstanceName, IsDjb2OverSixteenBitCharacters) {
    EXPECT_EQ(HashInstanceName(u""), 5381u);
    EXPECT_EQ(HashInstanceName(u"USA"), 193472366u);
    EXPECT_EQ(HashInstanceName(u"€"), 185937u);
}

} // namespace
} // namespace kestrovan
