/*
 * Checks the formatting and parsing of a save's summary against a byte stream assembled by hand
 * from named pieces. FormatSummary has to produce exactly that stream and ParseSummary has to turn
 * it back into the same record. The remaining tests swap, cut or append pieces of the stream and
 * expect either an equivalent record or an error that names the reason. The pieces refer to each
 * other by id, so a change to one id or length in the constants affects several tests.
 */
#include "library/saves/SummaryFile.h"

#include "tests/support/HandWrittenBytes.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kestrovan {
namespace {

using test::Hex;
using test::Prefixed;
using test::Replace;

// Splits at white space and gives each name its own length prefix, so the member names can be
// listed as plain text in the order of the stream.
std::string PrefixEach(const std::string& names) {
    std::string bytes;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        bytes += Prefixed(name);
    return bytes;
}

// The four bytes after the 06 are the text's id, lowest byte first: 4 for this name and 5 for the
// next. Other records can refer to a text by that id.
const std::string k_firstName = Hex("06 04000000") + Prefixed("Ann");
const std::string k_secondName = Hex("06 05000000") + Prefixed("Zoë");
// Holds no text of its own but refers to id 3, which the stream gives to the "MARDUSK" of the
// header.
const std::string k_footer = Hex("09 03000000");
// After the names come the kind of each member, the type of each primitive one, and the library.
const std::string k_classRecord =
    Hex("05 01000000") + Prefixed("ShortSaveStruct") + Hex("22000000") +
    PrefixEach("marduskHeader saveFileVersionNumber player1Name player2Name player1Side player2Side gameID scenario "
               "additionalCardFlags chooseSidesMethod deckCount jihadistIdeology usResolve roundNumber "
               "decisionPlayerFlags currentTurnPlayerIndex worldDataVersion savedDataSize gameState player1State "
               "player2State player1Rating player2Rating player1Timer player2Timer updateTime player1ID player2ID "
               "player1Avatar0 player2Avatar0 player1Avatar1 player2Avatar1 packedPlayerCount marduskFooter") +
    Hex("01 00 01 01") + std::string(29, '\0') + Hex("01") +
    Hex("0F 080808 0F0F 0E0E0E0E 0808080808 0F 0E0E0E0E 0F0F0F 080808080808 0F  02000000");

// Written by hand from the published format, for k_record with 70,000 bytes of world data.
const std::string k_stream = Hex("00 01000000 FFFFFFFF 01000000 00000000") +    // The stream's header.
                             Hex("0C 02000000") + Prefixed("KestrovanClient") + // The library.
                             k_classRecord +                                    // The members.
                             Hex("06 03000000") + Prefixed("MARDUSK") +         // marduskHeader
                             Hex("01000000") + k_firstName + k_secondName +     // The version and the names.
                             Hex("02000000 01000000 FEFFFFFF") +                // The sides and gameID.
                             Hex("03000000 04000080 0200 0500 0600 0780") +     // The set-up.
                             Hex("08000000 09000000 0A000000 0B000000") +       // roundNumber to worldDataVersion
                             Hex("70110100 00000000 0C00 0D00") +               // savedDataSize to player2State
                             Hex("0000 0000 00000000 00000000 00000000") +      // Ratings, timers, updateTime.
                             Hex("00000000 00000000") + std::string(16, '\0') + // Ids and avatars.
                             Hex("02000200") + k_footer + Hex("0B");            // The count, the footer, the end.

// No value is 0, so that the stream shows which of them are copied.
// clang-format off
const ShortSaveStruct k_record{
    "header", 99, "Ann", "Zoë", EPlayer::US, EPlayer::JIHADIST, -2, 3, 0x80000004, EChooseSidesMethod::RANDOM, 5, 6,
    0x8007, 8, 9, 10, 11, 99, GameState::Playing, 12, 13, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 0x20002, "footer"};
// clang-format on
const ShortSaveStruct k_summary = MakeStoredSummary(k_record, 70'000);

engine::Result<ShortSaveStruct> Parse(std::string_view stream) {
    // A copy of the exact size lets the sanitizer see a read past the end.
    const auto bytes = engine::AsBytes(stream);
    return ParseSummary(engine::Bytes(bytes.begin(), bytes.end()));
}

TEST(SummaryFile, IsWrittenByteForByteAsTheFormatPrescribes) {
    // Comparing as text lets a mismatch print both streams.
    EXPECT_EQ(engine::AsText(FormatSummary(k_summary)), k_stream);
}

TEST(SummaryFile, ReadsBackEveryMember) {
    EXPECT_EQ(*Parse(k_stream), k_summary);

    // The second round skips MakeStoredSummary, so the members set to 99 must survive as they are.
    // Only the header and the footer are changed, because the parser rejects a record whose tags
    // are wrong.
    ShortSaveStruct full = k_record;
    full.marduskHeader = full.marduskFooter = k_summaryTag;
    EXPECT_EQ(*ParseSummary(FormatSummary(full)), full);
}

TEST(SummaryFile, AcceptsAnyLibraryNameAndEveryFormOfAText) {
    // The other name is shorter, 5 bytes against 15, so everything behind it moves and nothing may
    // be read at a fixed offset.
    EXPECT_EQ(*Parse(Replace(k_stream, Prefixed("KestrovanClient"), Prefixed("Other"))), k_summary);
    // Here the footer brings its own text under a new id instead of referring back to the
    // header's.
    EXPECT_EQ(*Parse(Replace(k_stream, k_footer, Hex("06 09000000") + Prefixed("MARDUSK"))), k_summary);

    // The first form refers to id 5, which is defined only later in the stream, by the second
    // name. The second form has no text and gives an empty name. The third is 34 bytes long and is
    // cut to its 30 x's, so that no half of the two-byte ë remains.
    const std::pair<std::string, std::string> names[] = {
        {Hex("09 05000000"), "Zoë"},
        {Hex("0A"), ""},
        {Hex("06 04000000") + Prefixed(std::string(30, 'x') + "ëxx"), std::string(30, 'x')},
    };
    for (const auto& [record, name] : names)
        EXPECT_EQ(Parse(Replace(k_stream, k_firstName, record))->player1Name.GetText(), name);
}

TEST(SummaryFile, IsRejectedWhereverItIsCutShort) {
    // Covers each proper prefix, from the empty stream up to the one that lacks just the closing
    // 0B.
    for (std::size_t size = 0; size < k_stream.size(); ++size)
        EXPECT_FALSE(Parse(k_stream.substr(0, size))) << size;
}

TEST(SummaryFile, IsRejectedWhenAnythingFollowsIt) {
    // A single byte and a whole second summary are both refused, so a valid continuation does not
    // count as part of the file.
    for (const std::string& after : {Hex("00"), std::string(k_stream)}) {
        const auto summary = Parse(std::string(k_stream) + after);
        ASSERT_FALSE(summary) << after.size();
        EXPECT_THAT(summary.GetError().message, testing::HasSubstr("follow the summary"));
    }
}

TEST(SummaryFile, IsRejectedWhenDamaged) {
    // Each case replaces one piece and expects its own message. The member count 22000000 is 34
    // and becomes 2,147,483,647 or, read as signed, -1. The length before "Ann" becomes 255, more
    // than the bytes that are left, then 2,147,483,647, and then five bytes that each announce
    // another. The footer refers to id 99, which nothing defines, or to id 1, the record that it
    // is itself part of.
    const struct {
        std::string from;
        std::string to;
        const char* reason;
    } cases[] = {
        {"MARDUSK", "MARDUST", "header or the footer"},
        {k_footer, Hex("09 04000000"), "header or the footer"},
        {k_footer, Hex("06 09000000") + Prefixed("MARDUSKS"), "header or the footer"},
        {Hex("01000000") + k_firstName, Hex("00000000") + k_firstName, "version is 0"},
        {"ShortSaveStruct", "OtherSaveStruct", "not of the class"},
        {"gameID", "gameId", "gameID is missing"},
        {Hex("0F 080808"), Hex("0F 08080F"), "gameID is of the wrong type"},
        {Hex("22000000"), Hex("FFFFFF7F"), "count exceeds"},
        {Hex("22000000"), Hex("FFFFFFFF"), "count exceeds"},
        {Prefixed("Ann"), Hex("FF 01") + "Ann", "cut short"},
        {Prefixed("Ann"), Hex("FFFFFFFF07") + "Ann", "too long"},
        {Prefixed("Ann"), Hex("8080808080") + "Ann", "does not end"},
        {Hex("00 01000000"), Hex("05 01000000"), "no header"},
        {Hex("05 01000000"), Hex("03 01000000"), "cannot stand here"},
        {k_firstName, Hex("08 08 07000000"), "cannot stand here"},
        {k_firstName, Hex("0D 02"), "cannot stand here"},
        {k_footer, Hex("09 63000000"), "never defined"},
        {k_footer, Hex("09 01000000"), "contains itself"},
    };
    for (const auto& [from, to, reason] : cases) {
        const auto summary = Parse(Replace(k_stream, from, to));
        ASSERT_FALSE(summary) << reason;
        // The reason is checked as well, since a damaged stream could also fail at some later
        // point for a cause that the case is not about.
        EXPECT_THAT(summary.GetError().message, testing::HasSubstr(reason));
    }
}

} // namespace
} // namespace kestrovan
