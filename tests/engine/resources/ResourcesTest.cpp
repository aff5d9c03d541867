/*
 * Checks loading, caching and fetching of resources, on the main thread and on a worker. A loader
 * is registered for each type; Load returns the cached copy or makes it, while LoadAsync and Fetch
 * return requests that finish as the engine steps. One fixture uses simple loaders and real sound
 * files; the other has loaders that a test can hold at a gate, so that it knows where the worker
 * is. Requests complete in the order in which they were made, whichever thread did the loading.
 */
#include "engine/resources/Resources.h"

#include "engine/resources/AudioClipLoader.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <semaphore>
#include <thread>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        m_resources.SetLoader<AudioClip>(AudioClipLoader(m_resources.GetAssets(), m_engine.GetLog()));
        // A string resource is its own path, so a trace shows what was loaded, and "Nothing"
        // stands for a load that fails.
        m_resources.SetLoader<std::string>([](const std::string& path) {
            return path == "Nothing" ? nullptr : std::make_shared<const std::string>(path);
        });
    }

    // Paths start at the temporary folder, not at the assets, so that a test can also place files
    // outside them.
    void Write(const std::string& path, std::span<const std::byte> content) {
        ASSERT_TRUE(WriteFile(m_folder / path, content, Flush::No));
    }

    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
    Resources& m_resources = m_engine.GetServices().Emplace<Resources>(m_engine, m_folder / "assets");
};

// The path alone is not the key: the string and the clip named "Shared" exist side by side. No
// loader is set for int, so that load gives nothing. The clip has no owner but the cache, so
// UnloadUnused drops it, while the string survives through the test's pointer.
TEST_F(ResourcesTest, KeepsOneCopyForEachKindAndPathUntilItIsUnloaded) {
    const auto text = m_resources.Load<std::string>("Shared");
    const std::weak_ptr clip = m_resources.Load<AudioClip>("Shared");
    EXPECT_EQ(m_resources.Load<std::string>("Shared"), text);
    EXPECT_FALSE(clip.expired());
    EXPECT_FALSE(m_resources.Load<int>("Shared"));

    m_resources.UnloadUnused();
    EXPECT_TRUE(clip.expired());
    EXPECT_EQ(m_resources.Load<std::string>("Shared"), text);

    // Unload forgets the copy even though the test still holds it. Holding it also keeps its
    // address taken, so the next load cannot get the same pointer by chance.
    m_resources.Unload(text);
    EXPECT_NE(m_resources.Load<std::string>("Shared"), text);

    const auto good = m_resources.Load<std::string>("Cards/Good");
    for (const char* spelling : {"Cards/./Good", "Cards//Good", "./Cards/Good"})
        EXPECT_EQ(m_resources.Load<std::string>(spelling), good) << spelling;
}

TEST_F(ResourcesTest, AnAsynchronousLoadCompletesBetweenFrames) {
    std::vector<std::string> trace;
    const auto request = [&](const std::string& path) {
        // The callback is added after LoadAsync has returned, which works only because a request
        // never completes inside that call, not even for a resource already loaded.
        m_resources.LoadAsync<std::string>(path)->GetCompleted().Add(
            [&](const Resource& resource) { trace.push_back(resource ? *resource.As<std::string>() : "failed"); });
    };
    m_engine.GetPhase(FramePhase::Input).Add([&] {
        trace.push_back("frame");
        // True only in the first frame, when the trace holds nothing but "frame".
        if (trace.size() == 1) {
            ASSERT_TRUE(m_resources.Load<std::string>("Already loaded"));
            request("Already loaded");
            request("Nothing");
            // "First" leaves no trace of its own. The request made in its callback has to wait
            // until after the next frame, so "Follow-up" comes behind the second "end".
            m_resources.LoadAsync<std::string>("First")->GetCompleted().Add([&](auto&) { request("Follow-up"); });
        }
    });
    m_engine.GetPhase(FramePhase::End).Add([&] { trace.push_back("end"); });

    m_engine.Step(3);
    EXPECT_THAT(trace,
                ElementsAre("frame", "end", "Already loaded", "failed", "frame", "end", "Follow-up", "frame", "end"));
}

TEST_F(ResourcesTest, ARequestOfASceneBeingBuiltFinishesInTheNextFrame) {
    std::shared_ptr<ResourceRequest> request;
    // The function runs while the scene is built, inside the first Step; until then the request is
    // null.
    m_engine.GetScenes().Register("Board", [&](Scene&) { request = m_resources.LoadAsync<std::string>("Sound"); });
    m_engine.GetScenes().LoadAsync("Board");
    m_engine.Step();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsDone()) << "The frame that builds the scene is not also the one that loads for it.";
    m_engine.Step();
    EXPECT_TRUE(request->IsDone());
}

TEST_F(ResourcesTest, ALongListOfRequestsIsSpreadOverFrames) {
    std::shared_ptr<ResourceRequest> last;
    // The bound is inclusive, so there is one request more than a frame takes, and the last is
    // left for the second frame.
    for (std::size_t i = 0; i <= Resources::k_requestsPerFrame; ++i)
        last = m_resources.LoadAsync<std::string>(std::to_string(i));
    m_engine.Step();
    EXPECT_FALSE(last->IsDone());
    m_engine.Step();
    ASSERT_TRUE(last->IsDone());
    // Asking an outcome for another type than it holds gives null.
    EXPECT_FALSE(last->GetOutcome().As<AudioClip>());
}

/// What a test loader made, and on which thread.
struct Made {
    std::string path;
    std::thread::id thread;
};
// The two kinds are distinct types, so each has its own loader and its own cached copies, while
// tests can read both through the common base.
template <LoaderThreads Threads>
struct MadeOn : Made {
    static constexpr LoaderThreads k_threads = Threads;
};
/// Its loader may run on the worker.
using Decoded = MadeOn<LoaderThreads::Any>;
/// Its loader must not.
using Built = MadeOn<LoaderThreads::MainOnly>;

/// Loaders that count their loads and tell their thread. The load of "Held" tells when it has begun and then waits
/// for the gate, so that a test knows what the worker is doing.
class BackgroundLoads : public testing::Test {
protected:
    BackgroundLoads() { SetLoaders(m_resources); }

    // This body runs before any member is destroyed, so a load still held can go on. It releases
    // as many permits as the gate is declared for; a test that opens the gate itself therefore
    // needs a "Held" load to use up that permit.
    ~BackgroundLoads() override {
        // No load may wait for the gate while the worker is being joined.
        m_gate.release(k_gatePermits);
    }

    void SetLoaders(Resources& resources) {
        SetLoader<Decoded>(resources);
        SetLoader<Built>(resources);
    }

    template <class T>
    void SetLoader(Resources& resources) {
        resources.SetLoader<T>(
            [this](const std::string& path) -> Result<std::shared_ptr<const T>> {
                if (path == "Held") {
                    m_started.release();
                    m_gate.acquire();
                }
                // Locked only after the gate: a held load would otherwise block CountLoads and any
                // load that the main thread makes meanwhile.
                const std::scoped_lock lock(m_mutex);
                ++m_loads[path];
                // Counted above already, so a failing load counts as one too.
                if (path == "Broken")
                    return Error{"damaged"};
                // The inner braces fill the Made base of the aggregate.
                return std::make_shared<const T>(T{{path, std::this_thread::get_id()}});
            },
            T::k_threads);
    }

    int CountLoads(const std::string& path) {
        const std::scoped_lock lock(m_mutex);
        return m_loads[path];
    }

    [[nodiscard]] bool StepUntilDone(const ResourceRequest& request) {
        return m_engine.StepUntilOtherThread([&] { return request.IsDone(); });
    }

    // The raw pointer stays valid as long as the request, which keeps the outcome alive. A failed
    // request gives null.
    static const Made* Outcome(const ResourceRequest& request) {
        const Resource& outcome = request.GetOutcome();
        if (const auto decoded = outcome.As<Decoded>())
            return decoded.get();
        return outcome.As<Built>().get();
    }

    static constexpr std::ptrdiff_t k_gatePermits = 100;
    const std::thread::id m_mainThread = std::this_thread::get_id();
    // Holds at most one permit, so a test acquires it before a second "Held" load may begin.
    std::binary_semaphore m_started{0};
    std::counting_semaphore<k_gatePermits> m_gate{0};
    // The mutex, the counts and the semaphores come before the engine, and so are destroyed after
    // it: loaders running on the worker still use them while the services shut down.
    std::mutex m_mutex;
    std::map<std::string, int> m_loads;
    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
    Resources& m_resources = m_engine.GetServices().Emplace<Resources>(m_engine, m_folder / "assets");
};

// The worker starts with "Held", and everything behind it waits, even "Main", which does not need
// the worker. After the gate opens, all five finish in request order, the failed one in its place.
TEST_F(BackgroundLoads, FinishOnTheMainThreadInTheOrderOfTheRequests) {
    std::vector<std::string> finished;
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    const auto request = [&](std::shared_ptr<ResourceRequest> made) {
        made->GetCompleted().Add([&](const Resource& resource) {
            EXPECT_EQ(std::this_thread::get_id(), m_mainThread);
            finished.push_back(resource.As<Decoded>() ? resource.As<Decoded>()->path
                               : resource.As<Built>() ? resource.As<Built>()->path
                                                      : "failed");
        });
        requests.push_back(std::move(made));
    };
    request(m_resources.LoadAsync<Decoded>("Held"));
    request(m_resources.LoadAsync<Built>("Main"));
    request(m_resources.LoadAsync<Decoded>("Broken"));
    request(m_resources.LoadAsync<Decoded>("Quick"));
    request(m_resources.LoadAsync<Decoded>("./Held"));

    // From here on the worker is known to be inside the first load, so the five steps prove that
    // the order holds and not merely that the worker was slow.
    m_started.acquire();
    m_engine.Step(5);
    EXPECT_THAT(finished, testing::IsEmpty()) << "Every request waits for the one that the worker holds.";
    m_gate.release();
    ASSERT_TRUE(StepUntilDone(*requests.back()));
    EXPECT_THAT(finished, ElementsAre("Held", "Main", "failed", "Quick", "Held"));
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("Broken")));

    EXPECT_EQ(Outcome(*requests[1])->thread, m_mainThread) << "A loader that is not marked stays on the main thread.";
    // Index 2 is left out because its outcome is a failure, and index 4 because it shares the load
    // of index 0.
    for (const std::size_t worked : {0, 3})
        EXPECT_NE(Outcome(*requests[worked])->thread, m_mainThread) << worked;
    EXPECT_EQ(requests[4]->GetOutcome(), requests[0]->GetOutcome()) << "Two spellings of one path share a load.";
    EXPECT_EQ(CountLoads("Held"), 1);
    EXPECT_EQ(m_resources.Load<Decoded>("Held").get(), Outcome(*requests[0]));
}

// "Held" and the quick ones make one request more than a frame takes. The first Step must wait for
// the gate and finish all but the last, which the second Step completes.
TEST_F(BackgroundLoads, OnTimeAFrameFinishesItsFewRequestsWhateverTheWorkersPace) {
    m_resources.SetFinishesRequestsOnTime(true);
    std::vector<std::shared_ptr<ResourceRequest>> requests{m_resources.LoadAsync<Decoded>("Held")};
    for (int i = 1; i <= static_cast<int>(Resources::k_requestsPerFrame); ++i)
        requests.push_back(m_resources.LoadAsync<Decoded>(fmt::format("Quick {}", i)));
    // The worker is let go only a while after the frame has begun to wait for it.
    const std::jthread late([this] {
        m_started.acquire();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_gate.release();
    });
    m_engine.Step();
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i]->IsDone(), i < Resources::k_requestsPerFrame) << i;
    m_engine.Step();
    EXPECT_TRUE(requests.back()->IsDone());
}

// Load can meet a request that is still pending in two states, not begun or under way; either way
// the resource must be loaded once and shared.
TEST_F(BackgroundLoads, ALoadOfTheSameResourceMeanwhileGivesTheOneCopy) {
    const auto held = m_resources.LoadAsync<Decoded>("Held");
    const auto waiting = m_resources.LoadAsync<Decoded>("Waiting");
    m_started.acquire();

    // The worker has not begun the second load, so the main thread takes it over.
    const std::weak_ptr taken = m_resources.Load<Decoded>("Waiting");
    ASSERT_FALSE(taken.expired());
    EXPECT_EQ(taken.lock()->thread, m_mainThread);

    // The worker is in the first load, which the main thread waits for, whenever the gate opens.
    std::jthread opener([this] { m_gate.release(); });
    // The opener runs at the same time, so the load may be finished already or still under way
    // when this call looks; both must give the worker's copy.
    const auto awaited = m_resources.Load<Decoded>("Held");
    ASSERT_TRUE(awaited);
    EXPECT_NE(awaited->thread, m_mainThread);

    // Forgetting what nobody holds loses nothing that a request still has to give.
    m_resources.UnloadUnused();
    ASSERT_TRUE(StepUntilDone(*waiting));
    EXPECT_EQ(held->GetOutcome().As<Decoded>(), awaited);
    // The weak pointer can still be locked because the pending request kept the copy through
    // UnloadUnused.
    EXPECT_EQ(waiting->GetOutcome().As<Decoded>(), taken.lock());
    EXPECT_EQ(m_resources.Load<Decoded>("Waiting"), taken.lock());
    EXPECT_EQ(CountLoads("Held"), 1);
    EXPECT_EQ(CountLoads("Waiting"), 1);
}

// Uses a service of its own, so that it can be destroyed while the engine lives on.
TEST_F(BackgroundLoads, ARequestThatOutlivesTheServiceIsNeverFinished) {
    auto resources = std::make_unique<Resources>(m_engine, m_folder / "assets");
    SetLoaders(*resources);
    int calls = 0;
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    for (const char* path : {"Held", "Next", "Last"}) {
        requests.push_back(resources->LoadAsync<Decoded>(path));
        requests.back()->GetCompleted().Add([&](const Resource&) { ++calls; });
    }
    requests.push_back(resources->LoadAsync<Built>("Main"));
    requests.back()->GetCompleted().Add([&](const Resource&) { ++calls; });
    m_started.acquire();
    // Opened before the reset, since destroying the service joins the worker, which would never
    // end while its load waited at the gate.
    m_gate.release();

    resources.reset();
    // Further frames must neither call back nor finish anything, although the requests themselves
    // are still alive.
    m_engine.Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(requests, Each(testing::Pointee(testing::Property(&ResourceRequest::IsDone, false))));
}

TEST_F(ResourcesTest, ASoundIsDecodedOnTheWorkerAndAMissingOneWarnsOnce) {
    m_resources.SetLoader<AudioClip>(AudioClipLoader(m_resources.GetAssets(), m_engine.GetLog()), LoaderThreads::Any);
    Write("assets/Sounds/Dice.ogg", *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    const auto dice = m_resources.LoadAsync<AudioClip>("Sounds/Dice");
    const auto missing = m_resources.LoadAsync<AudioClip>("Sounds/Missing");
    // Requests finish in order, so once the missing sound is done, the dice are too.
    ASSERT_TRUE(m_engine.StepUntilOtherThread([&] { return missing->IsDone(); }));
    EXPECT_EQ(dice->GetOutcome().As<AudioClip>()->GetSampleCount(), 2000u);
    // Makes the next request run the loader again. The outcome is a new silent clip, but the
    // warning is not repeated.
    m_resources.Unload(missing->GetOutcome());
    const auto again = m_resources.LoadAsync<AudioClip>("Sounds/Missing");
    ASSERT_TRUE(m_engine.StepUntilOtherThread([&] { return again->IsDone(); }));
    EXPECT_NE(again->GetOutcome(), missing->GetOutcome());
    EXPECT_THAT(m_engine.GetWarnings(), ElementsAre(HasSubstr("Sounds/Missing")));
}

// The three cases differ: a missing file gives a silent clip and a warning, a damaged one gives
// nothing and an error. The point in "Dice 1.5" belongs to the name and is not taken for an
// extension.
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
        // Silence is not empty: it has as many zero samples as the sample rate says.
        EXPECT_THAT(silence->data, testing::AllOf(testing::Each(0), testing::SizeIs(silence->sampleRate)));
        m_resources.Unload(silence);
    }
    EXPECT_THAT(m_engine.GetWarnings(), ElementsAre(HasSubstr("Sounds/Missing")));

    EXPECT_FALSE(m_resources.Load<AudioClip>("Sounds/Broken"));
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("Sounds/Broken")));
}

// Fetch takes a full address with the file's extension, unlike Load. Nothing is read for the
// caller before the next frame, and an absent file ends as an error in the outcome.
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
    // Creates the Sounds folder, so that the path leading through it and out again would really
    // resolve. The file outside is a valid sound, so a path let through would load and fail the
    // test.
    Write("assets/Sounds/inside.txt", {});
    Write("assets-private/secret.ogg", *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    const std::string secret = m_folder / "assets-private/secret";

    for (const std::string& path : {secret, "../assets-private/secret"s, "Sounds/../../assets-private/secret"s, ""s})
        EXPECT_FALSE(m_resources.Load<AudioClip>(path)) << path;

    namespace fs = std::filesystem;
    Write("assets/Sounds/tone.ogg", *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    // A link's relative target starts at the folder that holds the link, so two steps up lead from
    // Sounds to the temporary folder.
    fs::create_symlink("../../assets-private/secret.ogg", m_folder / "assets/Sounds/linked.ogg");
    fs::create_directory_symlink("../assets-private", m_folder / "assets/Private");
    fs::create_symlink("tone.ogg", m_folder / "assets/Sounds/alias.ogg");
    // A sound without a file is silent, and the secret is the same tone as the one inside.
    const std::vector<std::int16_t>& tone = m_resources.Load<AudioClip>("Sounds/tone")->data;
    // A link that leads outside counts as a missing sound: the clip exists but is silent, whereas
    // the paths above give null. The tone is a reference into the cached clip, so nothing may be
    // unloaded before the last comparison.
    for (const char* path : {"Sounds/linked", "Private/secret"})
        EXPECT_NE(m_resources.Load<AudioClip>(path)->data, tone) << path;
    EXPECT_EQ(m_resources.Load<AudioClip>("Sounds/alias")->data, tone) << "A link that stays inside is followed.";

    const std::string location = m_resources.GetAssets().GetLocation();
    // The same places as addresses: outside directly, by climbing out of the assets, and through
    // each of the two links.
    for (const std::string& address : {secret + ".ogg", location + "/../assets-private/secret.ogg",
                                       location + "/Sounds/linked.ogg", location + "/Private/secret.ogg"}) {
        const auto fetch = m_resources.Fetch(address);
        m_engine.Step();
        EXPECT_FALSE(fetch->GetOutcome()) << address;
    }
}

} // namespace
} // namespace engine
