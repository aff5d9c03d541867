#include "engine/resources/Resources.h"

#include "engine/core/Engine.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int k_workerNiceness = 10;

} // namespace

Resources::Resources(Engine& engine, std::filesystem::path assetsFolder)
    : m_engine(engine), m_log(engine.GetLog()), m_assets(std::move(assetsFolder)) {
    m_frameSubscription = engine.GetPhase(FramePhase::Begin).Add([this] { FinishRequests(); });
}

Resources::~Resources() {
    m_engine.GetPhase(FramePhase::Begin).Remove(m_frameSubscription);
}

std::shared_ptr<FetchRequest> Resources::Fetch(std::string address) {
    auto request = std::make_shared<FetchRequest>();
    m_requests.push_back(
        {.finish = [this, request, from = std::move(address)] { request->Complete(m_assets.ReadAddress(from)); }});
    return request;
}

void Resources::Unload(const Resource& resource) {
    std::erase_if(m_loaded, [&](const auto& entry) { return entry.second == resource; });
}

void Resources::UnloadUnused() {
    // One resource may be the last user of another, as a template is of its images.
    while (std::erase_if(m_loaded, [](const auto& entry) { return !entry.second.IsShared(); }) > 0)
        continue;
}

// One file has many spellings, and each would otherwise load a copy of its own.
Resources::Key Resources::Normalize(Key key) {
    if (PackagedAssets::IsValidPath(key.second))
        key.second = std::filesystem::path(key.second).lexically_normal().generic_string();
    return key;
}

Resource Resources::Load(const Key& spelled) {
    const Key key = Normalize(spelled);
    if (const auto loaded = m_loaded.find(key); loaded != m_loaded.end())
        return loaded->second;
    if (const auto flying = m_inFlight.find(key); flying != m_inFlight.end())
        return TakeOutcome(flying->second);
    const auto loader = m_loaders.find(key.first);
    if (loader == m_loaders.end() || !PackagedAssets::IsValidPath(spelled.second))
        return {};
    return Enter(key, (*loader->second.load)(key.second));
}

Resource Resources::Enter(const Key& key, const Result<Resource>& loaded) {
    if (!loaded) {
        m_log.Error("The resource \"{}\" cannot be loaded: {}", key.second, loaded.GetError().message);
        return {};
    }
    return *loaded ? m_loaded.emplace(key, *loaded).first->second : Resource();
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(Key spelled) {
    auto request = std::make_shared<ResourceRequest>();
    const Key key = Normalize(spelled);
    std::shared_ptr<BackgroundLoad> background;
    if (const auto flying = m_inFlight.find(key); flying != m_inFlight.end()) {
        background = flying->second;
    } else if (const auto loader = m_loaders.find(key.first);
               loader != m_loaders.end() && loader->second.threads == LoaderThreads::Any &&
               PackagedAssets::IsValidPath(spelled.second) && !m_loaded.contains(key)) {
        background = StartBackgroundLoad(key, loader->second.load);
    }
    if (background)
        m_requests.push_back({.finish = [this, request, background] { request->Complete(TakeOutcome(background)); },
                              .background = background});
    else
        m_requests.push_back(
            {.finish = [this, request, wanted = std::move(spelled)] { request->Complete(Load(wanted)); }});
    return request;
}

std::shared_ptr<Resources::BackgroundLoad> Resources::StartBackgroundLoad(const Key& key,
                                                                          std::shared_ptr<const AnyLoader> load) {
    auto background = std::make_shared<BackgroundLoad>(BackgroundLoad{.key = key, .load = std::move(load)});
    m_inFlight.emplace(key, background);
    {
        const std::scoped_lock lock(m_mutex);
        m_backlog.push_back(background);
    }
    if (!m_worker.joinable())
        m_worker = std::jthread([this](std::stop_token stop) { RunWorker(std::move(stop)); });
    m_changed.notify_all();
    return background;
}

Resource Resources::TakeOutcome(std::shared_ptr<BackgroundLoad> background) {
    BackgroundLoad& load = *background;
    if (load.outcome)
        return *load.outcome;
    std::unique_lock lock(m_mutex);
    if (load.state == BackgroundLoad::State::Waiting) {
        // Waiting for the worker to reach it would cost the main thread more than the load itself.
        load.state = BackgroundLoad::State::Running;
        lock.unlock();
        Result<Resource> result = (*load.load)(load.key.second);
        lock.lock();
        load.result.emplace(std::move(result));
        load.state = BackgroundLoad::State::Done;
    }
    m_changed.wait(lock, [&load] { return load.state == BackgroundLoad::State::Done; });
    const Result<Resource> result = std::move(*load.result);
    lock.unlock();
    load.outcome = Enter(load.key, result);
    m_inFlight.erase(load.key);
    return *load.outcome;
}

bool Resources::IsDone(const BackgroundLoad& load) {
    if (load.outcome)
        return true;
    const std::scoped_lock lock(m_mutex);
    return load.state == BackgroundLoad::State::Done;
}

void Resources::FinishRequests() {
    // The count is taken first, so that a request made by a subscriber waits for the next frame.
    for (std::size_t count = std::min(m_requests.size(), k_requestsPerFrame); count > 0; --count) {
        // A load that the worker has not finished holds back the requests behind it, which keeps them in order.
        if (const auto& background = m_requests.front().background; background && !IsDone(*background))
            return;
        const std::function<void()> finish = std::move(m_requests.front().finish);
        m_requests.pop_front();
        finish();
    }
}

void Resources::RunWorker(std::stop_token stop) {
    // On a single core the worker would take half of each frame from the main thread, whose frames matter more than
    // how soon a sound arrives. On Linux a thread has a priority of its own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), k_workerNiceness);
    std::unique_lock lock(m_mutex);
    // The wait gives true for a backlog even once a stop is asked for, and what is left of it is never finished.
    while (m_changed.wait(lock, stop, [this] { return !m_backlog.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<BackgroundLoad> load = std::move(m_backlog.front());
        m_backlog.pop_front();
        // The main thread may have taken the load over.
        if (load->state != BackgroundLoad::State::Waiting)
            continue;
        load->state = BackgroundLoad::State::Running;
        lock.unlock();
        Result<Resource> result = (*load->load)(load->key.second);
        lock.lock();
        load->result.emplace(std::move(result));
        load->state = BackgroundLoad::State::Done;
        m_changed.notify_all();
    }
}

} // namespace engine
