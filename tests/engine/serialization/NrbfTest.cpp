/*
 * Compares the serializer with streams assembled by hand from hexadecimal bytes. The constants are
 * the single records of one list stream, so that a test can exchange, move or drop one record and
 * leave the rest as it was. The writer has to produce the unedited streams byte for byte; the
 * reader gets edited ones and has to return either the same rows or an error that names the
 * reason. Records refer to each other by object id, so an edit has to keep the ids consistent
 * unless the broken id is the point of the case.
 */
#include "tests/engine/serialization/RosterShapes.h"
#include "tests/support/HandWrittenBytes.h"

#include <gmock/gmock.h>

namespace engine::nrbf {
namespace {

using namespace test;
using testing::HasSubstr;

// The stream names object 1 as its root and gives the library id 2, which the class records below
// use.
const std::string k_start = Hex("00 01000000 FFFFFFFF 01000000 00000000  0C 02000000") + Prefixed("Game");
const std::string k_end = Hex("0B");

// The values at the end are little-endian: 50524FF1 is 0xF14F5250, FEFF is -2 in 16 bits and 01 is
// true.
const std::string k_headerStream = k_start + Hex("05 01000000") + Prefixed("Roster+Header") + Hex("03000000") +
                                   Prefixed("id") + Prefixed("delta") + Prefixed("open") +
                                   Hex("000000 0F0701 02000000  50524FF1 FEFF 01") + k_end;
const RosterHeader k_header{0xF14F5250, -2, true};

const std::string k_listClass = Hex("04 01000000") + Prefixed("System.Collections.Generic.List`1[[Roster+Row, Game]]") +
                                Hex("03000000") + Prefixed("_items") + Prefixed("_size") + Prefixed("_version") +
                                Hex("040000") + Prefixed("Roster+Row[]") + Hex("02000000 08 08");
// Values for _items, _size and _version: a reference to object 3, the array, then a count of 2 and
// a version of 2.
const std::string k_listValues = Hex("09 03000000  02000000 02000000");
const std::string k_rowType = Hex("04") + Prefixed("Roster+Row") + Hex("02000000");
const std::string k_twoReferences = Hex("09 04000000  09 05000000");
const std::string k_array = Hex("07 03000000 00 01000000 02000000") + k_rowType + k_twoReferences;
const std::string k_firstRow = Hex("05 04000000") + Prefixed("Roster+Row") + Hex("02000000") + Prefixed("data") +
                               Prefixed("hash") + Hex("0400") + Prefixed("Roster+Entry") +
                               Hex("02000000 08 02000000  09 06000000 FFFFFFFF");
// Object 5 names object 4 as the source of its class, so only values follow: a reference to entry
// 7 and the hash 0x16, which is 22.
const std::string k_secondRow = Hex("01 05000000 04000000  09 07000000 16000000");
const std::string k_firstEntry = Hex("05 06000000") + Prefixed("Roster+Entry") + Hex("02000000") + Prefixed("name") +
                                 Prefixed("number") + Hex("0100 09 02000000  06 08000000") + Prefixed("Ann") +
                                 Hex("0200000001000000");
const std::string k_secondName = Hex("06 09000000") + Prefixed("Zoë");
const std::string k_secondEntry = Hex("01 07000000 06000000") + k_secondName + Hex("FDFFFFFFFFFFFFFF");

// Objects are referenced before they are defined: the list is 1, its array 3, the rows 4 and 5,
// their entries 6 and 7, and the names 8 and 9.
const std::string k_listStream =
    k_start + k_listClass + k_listValues + k_array + k_firstRow + k_secondRow + k_firstEntry + k_secondEntry + k_end;
// The first number needs more than 32 bits; a reader that cut it short would return 2.
const std::vector<RosterRow> k_rows{{{"Ann", 0x1'0000'0002}, -1}, {{"Zoë", -3}, 22}};

// The array keeps its id 3, so the list still finds it. The length is the hexadecimal text of four
// little-endian bytes and need not agree with the elements, which lets a case make the two
// contradict each other.
std::string WithArray(std::string_view length, const std::string& elements) {
    return Replace(k_listStream, k_array, Hex("07 03000000 00 01000000") + Hex(length) + k_rowType + elements);
}

// Places the record behind the last entry, just before the end of the stream.
std::string WithRecord(const std::string& record) {
    return Replace(k_listStream, k_secondEntry, k_secondEntry + record);
}

// The span needs a name because the reader moves it on past the stream it has read. The rows hold
// their own strings, so the stream may be a temporary.
Result<std::vector<RosterRow>> ReadRows(std::string_view stream) {
    auto input = AsBytes(stream);
    return ReadList<RosterRow>(input);
}

TEST(Nrbf, WritesTheBytesThatTheFormatPrescribes) {
    EXPECT_EQ(AsText(*Write(k_header, "Game")), k_headerStream);
    EXPECT_EQ(AsText(*WriteList(k_rows, "Game")), k_listStream);
}

TEST(Nrbf, WritesNullsInTheirShortestForm) {
    // One null is the single byte 0A. In the array of 257 (01010000) the two references leave 255
    // nulls, the largest run with a one-byte count; in the array of 258 they leave 256, which need
    // the four-byte count.
    for (const std::string& stream : {WithArray("03000000", Hex("09 04000000  0A  09 05000000")),
                                      WithArray("01010000", k_twoReferences + Hex("0D FF")),
                                      WithArray("02010000", k_twoReferences + Hex("0E 00010000"))}) {
        auto input = AsBytes(stream);
        EXPECT_EQ(AsText(GraphWriter::Write(GraphReader::Read(input), "Game")), stream);
    }
}

TEST(Nrbf, ReadsTwoStreamsBackToBack) {
    // The array has four places, two of them null, but the list counts two elements, so the rows
    // come out unchanged.
    const std::string file = k_headerStream + WithArray("04000000", k_twoReferences + Hex("0D 02"));
    auto input = AsBytes(file);

    EXPECT_EQ(*Read<RosterHeader>(input), k_header);
    EXPECT_EQ(*ReadList<RosterRow>(input), k_rows);
    EXPECT_TRUE(input.empty());
}

TEST(Nrbf, AcceptsWhatOtherWritersMayChoose) {
    const std::string otherLibrary = Hex("0C 63000000") + Prefixed("Other");
    // Each stream is laid out differently but means the same rows. The longest run fills
    // 2147483647 places: two references and 2147483645 nulls. For the text defined later, only the
    // first of two equal name records may become a reference, as the second is its definition. The
    // names in the last case are as long as those they replace, so the length prefixes stay right.
    const std::pair<const char*, std::string> cases[] = {
        {"one null", WithArray("03000000", k_twoReferences + Hex("0A"))},
        {"the longest run of nulls", WithArray("FFFFFF7F", k_twoReferences + Hex("0E FDFFFF7F"))},
        {"an array of objects", Replace(k_listStream, k_array, Hex("10 03000000 02000000") + k_twoReferences)},
        {"a reference backwards", Replace(Replace(k_listStream, k_array, ""), k_secondEntry, k_secondEntry + k_array)},
        {"an object in place", Replace(Replace(k_listStream, k_firstEntry, ""), Hex("09 06000000"), k_firstEntry)},
        {"a text defined later", Replace(WithRecord(k_secondName), k_secondName, Hex("09 09000000"))},
        {"a library among the members", Replace(k_listStream, k_secondName, otherLibrary + k_secondName)},
        {"other names in the list", Replace(Replace(k_listStream, "_size", "count"), "List`1", "Vector")},
    };
    for (const auto& [name, stream] : cases) {
        const auto rows = ReadRows(stream);
        ASSERT_TRUE(rows) << name << ": " << rows.GetError().message;
        EXPECT_EQ(*rows, k_rows) << name;
    }
}

TEST(Nrbf, TakesOnlyAsManyElementsAsTheListCounts) {
    // The count drops to 1 while the array still holds two rows; the version of 7 makes no
    // difference.
    const auto rows = ReadRows(Replace(k_listStream, k_listValues, Hex("09 03000000  01000000 07000000")));
    EXPECT_THAT(*rows, testing::ElementsAre(k_rows[0]));
    EXPECT_THAT(*ReadRows(AsText(*WriteList<RosterRow>({}, "Game"))), testing::IsEmpty());
}

TEST(Nrbf, RejectsDamagedAndCraftedStreams) {
    // Builds 99 arrays of one element, each holding the next directly as its element.
    std::string nested = k_start;
    for (char id = 1; id < 100; ++id)
        nested += Hex("10") + id + Hex("000000 01000000");
    const auto withCount = [](std::string_view count) {
        return Replace(k_listStream, k_listValues, Hex("09 03000000") + Hex(count) + Hex("02000000"));
    };
    const auto withEdit = [](std::string_view from, std::string_view to) {
        return Replace(k_listStream, Hex(from), Hex(to));
    };
    // The class gains a third member, and both rows gain a null for it, so the records stay well
    // formed and only the mismatch with the described members is left to reject.
    const std::string extraMember = Replace(Replace(k_firstRow, Hex("02000000"), Hex("03000000")), "hash" + Hex("0400"),
                                            "hash" + Prefixed("more") + Hex("040001")) +
                                    Hex("0A");
    // The expected text keeps a case from passing because of some other error. Where a run "does
    // not fit", the array has four places and the references take two, so a run of 3 is too long,
    // and a run of 0 is refused as well. With a null in front, the two elements that the list
    // counts are the null and the first row, so one row is missing.
    const std::pair<std::string, const char*> cases[] = {
        {Replace(Replace(k_listStream, k_firstRow, extraMember), k_secondRow, k_secondRow + Hex("0A")),
         "too many members"},
        {withEdit("FFFFFFFF 01000000", "FFFFFFFF 02000000"), "version"},
        {withEdit("00 01000000", "00 63000000"), "never defined"},
        {withEdit("0C 02000000", "0C 63000000"), "library id is not defined"},
        {WithRecord(Hex("0C 02000000 00")), "library id is defined twice"},
        {withEdit("06 09000000", "06 08000000"), "object id is defined twice"},
        {withEdit("01 05000000 04000000", "01 05000000 06000000"), "no earlier class record"},
        {withEdit("07 03000000 00", "07 03000000 02"), "one dimension"},
        {withEdit("07 03000000 00 01", "07 03000000 00 02"), "one dimension"},
        {Replace(k_listStream, k_rowType, Hex("00 08")), "array of primitives"},
        {withEdit("0100 09", "0100 06"), "primitive type is not supported"},
        {withEdit("0100 09", "0700 09"), "member type is not supported"},
        {WithArray("FFFFFFFF", ""), "negative length"},
        {WithArray("04000000", k_twoReferences + Hex("0D 03")), "does not fit"},
        {WithArray("04000000", k_twoReferences + Hex("0D 00")), "does not fit"},
        {WithArray("04000000", k_twoReferences + Hex("0E FFFFFFFF")), "does not fit"},
        {WithArray("03000000", k_twoReferences + Hex("09 01000000")), "contains itself"},
        {WithArray("03000000", k_twoReferences + Hex("09 04000000")), "shared"},
        {WithRecord(Hex("10 63000000 01000000 09 63000000")), "does not belong"},
        {nested, "nested too deeply"},
        {WithArray("03000000", Hex("0A") + k_twoReferences), "fewer elements"},
        {withCount("FFFFFF7F"), "fewer elements"},
        {withCount("FFFFFFFF"), "negative count"},
        {k_headerStream, "not a list"},
        {Replace(k_headerStream, Hex("FEFF 01"), Hex("FEFF 02")), "neither 0 nor 1"},
        {Replace(Replace(k_listStream, k_secondEntry, ""), Hex("09 07000000"), Hex("0A")), "object is missing"},
        {Replace(k_listStream, k_secondName, Hex("10 09000000 00000000")), "name does not hold a text"},
    };
    for (const auto& [stream, reason] : cases) {
        const auto rows = ReadRows(stream);
        ASSERT_FALSE(rows) << reason;
        EXPECT_THAT(rows.GetError().message, HasSubstr(reason));
    }
}

TEST(Nrbf, WritesEveryTextThatItCanReadBackAndNoOther) {
    // The length is written seven bits at a time, lowest first, and the top bit says that another
    // byte follows: 200 is 72 + 128, hence C8 01. The limit itself, 80 20, is 32 * 128 = 4096
    // bytes; one byte more makes the write fail.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "00"}, {127, "7F"}, {128, "80 01"}, {200, "C8 01"}, {k_maxTextSize, "80 20"}};
    for (const auto& [size, prefix] : cases) {
        const RosterEntry entry{std::string(size, 'x')};
        const Bytes stream = *Write(entry, "Game");
        EXPECT_THAT(std::string(AsText(stream)), HasSubstr(Hex("06 03000000") + Hex(prefix) + entry.name));
        std::span input(stream);
        EXPECT_EQ(*Read<RosterEntry>(input), entry);
    }
    EXPECT_FALSE(Write(RosterEntry{std::string(k_maxTextSize + 1, 'x')}, "Game"));
}

} // namespace
} // namespace engine::nrbf
