/*
 * Checks the two text steps that come before a log line is shown: turning the library's card and
 * country tags into coloured links with everything else escaped, and reading a message field of
 * fixed size as UTF-8.
 */
#include "decisions/log/TextLogMarkup.h"

#include <gmock/gmock.h>

namespace kestrovan::test {
namespace {

constexpr std::string_view k_card = "<color=#8CCCFFff>";
constexpr std::string_view k_country = "<color=#FFD966ff>";

std::string Convert(std::string_view message) {
    return TextLogMarkup::ConvertLinks(message, k_card, k_country);
}

struct MarkupCase {
    const char* message;
    std::string line;
};

TEST(TextLogMarkup, TurnsTheLibrarysTagsIntoLinksAndShowsEverythingElseAsItStands) {
    const std::string card(k_card);
    const std::string country(k_country);
    // A country's id gets the prefix c, so country 7 and card 7 remain different links. A tag
    // counts only in its exact form: an empty id, a missing bracket or a second attribute leaves
    // it as escaped text. A tab becomes three spaces, and line breaks vanish.
    const MarkupCase cases[] = {
        {R"(<Card id="12">Leak</Card> <Country id="7">Iran</Country>)",
         card + R"(<link="12">Leak</link></color> )" + country + R"(<link="c7">Iran</link></color>)"},
        {R"(<Card id="">Leak</Card>)", R"(<lt>Card id=""<gt>Leak<lt>/Card<gt>)"},
        {R"(<Country id="7"Iran)", R"(<lt>Country id="7"Iran)"},
        {"a\tb", "a   b"},
        {"one<br>two\nthree\r\n", "onetwothree"},
        {"", ""},
        // A player's name that holds markup can open neither a tag nor a link.
        {R"(<link="c1">Eve</link> plays <b>)", R"(<lt>link="c1"<gt>Eve<lt>/link<gt> plays <lt>b<gt>)"},
        // Every link that opens is closed, and a closing tag closes only an open link.
        {R"(<Card id="3">A<Card id="4">B)",
         card + R"(<link="3">A</link></color>)" + card + R"(<link="4">B</link></color>)"},
        {R"(</Card>A <Country id="7">B</Country></Country>)",
         "<lt>/Card<gt>A " + country + R"(<link="c7">B</link></color><lt>/Country<gt>)"},
        {R"(<Card id="1" x="2">Leak</Card>)", R"(<lt>Card id="1" x="2"<gt>Leak<lt>/Card<gt>)"},
    };
    for (const MarkupCase& test : cases) {
        SCOPED_TRACE(test.message);
        EXPECT_EQ(Convert(test.message), test.line);
    }
}

TEST(TextLogMarkup, ReadsAMessageFieldAsUtf8WithinItsBounds) {
    // The bytes C3 A9 form one valid character and stay, FF can never occur in UTF-8 and becomes
    // the replacement character EF BF BD, and the null ends the text before the C.
    const char field[] = {'A', '\xC3', '\xA9', '\xFF', 'B', '\0', 'C'};
    // The literal is split because a hex escape takes every hex digit that follows, so the B would
    // join the BD.
    EXPECT_EQ(TextLogMarkup::ReadMessage(std::string_view(field, sizeof field)), "A\xC3\xA9\xEF\xBF\xBD"
                                                                                 "B");
    // A field filled to its last byte has no null, and its length alone ends the text.
    const std::string full(256, 'x');
    EXPECT_EQ(TextLogMarkup::ReadMessage(full).size(), 256u);
}

} // namespace
} // namespace kestrovan::test
