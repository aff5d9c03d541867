#include "library/saves/SaveWriter.h"

#include "library/saves/SaveDestination.h"
#include "tests/library/LibraryFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Destination : engine::Component, SaveDestination {
    SaveFiles files;
    SaveFiles GetSaveFiles() const override { return files; }
};

class SaveWriterTest : public LibraryFixture {
protected:
    SaveWriterTest() {
        m_engine.GetInstances().Register<SaveDestination>(m_destination);
        m_destination.files = m_files;
        SaveWriter::Register(m_engine);
        StartAndLoad();
    }

    void MakeTheLibrarySave() {
        m_standIn.OnUpdate({.save = standin::SaveImage{m_world, {.player1Name = "Ann", .worldDataVersion = 7}}});
        Pump();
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
    SaveWriter::OnSaveData(m_engine, m_world, {});
    EXPECT_FALSE(IsAnythingWritten());
}

TEST_F(SaveWriterTest, LogsAFailureAndLetsTheGameGoOn) {
    ASSERT_TRUE(engine::WriteFile(m_folder / "file", {}));
    m_destination.files = SaveFiles::ForSlot(m_folder / "file", 1);
    MakeTheLibrarySave();
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("OnSaveData: Cannot create the folder")));
}

} // namespace
} // namespace kestrovan
