/*
 * Saves a game to real files, with and without a disk fault, and checks the notice, the files and
 * the log. Save scripts a save into the library's next update, steps until that update has run and
 * waits for the writer, so a fault that is in scope around the call covers the whole write. The
 * byte given to Save marks the world data, which tells one save from another.
 */
#include "board/SaveNotice.h"
#include "engine/storage/Files.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "library/saves/SaveDestination.h"
#include "library/saves/SaveWriter.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/support/DiskFault.h"

namespace kestrovan {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Where the front end would save the game, without the front end's own handling of the scenes.
struct Destination : engine::Component, SaveDestination {
    SaveFiles files;
    SaveFiles GetSaveFiles() const override { return files; }
};

/// An offline game saved in slot 1.
class KestrovanGameSave : public BoardFixture {
protected:
    KestrovanGameSave() {
        engine::SceneObject& destination = m_engine.CreateObject("Destination");
        // OpenLoadedGame loads a scene, which would otherwise remove the destination. It also has
        // to be registered before that call, so that the game can find where to save.
        m_engine.GetScenes().KeepAcrossLoads(destination);
        destination.AddComponent<Destination>().files = m_files;
        m_engine.GetInstances().Register<SaveDestination>(*destination.GetComponent<Destination>());
        OpenLoadedGame();
        m_notice = m_engine.GetScenes().FindComponent<SaveNotice>();
    }

    /// The library saves world data of one byte at its next update, and the save is written before this returns, so
    /// that a disk fault of the caller meets it.
    void Save(std::uint8_t world) {
        m_standIn.OnUpdate({.save = standin::SaveImage{{std::byte{world}}, {.player1Name = "Ann"}}});
        TakeUpdateCount();
        int updates = 0;
        // TakeUpdateCount resets the count when read, so the condition adds the results up. A
        // failed assertion leaves only this method, not the calling test.
        ASSERT_TRUE(m_engine.StepUntil([&] { return (updates += TakeUpdateCount()) > 0; }, 20));
        SaveWriter::Drain(m_engine);
    }

    /// The summary and the world data.
    std::pair<engine::Bytes, engine::Bytes> ReadPair() const {
        // Both results are dereferenced unchecked, so a save must have succeeded before this is
        // called.
        return {*engine::ReadFile(m_files.shortFile), *engine::ReadFile(m_files.fullFile)};
    }

    std::string GetShownReason() const { return m_notice->m_ReasonText->GetText(); }

    const SaveFiles m_files = SaveFiles::ForSlot(m_folder / "data", 1);
    // Found once, in the first game's scene. It must not be used after another scene is loaded,
    // and it is null if the scene has no notice.
    SaveNotice* m_notice = nullptr;
};

struct DiskFaultCase {
    const char* name;
    test::DiskFault fault;
    // The system's own message for the fault, expected within the text shown to the player.
    const char* reason;
};

class SaveFaultTable : public KestrovanGameSave, public testing::WithParamInterface<DiskFaultCase> {};

TEST_P(SaveFaultTable, AFailedSaveIsShownWithItsReasonKeepsThePreviousSaveAndTheNextSaveTriesAgain) {
    ASSERT_NE(m_notice, nullptr);
    Save(1);
    EXPECT_FALSE(m_notice->IsShown());
    const auto previous = ReadPair();

    for (std::uint8_t world : {2, 3}) {
        {
            // The fault ends with this block, so the files are read back on a working disk.
            const test::ScopedDiskFault fault(GetParam().fault);
            Save(world);
        }
        EXPECT_TRUE(m_notice->IsShown()) << "Each failed save shows the notice, also after it was closed.";
        EXPECT_THAT(GetShownReason(), AllOf(HasSubstr("Save1Full.dat"), HasSubstr(GetParam().reason)));
        // Summary and world data are compared together, since replacing just one of them would
        // leave a pair from two different saves.
        EXPECT_EQ(ReadPair(), previous);
        EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None) << "Play goes on.";
        m_notice->Close();
        EXPECT_FALSE(m_notice->IsShown());
    }
    EXPECT_THAT(m_engine.GetErrors(), Contains(HasSubstr("OnSaveData: Cannot write")));

    {
        const test::ScopedDiskFault fault(GetParam().fault);
        // This time the notice stays open, so that the successful save after it has one to take
        // down.
        Save(4);
    }
    EXPECT_TRUE(m_notice->IsShown());
    Save(5);
    EXPECT_FALSE(m_notice->IsShown()) << "A save that succeeds takes the notice down.";
    EXPECT_EQ(ReadPair().second, engine::Bytes{std::byte{5}});
    EXPECT_FALSE(m_notice->IsUnsaved());
}

INSTANTIATE_TEST_SUITE_P(
    KestrovanGame, SaveFaultTable,
    testing::Values(DiskFaultCase{"FullDisk", test::DiskFault::Full, "No space left on device"},
                    DiskFaultCase{"ReadOnlyFolder", test::DiskFault::ReadOnly, "Read-only file system"}),
    [](const testing::TestParamInfo<DiskFaultCase>& each) { return std::string(each.param.name); });

TEST_F(KestrovanGameSave, AGameLeftWhileItsLastSaveHadFailedSaysSoInTheLog) {
    ASSERT_NE(m_notice, nullptr);
    {
        const test::ScopedDiskFault fault(test::DiskFault::Full);
        Save(1);
    }
    // The success cancels the earlier failure, so leaving the game now must log nothing about it.
    Save(2);
    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    EXPECT_THAT(m_engine.GetErrors(), Not(Contains(HasSubstr("left unsaved"))));

    OpenLoadedGame();
    {
        const test::ScopedDiskFault fault(test::DiskFault::Full);
        Save(3);
    }
    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    // Both texts must stand in the same entry, as a failed write logs an error of its own.
    EXPECT_THAT(m_engine.GetErrors(),
                Contains(AllOf(HasSubstr("The game was left unsaved"), HasSubstr("No space left on device"))));
}

TEST_F(KestrovanGameSave, TheNoticeHasATextForItsKey) {
    ASSERT_NE(m_notice, nullptr);
    {
        const test::ScopedDiskFault fault(test::DiskFault::Full);
        Save(1);
    }
    // The title is found by its place as the panel's first child, so reordering the panel breaks
    // this test.
    const auto* title = m_notice->m_Panel->GetChild(0)->GetComponent<engine::PlainLabel>();
    EXPECT_EQ(title->GetText(), "The game could not be saved. Play goes on, and the next save tries again.");
}

} // namespace
} // namespace kestrovan
