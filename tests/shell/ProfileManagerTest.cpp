/*
 * Checks how ProfileManager reads, saves and protects the file of offline profiles, using real
 * files in a temporary folder. The tests write a file with ProfileFile, let the manager load or
 * save it, and parse the result again to see what is on disk. The rule behind them is that
 * profiles on disk are not lost: a manager that has not read the file may not overwrite it, and a
 * file it cannot accept is moved aside before anything new is saved.
 */
#include "shell/ProfileManager.h"

#include "engine/serialization/GraphReader.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ProfileFile::MyProfile Listed(OfflineProfileEntry entry) {
    // The hash is taken before the entry is moved into the result, since the name may be empty
    // after the move.
    const std::int32_t hash = OfflineProfileEntry::HashString(entry.name);
    return {.data = std::move(entry), .nameHash = hash};
}

class ProfileStore : public testing::Test {
protected:
    // The folder and settings services must be in place before a test asks for the manager.
    ProfileStore() {
        m_engine.GetServices().Emplace<engine::Folders>(engine::Folders{.data = m_folder.GetPath()});
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
    }

    std::filesystem::path GetFile() const { return m_folder / "OfflineProfiles.dat"; }
    std::filesystem::path GetBadFile() const { return m_folder / "OfflineProfiles.dat.bad"; }

    void WriteFile(const engine::Bytes& content) const {
        ASSERT_TRUE(engine::WriteFile(GetFile(), content, engine::Flush::No));
    }
    void WriteProfiles(const std::vector<ProfileFile::MyProfile>& profiles) const {
        WriteFile(ProfileFile::Format(profiles, 0));
    }

    /// The names in the file, which must read back with a header that holds.
    std::vector<std::string> ReadNames() const {
        const engine::Result<engine::Bytes> content = engine::ReadFile(GetFile());
        if (!content)
            return {"(no file)"};
        const engine::Result<ProfileFile::Contents> parsed = ProfileFile::Parse(*content);
        if (!parsed || !parsed->bHeaderValid)
            return {"(bad file)"};
        std::vector<std::string> names;
        for (const ProfileFile::MyProfile& profile : parsed->profiles)
            names.push_back(profile.data.name);
        return names;
    }

    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
};

TEST_F(ProfileStore, AStoreMadeOnDemandReadsTheFileBeforeItsFirstSave) {
    WriteProfiles({Listed({.name = "Ann", .completed = 3}), Listed({.name = "Bob"})});

    ProfileManager& profiles = ProfileManager::instance(m_engine);
    ASSERT_EQ(profiles.Count(), 2);
    // The lookup ignores case, so "ann" finds "Ann". The count of 3 shows that the contents were
    // read and not just the names.
    EXPECT_EQ(profiles.GetProfile("ann")->completed, 3u);
    // Add returns the index of the new entry, which is 2 after two existing ones, and saves
    // without a separate call, as the file read next shows.
    EXPECT_EQ(profiles.Add({.name = "Carl"}), 2);
    EXPECT_THAT(ReadNames(), ElementsAre("Ann", "Bob", "Carl"));
    EXPECT_EQ(&ProfileManager::instance(m_engine), &profiles);
}

TEST_F(ProfileStore, AStoreThatHasNotReadTheFileRefusesToSaveOverIt) {
    WriteProfiles({Listed({.name = "Ann"})});
    engine::SceneObject& holder = m_engine.CreateObject("ScreenManager");
    // The holder is inactive when the component is added, so the component does not start and has
    // not read the file.
    holder.SetActive(false);
    ProfileManager& profiles = holder.AddComponent<ProfileManager>();

    EXPECT_FALSE(profiles.Save());
    EXPECT_THAT(ReadNames(), ElementsAre("Ann"));
    EXPECT_THAT(m_engine.GetWarnings(), ElementsAre(HasSubstr("refused")));

    // Activating the holder starts the component, which reads the file at once, without a step.
    // From then on saving is allowed.
    holder.SetActive(true);
    EXPECT_EQ(profiles.Count(), 1);
    EXPECT_TRUE(profiles.Save());
    EXPECT_THAT(ReadNames(), ElementsAre("Ann"));
}

TEST_F(ProfileStore, WithoutAFileTheFirstSaveWritesOne) {
    ProfileManager& profiles = ProfileManager::instance(m_engine);
    EXPECT_EQ(profiles.Count(), 0);
    EXPECT_EQ(profiles.Add({.name = "Ann"}), 0);
    EXPECT_THAT(ReadNames(), ElementsAre("Ann"));
    // A file that does not exist is a normal first start and not a bad file, so nothing is put
    // aside.
    EXPECT_FALSE(engine::FileExists(GetBadFile()));
}

/// The header stream of one file followed by the list stream of another.
engine::Bytes Splice(const engine::Bytes& headerFrom, const engine::Bytes& listFrom) {
    // Reading one stream moves the span past it, so the header's size is what the span has lost:
    // with 500 bytes in the file and 380 left, it is 120.
    const auto headerSize = [](const engine::Bytes& file) {
        std::span<const std::byte> rest(file);
        engine::nrbf::GraphReader::Read(rest);
        return static_cast<std::ptrdiff_t>(file.size() - rest.size());
    };
    engine::Bytes spliced(headerFrom.begin(), headerFrom.begin() + headerSize(headerFrom));
    spliced.insert(spliced.end(), listFrom.begin() + headerSize(listFrom), listFrom.end());
    return spliced;
}

struct BadFileCase {
    const char* name;
    engine::Bytes content;
    /// The profiles read from it, which the store holds and saves at once.
    std::vector<std::string> read;
};

TEST_F(ProfileStore, AFileThatCannotBeTakenIsKeptAsideAndWhatWasReadIsSavedAtOnce) {
    // These two files differ only in Ann's completed count, 1 against 2. Joining the header of one
    // to the list of the other gives a list that reads well under a header that does not match it.
    const engine::Bytes counted =
        ProfileFile::Format({Listed({.name = "Ann", .completed = 1}), Listed({.name = "Bob"})}, 0);
    const engine::Bytes recounted =
        ProfileFile::Format({Listed({.name = "Ann", .completed = 2}), Listed({.name = "Bob"})}, 0);
    const std::string garbage = "not a profile file";
    // Only the first case still yields its profiles. The other three leave the store empty.
    const BadFileCase cases[] = {
        {"a covered counter changed behind the header", Splice(counted, recounted), {"Ann", "Bob"}},
        {"a header that counts no entries", ProfileFile::Format({}, 0), {}},
        {"no MS-NRBF stream", engine::Bytes(engine::AsBytes(garbage).begin(), engine::AsBytes(garbage).end()), {}},
        {"a list cut short", engine::Bytes(counted.begin(), counted.end() - 9), {}},
    };
    ProfileManager& profiles = ProfileManager::instance(m_engine);
    for (const BadFileCase& test : cases) {
        SCOPED_TRACE(test.name);
        // An older bad file is already there, so the case also shows that the new one takes its
        // place.
        ASSERT_TRUE(engine::WriteFile(GetBadFile(), engine::AsBytes(std::string_view("older")), engine::Flush::No));
        WriteFile(test.content);
        // The errors pile up over the cases, so the count is noted here to tell whether this one
        // adds its own.
        const std::size_t errors = m_engine.GetErrors().size();

        // Load reports failure even when it could recover the profiles.
        EXPECT_FALSE(profiles.Load());

        const engine::Result<engine::Bytes> kept = engine::ReadFile(GetBadFile());
        EXPECT_TRUE(kept && *kept == test.content);
        ASSERT_GT(m_engine.GetErrors().size(), errors);
        EXPECT_THAT(m_engine.GetErrors().back(), HasSubstr("OfflineProfiles.dat.bad"));
        // One manager serves all cases, so this also shows that a load replaces what the previous
        // one left: two profiles after the first case, none after the second.
        EXPECT_EQ(profiles.Count(), std::ssize(test.read));
        for (const std::string& name : test.read)
            EXPECT_NE(profiles.GetProfile(name), nullptr) << name;
        // With nothing recovered, no new file is written and the bad one has been moved away, so
        // none remains under the normal name. Otherwise the saved file must parse with a valid
        // header again.
        if (test.read.empty())
            EXPECT_FALSE(engine::FileExists(GetFile()));
        else
            EXPECT_EQ(ReadNames(), test.read);
    }
}

} // namespace
} // namespace kestrovan
