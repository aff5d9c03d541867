/*
 * Lays out save files in a temporary folder and checks which slot number SaveSlots::GetEmptySlot
 * hands out for them. The fixture makes that folder the engine's data folder, and Fill writes the
 * files that a SlotState describes, so a test fills its slots first and asks afterwards. A table
 * covers the plain layouts. Two further tests cover a save that was cut off between its renames
 * and a save that the queue's writer has not finished.
 */
#include "shell/SaveSlots.h"

#include "engine/storage/Folders.h"
#include "library/saves/SaveQueue.h"
#include "tests/support/Gate.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <string_view>
#include <thread>
#include <vector>

namespace kestrovan {
namespace {

using testing::IsEmpty;

/// What a slot's folder holds. A save cut off between its two renames leaves the world data in place and the summary
/// still staged beside its old name.
enum class SlotFiles { Both, ShortOnly, FullOnly, CutOffBetweenRenames, Garbage };

struct SlotState {
    std::int32_t slot;
    SlotFiles files;
};

// Both ends count, so Range(1, 31) gives 31 states and Range(7, 7, files) gives one. A last slot
// below the first gives an empty list.
std::vector<SlotState> Range(std::int32_t first, std::int32_t last, SlotFiles files = SlotFiles::Both) {
    std::vector<SlotState> states;
    for (std::int32_t slot = first; slot <= last; ++slot)
        states.push_back({slot, files});
    return states;
}

// The left list is taken by value and grown, so ranges can be chained in a table entry without
// changing their sources.
std::vector<SlotState> operator+(std::vector<SlotState> states, const std::vector<SlotState>& more) {
    states.insert(states.end(), more.begin(), more.end());
    return states;
}

class SaveSlotsTest : public testing::Test {
protected:
    SaveSlotsTest() { m_engine.GetServices().Emplace<engine::Folders>(engine::Folders{.data = m_folder.GetPath()}); }

    void Write(const std::filesystem::path& file, std::string_view content) const {
        ASSERT_TRUE(engine::WriteFile(file, engine::AsBytes(content), engine::Flush::No));
    }

    // An ASSERT in a helper leaves that helper alone and not the test, so the table test wraps
    // each call in ASSERT_NO_FATAL_FAILURE to stop at a layout that could not be written.
    void Fill(const SlotState& state) {
        const SaveFiles files = SaveFiles::ForSlot(m_folder.GetPath(), state.slot);
        switch (state.files) {
        case SlotFiles::Both: ASSERT_TRUE(files.Write(engine::AsBytes("world"), {}, engine::Flush::No)); break;
        case SlotFiles::ShortOnly: Write(files.shortFile, "summary"); break;
        case SlotFiles::FullOnly: Write(files.fullFile, "world"); break;
        case SlotFiles::CutOffBetweenRenames:
            Write(files.fullFile, "world");
            // The += adds text to a copy of the path without a separator, so slot 1 gets
            // "Save1Short.dat.new" beside the name it is to take. A /= would make a folder level
            // of it.
            Write(std::filesystem::path(files.shortFile) += ".new", "summary");
            break;
        case SlotFiles::Garbage:
            Write(files.shortFile, "not a summary");
            Write(files.fullFile, "world");
            break;
        }
    }

    // Declared ahead of the engine and so destroyed after it: the engine and its services are gone
    // before the folder that they write to.
    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
};

TEST_F(SaveSlotsTest, TheNamesAreTheDataFolderAndTheSlotInPlainDigits) {
    // The numbers are not padded: slot 7 gives "Save7Short.dat" and slot 12 gives
    // "Save12Short.dat".
    for (const std::int32_t slot : {0, 7, 12, 31, SaveSlots::k_commandLineSlot}) {
        SCOPED_TRACE(slot);
        const std::string number = std::to_string(slot);
        EXPECT_EQ(SaveSlots::GetShortFileName(m_engine, slot), m_folder / ("Save" + number + "Short.dat"));
        EXPECT_EQ(SaveSlots::GetFullFileName(m_engine, slot), m_folder / ("Save" + number + "Full.dat"));
    }
}

struct EmptySlotCase {
    std::string_view name;
    std::vector<SlotState> slots;
    // The slot that the lookup must return, or -1 when slots 1 to 31 all have both files.
    std::int32_t expected;
};

class EmptySlotTable : public SaveSlotsTest, public testing::WithParamInterface<EmptySlotCase> {};

TEST_P(EmptySlotTable, IsTheFirstGameSlotThatLacksAFile) {
    for (const SlotState& state : GetParam().slots)
        ASSERT_NO_FATAL_FAILURE(Fill(state));
    EXPECT_EQ(SaveSlots::GetEmptySlot(m_engine), GetParam().expected);
    // The unreadable summary and the interrupted save are among the cases, so neither may log a
    // warning during the lookup.
    EXPECT_THAT(m_engine.GetWarnings(), IsEmpty());
}

// A slot is taken once both its files exist, whatever they hold. With 1 to 6 and 8 to 9 full and
// just a short file in 7, the answer is 7; with garbage as the summary of slot 1 it is 2. Slots 0
// and 32 lie outside the range that is handed out, so filling 1 to 30 and 32 still leaves 31. The
// case names become parts of test names, where gtest takes letters, digits and underscores, so
// they hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    SaveSlots, EmptySlotTable,
    testing::Values(EmptySlotCase{"NoFiles", {}, 1},
                    EmptySlotCase{"Slots3And12", {{3, SlotFiles::Both}, {12, SlotFiles::Both}}, 1},
                    EmptySlotCase{"TheTutorialsSlotIsNeverHandedOut", {{0, SlotFiles::Both}}, 1},
                    EmptySlotCase{"AllGameSlotsTaken", Range(1, 31), -1},
                    EmptySlotCase{"AllGameSlotsTakenAndTheTutorials", Range(0, 31), -1},
                    EmptySlotCase{"TheCommandLineGameTakesNoPlayersSlot", Range(1, 30) + Range(32, 32), 31},
                    EmptySlotCase{"OnlyTheFullFile", Range(1, 6) + Range(7, 7, SlotFiles::FullOnly), 7},
                    EmptySlotCase{"OnlyTheShortFile", Range(1, 6) + Range(7, 7, SlotFiles::ShortOnly) + Range(8, 9), 7},
                    EmptySlotCase{"AnUnreadableSummaryStillTakesItsSlot", Range(1, 1, SlotFiles::Garbage), 2},
                    EmptySlotCase{"ASaveCutOffBetweenItsRenamesIsFinishedAndKept",
                                  Range(1, 1, SlotFiles::CutOffBetweenRenames) + Range(2, 2), 3}),
    [](const testing::TestParamInfo<EmptySlotCase>& param) { return std::string(param.param.name); });

// The lookup changes the disk: it moves the staged summary to its proper name. That makes slot 1
// complete, which is why 2 comes back.
TEST_F(SaveSlotsTest, LookingForAnEmptySlotFinishesTheSaveThatWasCutOff) {
    Fill({1, SlotFiles::CutOffBetweenRenames});
    ASSERT_EQ(SaveSlots::GetEmptySlot(m_engine), 2);
    const SaveFiles files = SaveFiles::ForSlot(m_folder.GetPath(), 1);
    EXPECT_TRUE(engine::FileExists(files.shortFile));
    EXPECT_FALSE(engine::FileExists(std::filesystem::path(files.shortFile) += ".new"));
}

TEST_F(SaveSlotsTest, ASlotWhoseFirstSaveIsStillBeingWrittenIsNotHandedOut) {
    // Starts closed, so the writer stops in Pass before it has written a file. The thread that
    // opens the gate is declared later and joins in its destructor, while the gate still exists.
    test::Gate disk(false);
    auto& queue = m_engine.GetServices().Emplace<SaveQueue>(
        m_engine, [&disk](const SaveFiles& files, std::span<const std::byte> world, const ShortSaveStruct& record) {
            disk.Pass();
            return files.Write(world, record, engine::Flush::No);
        });
    queue.Add(SaveFiles::ForSlot(m_folder.GetPath(), 1), engine::AsBytes("world"), {});
    // Without this wait the lookup could run before the writer had taken up the save, and the test
    // would not cover a write in progress.
    disk.WaitForArrivals(1);
    // Another thread lets the writer go while the slots are looked at: a look that did not wait could take slot 1.
    const std::jthread letGo([&disk] { disk.Open(); });
    EXPECT_EQ(SaveSlots::GetEmptySlot(m_engine), 2);
}

} // namespace
} // namespace kestrovan
