#include "library/saves/SaveWriter.h"

#include "library/saves/SaveDestination.h"
#include "library/saves/SaveReport.h"
#include "tests/library/LibraryFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace kestrovan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Destination : engine::Component, SaveDestination {
    SaveFiles files;
    SaveFiles GetSaveFiles() const override { return files; }
};

struct Report : engine::Component, SaveReport {
    std::vector<std::string> outcomes;
    void OnSaveWritten() override { outcomes.emplace_back("written"); }
    void OnSaveFailed(std::string_view reason) override { outcomes.emplace_back(reason); }
};

class SaveWriterTest : public LibraryFixture {
protected:
    SaveWriterTest() {
        m_engine.GetInstances().Register<SaveDestination>(m_destination);
        m_destination.files = m_files;
        SaveWriter::Register(m_engine);
        StartAndLoad();
    }

    void MakeTheLibrarySave() { MakeTheLibrarySave(m_world); }
    void MakeTheLibrarySave(const engine::Bytes& world) {
        m_standIn.OnUpdate({.save = standin::SaveImage{world, {.player1Name = "Ann", .worldDataVersion = 7}}});
        Pump();
    }

    /// The content of both files, the summary first.
    std::pair<engine::Bytes, engine::Bytes> ReadPair() const {
        return {*engine::ReadFile(m_files.shortFile), *engine::ReadFile(m_files.fullFile)};
    }

    bool IsAnythingWritten() const { return !std::filesystem::is_empty(m_folder.GetPath()); }

    const engine::Bytes m_world{std::byte{1}, std::byte{0}, std::byte{2}};
    const test::TemporaryFolder m_folder;
    const SaveFiles m_files = SaveFiles::ForSlot(m_folder.GetPath(), 1);
    Destination& m_destination = m_engine.CreateObject("Destination").AddComponent<Destination>();
};

TEST_F(SaveWriterTest, WritesBothFilesInsideTheLibrarysCall) {
    MakeTheLibrarySave();

    const ShortSaveStruct summary = m_files.ReadSummary(m_engine.GetLog()).value();
    EXPECT_EQ(summary.player1Name.GetText(), "Ann");
    EXPECT_EQ(summary.worldDataVersion, 7);
    EXPECT_EQ(*m_files.ReadWorldData(summary.savedDataSize), m_world);
}

TEST_F(SaveWriterTest, DropsTheSaveSilentlyUnlessBothNamesAreSet) {
    for (const SaveFiles& files : {SaveFiles{m_files.shortFile, ""}, SaveFiles{"", m_files.fullFile}, SaveFiles{}}) {
        m_destination.files = files;
        MakeTheLibrarySave();
    }
    m_destination.files = m_files;
    m_destination.DestroyNow();
    MakeTheLibrarySave();

    EXPECT_FALSE(IsAnythingWritten());
    EXPECT_THAT(m_engine.GetLines(), IsEmpty());
}

TEST_F(SaveWriterTest, KeepsAnOnlineGameOutOfTheLastOfflineSlot) {
    m_standIn.SetAnswer(EntryPoint::GetIsOnlineGame, std::int32_t{1});
    EXPECT_TRUE(SaveWriter::OnSaveData(m_engine, m_world, {}));
    EXPECT_FALSE(IsAnythingWritten());
}

TEST_F(SaveWriterTest, LogsAFailureAndLetsTheGameGoOn) {
    ASSERT_TRUE(engine::WriteFile(m_folder / "file", {}));
    m_destination.files = SaveFiles::ForSlot(m_folder / "file", 1);
    MakeTheLibrarySave();
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot create the folder")));
}

TEST_F(SaveWriterTest, TellsTheReportOfEachSaveAndAFailureLeavesThePreviousSaveWhole) {
    auto& report = m_engine.CreateObject("Report").AddComponent<Report>();
    ASSERT_TRUE(m_engine.GetInstances().Register<SaveReport>(report));
    MakeTheLibrarySave();
    const auto previous = ReadPair();

    // Staged world data that cannot be replaced stops the save before either file changes.
    const std::filesystem::path obstacle = m_files.fullFile.string() + ".new";
    std::filesystem::create_directory(obstacle);
    MakeTheLibrarySave({std::byte{9}});
    EXPECT_EQ(ReadPair(), previous);

    std::filesystem::remove(obstacle);
    MakeTheLibrarySave({std::byte{9}});
    EXPECT_EQ(ReadPair().second, engine::Bytes{std::byte{9}});
    EXPECT_THAT(report.outcomes,
                ElementsAre("written", AllOf(HasSubstr("Save1Full.dat.new"), HasSubstr("Is a directory")), "written"));
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot write")));
}

} // namespace
} // namespace kestrovan
