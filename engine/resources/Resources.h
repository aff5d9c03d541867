#pragma once

#include "engine/resources/LoadWorker.h"
#include "engine/resources/PackagedAssets.h"
#include "engine/resources/Request.h"

#include <deque>
#include <map>

namespace engine {

class Engine;
class Log;

/// Its outcome is empty when the load has failed.
using ResourceRequest = Request<Resource>;
using FetchRequest = Request<Result<Bytes>>;

/// Where a loader may run. One that touches nothing but its own locked state, the packaged files and the log may run
/// on the worker; one that uses the engine, such as a loader that loads other resources, stays on the main thread.
enum class LoaderThreads { MainOnly, Any };

/// The service that loads resources by kind and path, such as the AudioClip "Music/Title", and keeps one copy of each.
class Resources {
public:
    /// Gives null when there is nothing at the path, and an error when what is there cannot be read.
    template <class T>
    using Loader = std::function<Result<std::shared_ptr<const T>>(const std::string& path)>;

    /// So many requests are finished before each frame, which keeps the frames coming while a long list loads: a frame
    /// that waits for the worker on a single core waits for four sound effects, about 4 ms.
    static constexpr std::size_t k_requestsPerFrame = 4;

    Resources(Engine& engine, std::filesystem::path assetsFolder);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    /// Stops the worker after the load that it may be running. The requests still waiting are never finished.
    ~Resources();

    const PackagedAssets& GetAssets() const { return m_assets; }

    /// A loader that may run on any thread is run by LoadAsync on the worker, and must then bear being called from
    /// two threads at once, since Load calls it on the main thread meanwhile.
    template <class T>
    void SetLoader(Loader<T> loader, LoaderThreads threads = LoaderThreads::MainOnly) {
        m_loaders[GetTypeId<T>()] = {
            std::make_shared<const AnyLoader>([load = std::move(loader)](const std::string& path) -> Result<Resource> {
                const auto loaded = load(path);
                return loaded ? Result<Resource>(*loaded) : loaded.GetError();
            }),
            threads};
    }

    /// Null when there is no resource of this kind at the path, or when it cannot be read, which is logged. While the
    /// worker loads the same resource, this waits for it, or takes the load over if the worker has not begun it.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return Load({GetTypeId<T>(), std::string(path)}).template As<T>();
    }

    /// The load is finished, and its subscribers are called, even if the caller drops the request. It runs on the
    /// worker when the kind's loader may; requests for the same resource share one load.
    template <class T>
    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync({GetTypeId<T>(), std::string(path)});
    }

    /// Whether a request is still to be finished, such as one whose resource the worker is loading.
    bool HasPendingRequests() const { return !m_requests.empty(); }

    /// In a run whose frames follow game time rather than the clock, such as a headless one, a frame waits for the
    /// worker to finish its few requests: each request then finishes in the same frame on any machine.
    void SetFinishesRequestsOnTime(bool bOnTime) { m_bFinishesOnTime = bOnTime; }

    /// Reads the packaged file at an address; see PackagedAssets::GetLocation.
    std::shared_ptr<FetchRequest> Fetch(std::string address);

    /// Forgets the resource. Its memory goes when the last of those who still use it lets go.
    void Unload(const Resource& resource);
    /// Unloads every resource that nobody else holds.
    void UnloadUnused();

private:
    using Key = std::pair<TypeId, std::string>;
    using AnyLoader = std::function<Result<Resource>(const std::string&)>;

    struct LoaderEntry {
        /// Shared with the loads under way, so that setting another loader cannot pull it from under the worker.
        std::shared_ptr<const AnyLoader> load;
        LoaderThreads threads = LoaderThreads::MainOnly;
    };

    /// A load on the worker, which requests of the same resource share.
    struct BackgroundLoad {
        Key key;
        std::shared_ptr<LoadWorker::Job> job;
        /// What the main thread made of the job's result, once it has taken it in.
        std::optional<Resource> outcome;
    };

    /// A request in the order of the requests: work for the main thread, or one that finishes a background load.
    struct Pending {
        std::function<void()> finish;
        std::shared_ptr<BackgroundLoad> background;
        /// Of the request, which is finished in a later one: a frame that builds a scene is not also the one that
        /// waits for its resources.
        std::uint64_t frame = 0;
    };

    static Key Normalize(Key key);
    Resource Load(const Key& spelled);
    std::shared_ptr<ResourceRequest> LoadAsync(Key spelled);
    /// Null when the request is for the main thread: the resource is loaded, or its loader must stay there, or none.
    std::shared_ptr<BackgroundLoad> FindOrStartBackgroundLoad(const Key& spelled, const Key& key);
    /// Takes the worker's result in, as a synchronous load would, once for all the requests that share the load.
    Resource TakeOutcome(std::shared_ptr<BackgroundLoad> background);
    bool IsDone(const BackgroundLoad& load);
    Resource Enter(const Key& key, const Result<Resource>& loaded);
    void FinishRequests();

    Engine& m_engine;
    Log& m_log;
    Subscription m_frameSubscription = Subscription::None;
    PackagedAssets m_assets;
    std::map<TypeId, LoaderEntry> m_loaders;
    std::map<Key, Resource> m_loaded;
    std::deque<Pending> m_requests;
    bool m_bFinishesOnTime = false;
    /// The background loads that the main thread has not taken in yet, by resource.
    std::map<Key, std::shared_ptr<BackgroundLoad>> m_inFlight;
    /// Last, so that it stops before the loaders and the assets that it uses go.
    LoadWorker m_worker;
};

} // namespace engine
