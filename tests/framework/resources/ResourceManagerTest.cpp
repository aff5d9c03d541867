/*
 * Exercises a cache that hands out shared resource entries by path, with the engine's resource
 * service behind it. The fixture installs the loaders, loads the startup scene that brings the
 * cache into being, and then looks the cache up. A user counts itself in and out on the entry;
 * holding the shared pointer alone does not count as use. Asynchronous loads finish in a later
 * engine step, so those tests look at the entry, the cache and the subscribers around that step.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/core/Engine.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;

/// Two kinds of resource, made by loaders that count their loads.
struct Picture {
    std::string path;
};
struct Template {
    std::string path;
};

class ResourceCache : public testing::Test {
protected:
    ResourceCache() {
        auto& resources = m_engine.GetServices().Emplace<engine::Resources>(m_engine, m_assets.GetPath());
        resources.SetLoader<Picture>([this](const std::string& path) -> engine::Result<std::shared_ptr<const Picture>> {
            // Failed attempts count as well, which lets a test tell a cached answer from a
            // repeated load.
            ++m_loads;
            // A missing resource is a successful result with an empty pointer, not an error.
            if (path.starts_with("Missing/"))
                return std::shared_ptr<const Picture>();
            auto picture = std::make_shared<const Picture>(Picture{path});
            // Held weakly, so that watching the picture does not keep it alive.
            m_lastLoaded = picture;
            return picture;
        });
        resources.SetLoader<Template>([](const std::string& path) -> engine::Result<std::shared_ptr<const Template>> {
            return std::make_shared<const Template>(Template{path});
        });
        m_engine.GetScenes().Register("Startup", ResourceManager::Build);
        m_engine.GetScenes().Load("Startup");
        m_engine.Step();
        m_cache = ResourceManager::Find(m_engine);
    }

    // Declared before the engine, so the folder is made first and goes only after the engine is
    // gone.
    const test::TemporaryFolder m_assets;
    test::TestEngine m_engine;
    ResourceManager* m_cache = nullptr;
    int m_loads = 0;
    std::weak_ptr<const Picture> m_lastLoaded;
};

TEST_F(ResourceCache, IsFoundByItsPathAndOutlivesTheStartupScene) {
    ASSERT_NE(m_cache, nullptr);
    m_engine.GetScenes().Register("FrontEnd", [](engine::Scene&) {});
    m_engine.GetScenes().Load("FrontEnd");
    m_engine.Step();
    EXPECT_EQ(ResourceManager::Find(m_engine), m_cache);
}

// The counts run 0, 0, 1, 2, 1, 0, 0: loading does not count as use, and a release at zero leaves
// zero instead of going to -1.
TEST_F(ResourceCache, LoadsOnceAndUnloadsWhenTheLastCountedUserLetsGo) {
    enum class Action { Load, Increment, Release };
    struct Expected {
        Action action;
        std::int32_t count;
    };
    std::shared_ptr<ResourceEntry> entry;
    for (const auto [action, count] : {Expected{Action::Load, 0},
                                       {Action::Load, 0},
                                       {Action::Increment, 1},
                                       {Action::Increment, 2},
                                       {Action::Release, 1},
                                       {Action::Release, 0},
                                       {Action::Release, 0}}) {
        switch (action) {
        case Action::Load: {
            const auto loaded = m_cache->LoadResource<Picture>("Avatars/Owl");
            // A second load must give the very same entry, not just an equal one.
            ASSERT_TRUE(loaded && (!entry || loaded == entry));
            entry = loaded;
            break;
        }
        case Action::Increment: entry->IncrementCount(); break;
        case Action::Release: entry->ReleaseResourceEntry(); break;
        }
        EXPECT_EQ(entry->GetCount(), count);
    }
    EXPECT_EQ(m_loads, 1);
    // An entry that is still held keeps its picture readable, even after the count has fallen to
    // zero.
    EXPECT_EQ(entry->GetResource<Picture>()->path, "Avatars/Owl");

    // Unloaded: the engine has forgotten it too, so it goes with its last user, and a new load reads it again.
    entry.reset();
    EXPECT_TRUE(m_lastLoaded.expired());
    const auto reloaded = m_cache->LoadResource<Picture>("Avatars/Owl");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GetCount(), 0);
    EXPECT_EQ(m_loads, 2);
}

// Failures are not remembered, so asking twice costs two loads and reports two errors.
TEST_F(ResourceCache, GivesNothingForAMissingResourceAndCachesNothing) {
    EXPECT_EQ(m_cache->LoadResource<Picture>("Missing/Owl"), nullptr);
    EXPECT_EQ(m_cache->LoadResource<Picture>("Missing/Owl"), nullptr);
    EXPECT_EQ(m_loads, 2);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre("Unable to load resource at path: Missing/Owl",
                                                  "Unable to load resource at path: Missing/Owl"));
}

// The path alone decides the place in the cache, so the second kind pushes out the first, whose
// entry lives on through its pointer. Asking an entry for the wrong kind gives null.
TEST_F(ResourceCache, ReplacesAnEntryOfAnotherKind) {
    const auto picture = m_cache->LoadResource<Picture>("Cards/Card_01");
    const auto cardTemplate = m_cache->LoadResource<Template>("Cards/Card_01");
    ASSERT_TRUE(picture && cardTemplate);
    EXPECT_NE(picture, cardTemplate);
    EXPECT_EQ(cardTemplate->GetResource<Picture>(), nullptr);
    EXPECT_EQ(cardTemplate->GetResource<Template>()->path, "Cards/Card_01");

    // The old entry is no longer the cached one, so releasing it leaves the new one alone.
    cardTemplate->IncrementCount();
    picture->ReleaseResourceEntry();
    EXPECT_EQ(m_cache->LoadResource<Template>("Cards/Card_01"), cardTemplate);
    // Still 1: releasing the old entry of the same path did not touch this one's count.
    EXPECT_EQ(cardTemplate->GetCount(), 1);
}

TEST_F(ResourceCache, CompletesAnAsynchronousLoadBetweenFramesAndCallsItsSubscribersOnce) {
    const auto entry = m_cache->LoadResourceAsync<Picture>("Avatars/Fox");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->HasLoadCompleted());
    EXPECT_FALSE(m_cache->HasLoadCompleted());
    // A synchronous load of a pending path waits for it too.
    EXPECT_EQ(m_cache->LoadResource<Picture>("Avatars/Fox"), entry);
    // Until the load completes, the entry holds an empty resource, so a user has to check before
    // reading it.
    EXPECT_EQ(entry->GetResourceObject(), engine::Resource());

    std::vector<std::string> calls;
    entry->AddOnLoadCompletedCallback([&](ResourceEntry& loaded) {
        calls.push_back("first " + loaded.GetResource<Picture>()->path);
        // The cache no longer counts it as pending.
        EXPECT_TRUE(m_cache->HasLoadCompleted());
    });
    entry->AddOnLoadCompletedCallback([&](ResourceEntry&) { calls.emplace_back("second"); });
    // Two steps rather than one, so a subscriber called again in the second frame would show up as
    // an extra line in calls.
    m_engine.Step(2);

    EXPECT_THAT(calls, ElementsAre("first Avatars/Fox", "second"));
    EXPECT_TRUE(entry->HasLoadCompleted());
    EXPECT_EQ(m_loads, 1);
    // As with the engine's requests, a late subscriber hears nothing.
    entry->AddOnLoadCompletedCallback([&](ResourceEntry&) { calls.emplace_back("late"); });
    m_engine.Step();
    EXPECT_EQ(calls.size(), 2);
}

// A failed load still calls its subscribers, who must therefore check the object. Unlike after a
// failed synchronous load, the entry stays in the cache, which is why the validation below finds
// it null and the listing names it.
TEST_F(ResourceCache, MarksAFailedAsynchronousLoadCompletedWithoutAnObject) {
    const auto entry = m_cache->LoadResourceAsync<Picture>("Missing/Fox");
    bool bCalled = false;
    entry->AddOnLoadCompletedCallback([&](ResourceEntry& loaded) { bCalled = !loaded.GetResourceObject(); });
    m_engine.Step();

    EXPECT_TRUE(bCalled);
    EXPECT_TRUE(entry->HasLoadCompleted());
    EXPECT_TRUE(m_cache->HasLoadCompleted());
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre("Unable to load resource at path: Missing/Fox"));

    m_cache->ValidateLoadedResources();
    m_cache->Verbose();
    EXPECT_THAT(m_engine.GetLines(),
                testing::IsSupersetOf({"Start ResourceManager Validation", "End ResourceManager Validation",
                                       "Start ResourceManager Verbose", "Asset Missing/Fox has 0 active instances",
                                       "End ResourceManager Verbose"}));
    EXPECT_EQ(m_engine.GetErrors().back(), "Validate failed! Asset Missing/Fox is null!");
}

// A held entry may outlive its cache, so a release has to work when there is no cache left to
// unload from.
TEST_F(ResourceCache, LetsAnEntryBeReleasedAfterTheCacheIsGone) {
    const auto entry = m_cache->LoadResource<Picture>("Avatars/Owl");
    m_cache->GetObject().DestroyNow();
    entry->ReleaseResourceEntry();
    EXPECT_EQ(entry->GetCount(), 0);
}

} // namespace
} // namespace kestrovan
