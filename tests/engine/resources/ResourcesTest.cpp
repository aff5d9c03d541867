#include "engine/resources/Resources.h"

#include "engine/resources/AudioClipLoader.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        m_resources.SetLoader<AudioClip>(AudioClipLoader(m_resources.GetAssets(), m_engine.GetLog()));
        m_resources.SetLoader<std::string>([](const std::string& path) {
            return path == "Nothing" ? nullptr : std::make_shared<const std::string>(path);
        });
    }

    void Write(const std::string& path, std::span<const std::byte> content) {
        ASSERT_TRUE(WriteFile(m_folder / path, content, Flush::No));
    }

    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
    Resources& m_resources = m_engine.GetServices().Emplace<Resources>(m_engine, m_folder / "assets");
};

TEST_F(ResourcesTest, KeepsOneCopyForEachKindAndPathUntilItIsUnloaded) {
    const auto text = m_resources.Load<std::string>("Shared");
    const std::weak_ptr clip = m_resources.Load<AudioClip>("Shared");
    EXPECT_EQ(m_resources.Load<std::string>("Shared"), text);
    EXPECT_FALSE(clip.expired());
    EXPECT_FALSE(m_resources.Load<int>("Shared"));

    m_resources.UnloadUnused();
    EXPECT_TRUE(clip.expired());
    EXPECT_EQ(m_resources.Load<std::string>("Shared"), text);

    m_resources.Unload(text);
    EXPECT_NE(m_resources.Load<std::string>("Shared"), text);

    const auto good = m_resources.Load<std::string>("Cards/Good");
    for (const char* spelling : {"Cards/./Good", "Cards//Good", "./Cards/Good"})
        EXPECT_EQ(m_resources.Load<std::string>(spelling), good) << spelling;
}

TEST_F(ResourcesTest, AnAsynchronousLoadCompletesBetweenFrames) {
    std::vector<std::string> trace;
    const auto request = [&](const std::string& path) {
        m_resources.LoadAsync<std::string>(path)->GetCompleted().Add(
            [&](const Resource& resource) { trace.push_back(resource ? *resource.As<std::string>() : "failed"); });
    };
    m_engine.GetPhase(FramePhase::Input).Add([&] {
        trace.push_back("frame");
        if (trace.size() == 1) {
            ASSERT_TRUE(m_resources.Load<std::string>("Already loaded"));
            request("Already loaded");
            request("Nothing");
            m_resources.LoadAsync<std::string>("First")->GetCompleted().Add([&](auto&) { request("Follow-up"); });
        }
    });
    m_engine.GetPhase(FramePhase::End).Add([&] { trace.push_back("end"); });

    m_engine.Step(3);
    EXPECT_THAT(trace,
                ElementsAre("frame", "end", "Already loaded", "failed", "frame", "end", "Follow-up", "frame", "end"));
}

TEST_F(ResourcesTest, ALongListOfRequestsIsSpreadOverFrames) {
    std::shared_ptr<ResourceRequest> last;
    for (std::size_t i = 0; i <= Resources::k_requestsPerFrame; ++i)
        last = m_resources.LoadAsync<std::string>(std::to_string(i));
    m_engine.Step();
    EXPECT_FALSE(last->IsDone());
    m_engine.Step();
    ASSERT_TRUE(last->IsDone());
    EXPECT_FALSE(last->GetOutcome().As<AudioClip>());
}

TEST_F(ResourcesTest, ASoundIsDecodedMissingOrBroken) {
    Write("assets/Sounds/Dice 1.5.ogg", *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    Write("assets/Sounds/Broken.wav", AsBytes("RIFF"));

    const auto dice = m_resources.Load<AudioClip>("Sounds/Dice 1.5");
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->name, "Dice 1.5");
    EXPECT_EQ(dice->GetSampleCount(), 2000u);

    for (int i = 0; i < 2; ++i) {
        const auto silence = m_resources.Load<AudioClip>("Sounds/Missing");
        ASSERT_TRUE(silence);
        EXPECT_THAT(silence->data, testing::AllOf(testing::Each(0), testing::SizeIs(silence->sampleRate)));
        m_resources.Unload(silence);
    }
    EXPECT_THAT(m_engine.GetWarnings(), ElementsAre(HasSubstr("Sounds/Missing")));

    EXPECT_FALSE(m_resources.Load<AudioClip>("Sounds/Broken"));
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("Sounds/Broken")));
}

TEST_F(ResourcesTest, AFetchGivesTheBytesOrAnError) {
    Write("assets/Lua/map.lua", AsBytes("return {}"));
    const auto present = m_resources.Fetch(m_resources.GetAssets().GetLocation() + "/Lua/map.lua");
    const auto absent = m_resources.Fetch(m_resources.GetAssets().GetLocation() + "/Lua/absent.lua");
    EXPECT_FALSE(present->IsDone());
    m_engine.Step();
    EXPECT_EQ(AsText(*present->GetOutcome()), "return {}");
    EXPECT_FALSE(absent->GetOutcome());
}

TEST_F(ResourcesTest, NoPathOrAddressLeavesThePackagedAssets) {
    Write("assets/Sounds/inside.txt", {});
    Write("assets-private/secret.ogg", *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    const std::string secret = m_folder / "assets-private/secret";

    for (const std::string& path : {secret, "../assets-private/secret"s, "Sounds/../../assets-private/secret"s, ""s})
        EXPECT_FALSE(m_resources.Load<AudioClip>(path)) << path;

    namespace fs = std::filesystem;
    Write("assets/Sounds/tone.ogg", *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    fs::create_symlink("../../assets-private/secret.ogg", m_folder / "assets/Sounds/linked.ogg");
    fs::create_directory_symlink("../assets-private", m_folder / "assets/Private");
    fs::create_symlink("tone.ogg", m_folder / "assets/Sounds/alias.ogg");
    // A sound without a file is silent, and the secret is the same tone as the one inside.
    const std::vector<std::int16_t>& tone = m_resources.Load<AudioClip>("Sounds/tone")->data;
    for (const char* path : {"Sounds/linked", "Private/secret"})
        EXPECT_NE(m_resources.Load<AudioClip>(path)->data, tone) << path;
    EXPECT_EQ(m_resources.Load<AudioClip>("Sounds/alias")->data, tone) << "A link that stays inside is followed.";

    const std::string location = m_resources.GetAssets().GetLocation();
    for (const std::string& address : {secret + ".ogg", location + "/../assets-private/secret.ogg",
                                       location + "/Sounds/linked.ogg", location + "/Private/secret.ogg"}) {
        const auto fetch = m_resources.Fetch(address);
        m_engine.Step();
        EXPECT_FALSE(fetch->GetOutcome()) << address;
    }
}

} // namespace
} // namespace engine
