#include "engine/storage/SettingsStore.h"
#include "library/KestrovanLib.h"
#include "library/LibraryServices.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using namespace testing;

std::filesystem::path GetFaultyFile() {
    return test::StandIn::GetFile().replace_filename("libFaultyLibrary.so");
}

TEST(LibraryLoading, TheStandInHasEveryEntryPoint) {
    test::TestEngine engine;
    EXPECT_THAT(KestrovanLib(test::StandIn::GetFile(), engine.GetLog()).FindMissingEntryPoints(), IsEmpty());
    EXPECT_THAT(engine.GetLines(), IsEmpty());
}

// The log is read after all the calls, so its single line also shows that none of them complains
// again. Records come back zeroed, optionals empty and lists without entries.
TEST(LibraryLoading, AMissingFileIsOneLineAndEveryCallIsHarmless) {
    test::TestEngine engine;
    InstallLibraryServices(engine, "/nowhere/libRules.so");
    KestrovanLib& library = engine.GetServices().Get<KestrovanLib>();

    library.Initialize("Lua", 1);
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_FALSE(library.GetGameParameters());
    EXPECT_FALSE(library.GetCardDataByName("Velmora"));
    EXPECT_EQ(library.GetGamePlayerInfo(123).displayName.GetText(), "");
    EXPECT_THAT(library.GetInstanceList(IdList::Countries), IsEmpty());
    EXPECT_THAT(engine.GetLines(), ElementsAre(HasSubstr("/nowhere/libRules.so")));
}

// Start-up only warns, with the missing names in one line. The first use then logs an error and
// returns 0, and the second use returns 0 silently because the failed lookup is remembered.
TEST(LibraryLoading, AMissingEntryPointIsListedAtStartUpAndStillLookedUpOnceOnFirstUse) {
    test::TestEngine engine;
    InstallLibraryServices(engine, GetFaultyFile());
    EXPECT_THAT(engine.GetWarnings(),
                ElementsAre(AllOf(HasSubstr("GetCurrentGameID"), Not(HasSubstr("NetworkUpdate")))));
    EXPECT_THAT(engine.GetErrors(), IsEmpty());

    KestrovanLib& library = engine.GetServices().Get<KestrovanLib>();
    EXPECT_EQ(library.GetCurrentGameID(), 0u);
    EXPECT_EQ(library.GetCurrentGameID(), 0u);
    EXPECT_THAT(engine.GetErrors(), ElementsAre(EndsWith("GetCurrentGameID")));
}

TEST(LibraryLoading, TheEnvironmentComesBeforeTheSettingAndNamesAreTakenFromTheProgramFolder) {
    const struct {
        // No value means that the variable is not set at all. A variable that is set but empty
        // also gives way to the setting, as the second row shows.
        std::optional<std::string> variable;
        std::string setting;
        std::filesystem::path expected;
    } cases[] = {
        {std::nullopt, "", "/app/libKestrovanLib.so"},
        {"", "other/libSet.so", "/app/other/libSet.so"},
        {"/opt/libEnv.so", "libSet.so", "/opt/libEnv.so"},
    };
    test::TestEngine engine;
    const test::TemporaryFolder folder;
    engine::SettingsStore settings(folder.GetPath() / "settings", engine.GetLog());
    for (const auto& [variable, setting, expected] : cases) {
        // Lives for one row only, so the variable of one case cannot leak into the next.
        const test::ScopedEnvironment environment("KESTROVAN_LIBRARY", variable);
        settings.SetString("Paths_Library", setting);
        // A relative name is joined to the program folder, so other/libSet.so becomes
        // /app/other/libSet.so, while an absolute path is kept as it is.
        EXPECT_EQ(ChooseLibraryFile("/app", settings), expected);
    }
}

class FaultyLibrary : public Test {
protected:
    test::TestEngine m_engine;
    // Declared after the engine, because it is constructed with the engine's log and must be
    // destroyed before it.
    KestrovanLib m_library{GetFaultyFile(), m_engine.GetLog()};
};

TEST_F(FaultyLibrary, AnOptionCountIsCutToTheLimitAndAnAbsentPromptStaysAbsent) {
    std::vector<std::size_t> sizes;
    m_library.SetGameOptionsListener([&](std::int32_t, auto prompt, std::span<const GameOption> options) {
        EXPECT_EQ(prompt, std::nullopt);
        sizes.push_back(options.size());
    });
    // The faulty library reports the position it is given as its number of options. 140 is the
    // limit and passes without an error, 141 is cut to 140, and -1 becomes an empty list; the last
    // two are logged.
    for (const std::int32_t claimedCount : {140, 141, -1})
        m_library.SelectGameOption(claimedCount);
    EXPECT_THAT(sizes, ElementsAre(140, 140, 0));
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("141"), HasSubstr("-1")));
}

TEST_F(FaultyLibrary, ASaveWithANegativeSizeOrAMissingPartIsRefused) {
    m_library.SetSaveDataFunc([](auto, const auto&) { ADD_FAILURE() << "A broken save reached the client."; });
    // This one call leads to three broken saves, each of which must be logged and kept from the
    // listener.
    m_library.CommitTemporaryMoveBuffer();
    EXPECT_THAT(m_engine.GetErrors(), SizeIs(3));
}

TEST_F(FaultyLibrary, ACountIsNeverBelievedBeyondTheRoomOffered) {
    std::array<NetworkEvent, k_maxNetworkEvents> room{};
    // The size of the answer may not exceed the room, whatever the library claims: 64 for
    // Countries and 32 for chat messages.
    EXPECT_THAT(m_library.GetInstanceList(IdList::Countries), SizeIs(64));
    EXPECT_THAT(m_library.GetInstanceList(IdList::Hand, 1), IsEmpty());
    EXPECT_EQ(m_library.NetworkUpdate(room).size(), 32u);
    EXPECT_THAT(m_library.NetworkGetChatChannelMessageList(k_lobbyChatChannel, 1), SizeIs(32));
}

// A buffer that is too small here shows as an overflow in the sanitized build.
TEST_F(FaultyLibrary, ABufferWhoseSizeIsNotPassedHasItsAgreedSize) {
    // Both expected values have all their bits set, so they cannot be mistaken for a record left
    // at zero.
    EXPECT_EQ(m_library.NetworkGetNotificationSetting(NotificationChannel::Email).enabled, -1);
    EXPECT_EQ(m_library.NetworkLocalPlayerProfile().userAvatar1, 0xFFFF);
    EXPECT_THAT(m_library.NetworkGetGamePlayerTimers(1), SizeIs(2));
}

} // namespace
} // namespace kestrovan
