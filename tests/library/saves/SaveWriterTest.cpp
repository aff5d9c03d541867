/*
 * Drives saves from the library's update down to two files on the disk, and checks what is told
 * about each one. The fixture puts a gate in front of the real write, so a test can stop the
 * writer's thread at a known point and look at the queue, the files and the report meanwhile. A
 * save takes its file names from the registered destination, waits in the queue, is written on the
 * writer's thread, and has its outcome told on the main thread by a frame or by Drain. The last
 * test uses a bare engine to cover what happens to saves still pending when it is destroyed.
 */
#include "library/saves/SaveWriter.h"

#include "library/saves/SaveDestination.h"
#include "library/saves/SaveQueue.h"
#include "library/saves/SaveReport.h"
#include "tests/library/LibraryFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Gate.h"
#include "tests/support/TemporaryFolder.h"

#include <thread>

namespace kestrovan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A test changes the files between two saves to send each elsewhere, or destroys the component to
// leave the writer without a destination.
struct Destination : engine::Component, SaveDestination {
    SaveFiles files;
    SaveFiles GetSaveFiles() const override { return files; }
};

// Records each outcome with the thread that told it, at the same index in both vectors. A success
// is kept as "written" and a failure as its reason, so a single ElementsAre checks the number,
// order and kind of the outcomes.
struct Report : engine::Component, SaveReport {
    std::vector<std::string> outcomes;
    std::vector<std::thread::id> threads;
    void OnSaveWritten() override { Tell("written"); }
    void OnSaveFailed(std::string_view reason) override { Tell(reason); }
    void Tell(std::string_view outcome) {
        outcomes.emplace_back(outcome);
        threads.push_back(std::this_thread::get_id());
    }
};

/// Saves through the client's own queue, onto the disk, behind a gate that the tests close to hold the writer.
class SaveWriterTest : public LibraryFixture {
protected:
    SaveWriterTest() {
        m_engine.GetInstances().Register<SaveDestination>(m_destination);
        m_destination.files = m_files;
        // The function runs on the writer's thread and passes the gate before it touches a file,
        // so while the gate is closed nothing of that save can be on the disk.
        m_queue = &m_engine.GetServices().Emplace<SaveQueue>(
            m_engine, [this](const SaveFiles& files, std::span<const std::byte> world, const ShortSaveStruct& record) {
                m_disk.Pass();
                return files.Write(world, record);
            });
        SaveWriter::Register(m_engine);
        StartAndLoad();
    }
    // The gate has to open first, because Drain waits for the writer and would never return while
    // a test has left it held. Draining here matters because the write function uses this
    // fixture's members, which are destroyed before the inherited engine and its queue.
    ~SaveWriterTest() override {
        // The queue goes with the engine, after the gate.
        m_disk.Open();
        SaveWriter::Drain(m_engine);
    }

    void MakeTheLibrarySave() { MakeTheLibrarySave(m_world); }
    void MakeTheLibrarySave(const engine::Bytes& world) {
        // The record leaves savedDataSize unset, so a size found later in the stored summary was
        // filled in on the way to the disk.
        m_standIn.OnUpdate({.save = standin::SaveImage{world, {.player1Name = "Ann", .worldDataVersion = 7}}});
        Pump();
    }

    /// The content of both files, the summary first.
    std::pair<engine::Bytes, engine::Bytes> ReadPair() const {
        // Both files must exist, because the results are dereferenced unchecked.
        return {*engine::ReadFile(m_files.shortFile), *engine::ReadFile(m_files.fullFile)};
    }

    // Any entry counts, so a staged file left behind would be noticed as well as a finished save.
    bool IsAnythingWritten() const { return !std::filesystem::is_empty(m_folder.GetPath()); }

    // Tests that do not call this run without a report, and then the log is where a failure shows.
    Report& AddReport() {
        auto& report = m_engine.CreateObject("Report").AddComponent<Report>();
        EXPECT_TRUE(m_engine.GetInstances().Register<SaveReport>(report));
        return report;
    }

    // The zero in the middle would cut the data short if a step on the way took it for text.
    const engine::Bytes m_world{std::byte{1}, std::byte{0}, std::byte{2}};
    const test::TemporaryFolder m_folder;
    // Built from the folder's path, so it has to be declared after m_folder.
    const SaveFiles m_files = SaveFiles::ForSlot(m_folder.GetPath(), 1);
    Destination& m_destination = m_engine.CreateObject("Destination").AddComponent<Destination>();
    // Starts open, so that tests which do not care about timing need not touch it.
    test::Gate m_disk{true};
    SaveQueue* m_queue = nullptr;
};

TEST_F(SaveWriterTest, WritesBothFilesOffTheLibrarysCallAndTheyAreOnTheDiskOnceDrained) {
    m_disk.Close();
    MakeTheLibrarySave();
    m_engine.Step();
    // The library's call and the frame have returned although the writer is held.
    m_disk.WaitForArrivals(1);
    EXPECT_FALSE(IsAnythingWritten());
    EXPECT_TRUE(m_queue->HasPendingSaves());

    m_disk.Open();
    SaveWriter::Drain(m_engine);
    EXPECT_FALSE(m_queue->HasPendingSaves());
    // The summary is read first because the size it stores, 3 for this world data, is needed to
    // read the other file.
    const ShortSaveStruct summary = m_files.ReadSummary(m_engine.GetLog()).value();
    EXPECT_EQ(summary.player1Name.GetText(), "Ann");
    EXPECT_EQ(summary.worldDataVersion, 7);
    EXPECT_EQ(*m_files.ReadWorldData(summary.savedDataSize), m_world);
}

// Covers a missing world data name, a missing summary name, both missing, and no destination at
// all. None of them may leave a file or a line in the log.
TEST_F(SaveWriterTest, DropsTheSaveSilentlyUnlessBothNamesAreSet) {
    for (const SaveFiles& files : {SaveFiles{m_files.shortFile, ""}, SaveFiles{"", m_files.fullFile}, SaveFiles{}}) {
        m_destination.files = files;
        MakeTheLibrarySave();
    }
    // The valid names are put back so that the last save can be dropped only because the
    // destination is gone.
    m_destination.files = m_files;
    m_destination.DestroyNow();
    MakeTheLibrarySave();
    SaveWriter::Drain(m_engine);

    EXPECT_FALSE(IsAnythingWritten());
    EXPECT_THAT(m_engine.GetLines(), IsEmpty());
}

TEST_F(SaveWriterTest, KeepsAnOnlineGameOutOfTheLastOfflineSlot) {
    m_standIn.SetAnswer(EntryPoint::GetIsOnlineGame, std::int32_t{1});
    // Handed straight to the writer with valid file names in place, so the online answer is what
    // keeps the save off the disk.
    SaveWriter::OnSaveData(m_engine, m_world, {});
    SaveWriter::Drain(m_engine);
    EXPECT_FALSE(IsAnythingWritten());
}

TEST_F(SaveWriterTest, LogsAFailureAndLetsTheGameGoOn) {
    // A plain file stands where the slot's folder would have to be, so creating that folder fails.
    ASSERT_TRUE(engine::WriteFile(m_folder / "file", {}));
    m_destination.files = SaveFiles::ForSlot(m_folder / "file", 1);
    MakeTheLibrarySave();
    SaveWriter::Drain(m_engine);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot create the folder")));
}

TEST_F(SaveWriterTest, TellsTheReportOfEachSaveAndAFailureLeavesThePreviousSaveWhole) {
    Report& report = AddReport();
    MakeTheLibrarySave();
    SaveWriter::Drain(m_engine);
    const auto previous = ReadPair();

    // Staged world data that cannot be replaced stops the save before either file changes.
    const std::filesystem::path obstacle = m_files.fullFile.string() + ".new";
    std::filesystem::create_directory(obstacle);
    MakeTheLibrarySave({std::byte{9}});
    SaveWriter::Drain(m_engine);
    // Comparing the pair shows that the summary was not renewed either, which would have left it
    // describing other world data than the file beside it.
    EXPECT_EQ(ReadPair(), previous);

    std::filesystem::remove(obstacle);
    MakeTheLibrarySave({std::byte{9}});
    SaveWriter::Drain(m_engine);
    EXPECT_EQ(ReadPair().second, engine::Bytes{std::byte{9}});
    EXPECT_THAT(report.outcomes,
                ElementsAre("written", AllOf(HasSubstr("Save1Full.dat.new"), HasSubstr("Is a directory")), "written"));
    // Three saves leave one error, so the successes log none and the failure is logged once.
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot write")));
}

TEST_F(SaveWriterTest, AFailureIsToldOnTheMainThreadInTheFrameAfterTheWriterFinished) {
    Report& report = AddReport();
    std::filesystem::create_directory(m_files.fullFile.string() + ".new");
    m_disk.Close();
    MakeTheLibrarySave();
    m_engine.Step();
    EXPECT_THAT(report.outcomes, IsEmpty()) << "The writer is held.";

    m_disk.Let();
    // Unlike Drain, this waits for the write alone and leaves the outcome untold, which makes the
    // state between writing and telling visible.
    m_queue->WaitUntilWritten();
    EXPECT_THAT(report.outcomes, IsEmpty()) << "The writer's thread tells nobody.";
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
    EXPECT_TRUE(m_queue->HasPendingSaves()) << "An outcome still to be told keeps the client from idling.";

    m_engine.Step();
    EXPECT_THAT(report.outcomes, ElementsAre(HasSubstr("Is a directory")));
    EXPECT_THAT(report.threads, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot write")));
    EXPECT_FALSE(m_queue->HasPendingSaves());
}

TEST_F(SaveWriterTest, SavesOfOneSlotLandInTheOrderMadeAndAWaitingOneIsReplacedByANewer) {
    Report& report = AddReport();
    const SaveFiles otherSlot = SaveFiles::ForSlot(m_folder.GetPath(), 2);
    m_disk.Close();
    MakeTheLibrarySave({std::byte{1}});
    // Without this wait the first save could still be in the queue when the second is made, and
    // would be replaced by it.
    m_disk.WaitForArrivals(1);
    // The first save is being written; the second waits, and the third of the slot takes its place.
    MakeTheLibrarySave({std::byte{2}});
    m_destination.files = otherSlot;
    MakeTheLibrarySave({std::byte{20}});
    m_destination.files = m_files;
    MakeTheLibrarySave({std::byte{3}});

    m_disk.Let();
    // Let frees one save. The second arrival shows that the writer has finished the first and is
    // held again before the next.
    m_disk.WaitForArrivals(2);
    EXPECT_EQ(ReadPair().second, engine::Bytes{std::byte{1}});
    m_disk.Open();
    SaveWriter::Drain(m_engine);
    EXPECT_EQ(ReadPair().second, engine::Bytes{std::byte{3}});
    EXPECT_EQ(*engine::ReadFile(otherSlot.fullFile), engine::Bytes{std::byte{20}});
    EXPECT_EQ(m_files.ReadSummary(m_engine.GetLog()).value().savedDataSize, 1);
    // Four saves were made but three are told: the one with byte 2 was replaced by byte 3 before
    // its turn and has no outcome of its own.
    EXPECT_THAT(report.outcomes, ElementsAre("written", "written", "written"));
}

TEST_F(SaveWriterTest, ReadingASlotWhoseSaveIsPendingReadsTheNewSave) {
    MakeTheLibrarySave({std::byte{1}});
    SaveWriter::Drain(m_engine);
    m_disk.Close();
    MakeTheLibrarySave({std::byte{2}});
    // Arrivals are counted over the whole test, so the save that was already drained is the first
    // and the held one the second.
    m_disk.WaitForArrivals(2);
    // Another thread lets the writer go while the reader drains: one that did not could find the old save.
    const std::jthread letGo([this] { m_disk.Let(); });
    SaveWriter::Drain(m_engine);
    const engine::Result<SavedGame> game = m_files.ReadGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->worldData, engine::Bytes{std::byte{2}});
}

TEST(SaveQueue, TheSavesStillPendingWhenTheEngineGoesAreWrittenAndAFailureIsLogged) {
    // The folder, the gate and the log are declared outside the inner block because the queue
    // still uses them while the engine is being destroyed.
    const test::TemporaryFolder folder;
    const SaveFiles first = SaveFiles::ForSlot(folder.GetPath(), 1);
    const SaveFiles second = SaveFiles::ForSlot(folder.GetPath(), 2);
    const SaveFiles unwritable = SaveFiles::ForSlot(folder / "file", 3);
    ASSERT_TRUE(engine::WriteFile(folder / "file", {}));
    test::Gate disk(false);
    test::CapturedLog log;
    {
        engine::Engine engine(log.MakeLog());
        auto& queue = engine.GetServices().Emplace<SaveQueue>(
            engine, [&disk](const SaveFiles& files, std::span<const std::byte> world, const ShortSaveStruct& record) {
                disk.Pass();
                return files.Write(world, record);
            });
        for (const SaveFiles* files : {&first, &second, &unwritable})
            queue.Add(*files, engine::AsBytes("world"), {});
        disk.WaitForArrivals(1);
        EXPECT_FALSE(engine::FileExists(first.fullFile));
        // Opened before the engine goes, while the second and third saves still wait behind the first.
        disk.Open();
    }
    for (const SaveFiles* files : {&first, &second})
        EXPECT_TRUE(files->ReadGame()) << files->fullFile;
    // No frame runs in this test, so the failure can reach the log only while the engine goes.
    EXPECT_THAT(log.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot create the folder")));
}

} // namespace
} // namespace kestrovan
