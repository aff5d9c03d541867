/*
 * Checks that a save slot, kept as a world data file and a summary file, holds one whole game
 * whatever stops a save. A slot helper writes the same text to both files, so a pair made of two
 * different saves can be recognised. Faults are set in a child process, and the parent then looks
 * at the files left in the slot's folder. Other tests cover sizes that don't agree, the reasons
 * given for a failed read, and flushing. The parameterised tests at the end stop a save at its
 * writes and renames, once by a crash and once by a refusal.
 */
#include "library/saves/SaveFiles.h"

#include "tests/library/saves/RenameFault.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace kestrovan {
namespace {

namespace fs = std::filesystem;
using test::Fault;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A slot whose saves carry their world data as a player's name too, so that a mixed pair shows.
struct Slot : test::CapturedLog {
    // Must be declared before `files`, as members are initialised in that order and the paths are
    // built from this folder.
    test::TemporaryFolder folder;
    SaveFiles files = SaveFiles::ForSlot(folder.GetPath(), 12);
    engine::Log log = MakeLog();

    bool Save(const char* world) const {
        // The same text becomes the world data and the player's name in the summary. The flush is
        // left out, since a child's end does not lose what the kernel already holds.
        return static_cast<bool>(files.Write(engine::AsBytes(world), {.player1Name = world}, engine::Flush::No));
    }

    bool SaveWithFault(const char* world, Fault fault, int renamesBefore) const {
        return test::RunWithRenameFault(fault, renamesBefore, [&] { return Save(world); });
    }

    bool SaveWithWriteFault(const char* world, Fault fault, int writesBefore) const {
        return test::RunWithWriteFault(fault, writesBefore, [&] { return Save(world); });
    }

    /// What the saved-game list would resume. It looks at a copy, so that the slot itself is not repaired.
    std::string Resume() {
        const test::TemporaryFolder copy;
        fs::copy(folder.GetPath(), copy.GetPath());
        const SaveFiles copied = SaveFiles::ForSlot(copy.GetPath(), 12);
        // Has to come before the checks below, because an interrupted save may still have a staged
        // file to put in place.
        EXPECT_TRUE(copied.CompleteInterruptedSave());
        // Only a slot without both files counts as empty. With just one of them the reads below
        // fail and the answer is "broken".
        if (!fs::exists(copied.shortFile) && !fs::exists(copied.fullFile))
            return "none";
        const auto summary = copied.ReadSummary(log);
        // Without a summary the size passed is -1, which no data can have. The read must then
        // yield nothing, because the next line uses `summary` as soon as `world` holds a value.
        const auto world = copied.ReadWorldData(summary ? summary->savedDataSize : -1);
        return world && engine::AsText(*world) == summary->player1Name.GetText() ? std::string(engine::AsText(*world))
                                                                                 : "broken";
    }
};

TEST(SaveFiles, EachSaveReplacesBothFilesAndLeavesNoOther) {
    Slot slot;
    // Each text is shorter than the one before, so left-over bytes would show. The last one is
    // empty, which is a valid world and not a missing one.
    for (const char* world : {"a long first world", "a second", ""}) {
        ASSERT_TRUE(slot.Save(world));
        EXPECT_EQ(slot.Resume(), world);
        // A folder is listed in no fixed order, so the set sorts the paths. Exactly two entries
        // also means that no staged file is left.
        EXPECT_THAT(std::set<fs::path>(fs::directory_iterator(slot.folder.GetPath()), {}),
                    ElementsAre(slot.folder / "Save12Full.dat", slot.folder / "Save12Short.dat"));
    }
}

TEST(SaveFiles, RefusesWorldDataOverTheLimit) {
    Slot slot;
    ASSERT_TRUE(slot.Save("old"));
    // One byte over the limit. The refusal must leave the old pair as it was.
    EXPECT_FALSE(slot.files.Write(engine::Bytes(SaveFiles::k_maxWorldDataSize + 1), {}));
    EXPECT_EQ(slot.Resume(), "old");
}

TEST(SaveFiles, RefusesWorldDataOfAnotherSizeThanItsSummarySays) {
    Slot slot;
    ASSERT_TRUE(slot.Save("four"));
    // The data has four bytes: the sizes are one too few, one too many, and a negative one that
    // would match if its sign were lost.
    for (const int size : {3, 5, -4})
        EXPECT_FALSE(slot.files.ReadWorldData(size)) << size;
}

TEST(SaveFiles, LogsWhyASummaryIsSkipped) {
    Slot slot;
    EXPECT_FALSE(slot.files.ReadSummary(slot.log));
    ASSERT_TRUE(slot.Save("old"));
    // 700 bytes are too few for a summary, and 2^36 bytes, 64 GiB, must be turned down by size
    // rather than read into memory. With the missing file before them this gives three warnings in
    // order.
    for (const std::uintmax_t size : {std::uintmax_t{700}, std::uintmax_t{1} << 36}) {
        fs::resize_file(slot.files.shortFile, size);
        EXPECT_FALSE(slot.files.ReadSummary(slot.log));
    }
    EXPECT_THAT(slot.GetWarnings(),
                ElementsAre(HasSubstr("No such file"), HasSubstr("cut short"), HasSubstr("too large")));
}

TEST(SaveFiles, ASaveWhoseFolderCannotBeFlushedFails) {
    Slot slot;
    const auto save = [&](engine::Flush flush) {
        // `flush` is captured by value because the inner lambda outlives the parameter. `slot`
        // lives until the end of the test, so a reference will do.
        return [&slot, flush] { return static_cast<bool>(slot.files.Write(engine::AsBytes("new"), {}, flush)); };
    };
    EXPECT_FALSE(test::RunWithFailingFolderFlush(save(engine::Flush::ToDisk)));
    // The same fault does no harm to a save that asks for no flush, which shows that the failure
    // above came from the flush.
    EXPECT_TRUE(test::RunWithFailingFolderFlush(save(engine::Flush::No)));
    // A save makes two renames, so a fault after two is not met. This shows that a flushed save
    // can succeed in a child process.
    EXPECT_TRUE(test::RunWithRenameFault(Fault::Refusal, 2, save(engine::Flush::ToDisk)));
}

struct ReadGameCase {
    const char* name;
    std::function<void(Slot&)> prepare;
    /// The world data read back, or a part of the reason why there is none.
    std::string worldOrReason;
    bool bRead;
};

TEST(SaveFiles, ReadsAGameOnlyFromASlotThatHoldsAWholeOne) {
    // The assertion returns from this lambda only; the test itself goes on to the read.
    const auto write = [](const std::filesystem::path& file, const char* content) {
        ASSERT_TRUE(engine::WriteFile(file, engine::AsBytes(content), engine::Flush::No));
    };
    // A reason must name the file at fault: a missing world data file gives the name with Full, a
    // missing or unreadable summary the one with Short. In the size row "world!" has six bytes
    // where the summary says 5.
    const ReadGameCase cases[] = {
        {"no files", [](Slot&) {}, "Save12Short.dat", false},
        {"world data alone", [&](Slot& slot) { write(slot.files.fullFile, "world"); }, "Save12Short.dat", false},
        {"a summary alone",
         [](Slot& slot) {
             ASSERT_TRUE(slot.Save("world"));
             fs::remove(slot.files.fullFile);
         },
         "Save12Full.dat", false},
        {"no summary in the short file",
         [&](Slot& slot) {
             ASSERT_TRUE(slot.Save("world"));
             write(slot.files.shortFile, "x");
         },
         "Save12Short.dat - ", false},
        {"world data of another size",
         [&](Slot& slot) {
             ASSERT_TRUE(slot.Save("world"));
             write(slot.files.fullFile, "world!");
         },
         "its summary says 5", false},
        {"a save cut off between its renames",
         [](Slot& slot) {
             ASSERT_TRUE(slot.Save("old"));
             // After one rename the new world data is in place but its summary is not. The read
             // has to finish that save and return "new", not the old game.
             slot.SaveWithFault("new", Fault::Crash, 1);
         },
         "new", true},
        {"a whole save", [](Slot& slot) { ASSERT_TRUE(slot.Save("world")); }, "world", true},
    };
    for (const ReadGameCase& test : cases) {
        SCOPED_TRACE(test.name);
        Slot slot;
        test.prepare(slot);
        const engine::Result<SavedGame> game = slot.files.ReadGame();
        // Stops here on a mismatch, since the branches below compare `worldOrReason` with
        // different things, the data or the message.
        ASSERT_EQ(static_cast<bool>(game), test.bRead);
        if (game)
            EXPECT_EQ(engine::AsText(game->worldData), test.worldOrReason);
        else
            EXPECT_THAT(game.GetError().message, HasSubstr(test.worldOrReason));
    }
}

TEST(SaveFiles, AGameReadBackCarriesTheVersionOfItsWorldData) {
    Slot slot;
    // The version is written with the summary, apart from the world data, and has to reach the
    // game that is read back.
    ASSERT_TRUE(slot.files.Write(engine::AsBytes("world"), {.worldDataVersion = 7}, engine::Flush::No));
    const engine::Result<SavedGame> game = slot.files.ReadGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->worldDataVersion, 7);
}

class InterruptedSave : public testing::TestWithParam<Fault> {
protected:
    // One write and one rename for each of the two files. The loops below take their bounds from
    // these numbers, so a save that takes more steps needs them raised, or its last steps go
    // untested.
    static constexpr int k_writesOfASave = 2;
    static constexpr int k_renamesOfASave = 2;
};

TEST_P(InterruptedSave, LeavesTheOldGameUntilTheWorldDataIsInPlaceAndThenTheNew) {
    for (const std::string before : {"none", "old"}) {
        std::vector<std::string> resumed;
        // Runs one past the last rename, where the fault is no longer met and the save must report
        // success.
        for (int renames = 0; renames <= k_renamesOfASave; ++renames) {
            Slot slot;
            ASSERT_TRUE(before == "none" || slot.Save("old"));
            EXPECT_EQ(slot.SaveWithFault("new", GetParam(), renames), renames == k_renamesOfASave);
            resumed.push_back(slot.Resume());
        }
        // With no rename done the earlier state remains. From the first rename on the new game
        // counts, although the save itself reported a failure.
        EXPECT_THAT(resumed, ElementsAre(before, "new", "new"));
    }
}

// A staged file that a cut leaves short must neither be taken for a whole one nor keep the next save from working.
TEST_P(InterruptedSave, LeavesTheOldGameWhenAStagedFileIsCutShortAndTheNextSaveWorks) {
    for (const std::string before : {"none", "old"}) {
        // Stops before the full number of writes, as every save in this loop has to meet its
        // fault.
        for (int writes = 0; writes < k_writesOfASave; ++writes) {
            SCOPED_TRACE(testing::Message() << before << ", after " << writes << " writes");
            Slot slot;
            ASSERT_TRUE(before == "none" || slot.Save("old"));
            EXPECT_FALSE(slot.SaveWithWriteFault("a new world", GetParam(), writes));
            EXPECT_EQ(slot.Resume(), before);
            // A staged file left half written must not get in the way of the next save.
            ASSERT_TRUE(slot.Save("next"));
            EXPECT_EQ(slot.Resume(), "next");
        }
    }
}

TEST_P(InterruptedSave, DoesNotSpoilTheNextOneEvenIfThatIsInterruptedToo) {
    for (int first = 0; first < k_renamesOfASave; ++first) {
        for (int second = 0; second <= k_renamesOfASave; ++second) {
            SCOPED_TRACE(testing::Message() << "after " << first << " and " << second << " renames");
            Slot slot;
            ASSERT_TRUE(slot.Save("1st"));
            // The result is not checked, because what matters is the state left behind: "1st"
            // after no rename, "2nd" after one.
            slot.SaveWithFault("2nd", GetParam(), first);
            const std::string before = slot.Resume();
            slot.SaveWithFault("3rd", GetParam(), second);
            // The second fault may leave the game from before or the third one, but neither an
            // empty slot nor a mixed pair.
            EXPECT_THAT(slot.Resume(), AnyOf(before, "3rd"));
            ASSERT_TRUE(slot.Save("4th"));
            EXPECT_EQ(slot.Resume(), "4th");
        }
    }
}

// Names the two runs after their fault, so that a failure report says which one it was.
INSTANTIATE_TEST_SUITE_P(SaveFiles, InterruptedSave, testing::Values(Fault::Crash, Fault::Refusal),
                         [](const auto& each) { return each.param == Fault::Crash ? "Crash" : "Refusal"; });

} // namespace
} // namespace kestrovan
