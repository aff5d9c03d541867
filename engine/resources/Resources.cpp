#include "engine/resources/Resources.h"

#include "engine/core/Engine.h"

namespace engine {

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
        {.finish = [this, request, from = std::move(address)] { request->Complete(m_assets.ReadAddress(from)); },
         .frame = m_engine.GetClock().GetFrameCount()});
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
    if (auto background = FindOrStartBackgroundLoad(spelled, Normalize(spelled)))
        m_requests.push_back({.finish = [this, request, background] { request->Complete(TakeOutcome(background)); },
                              .background = std::move(background),
                              .frame = m_engine.GetClock().GetFrameCount()});
    else
        m_requests.push_back(
            {.finish = [this, request, wanted = std::move(spelled)] { request->Complete(Load(wanted)); },
             .frame = m_engine.GetClock().GetFrameCount()});
    return request;
}

std::shared_ptr<Resources::BackgroundLoad> Resources::FindOrStartBackgroundLoad(const Key& spelled, const Key& key) {
    if (const auto flying = m_inFlight.find(key); flying != m_inFlight.end())
        return flying->second;
    const auto loader = m_loaders.find(key.first);
    if (loader == m_loaders.end() || loader->second.threads != LoaderThreads::Any ||
        !PackagedAssets::IsValidPath(spelled.second) || m_loaded.contains(key))
        return nullptr;
    auto job = m_worker.Start([load = loader->second.load, path = key.second] { return (*load)(path); });
    auto background = std::make_shared<BackgroundLoad>(BackgroundLoad{.key = key, .job = std::move(job)});
    m_inFlight.emplace(key, background);
    return background;
}

Resource Resources::TakeOutcome(std::shared_ptr<BackgroundLoad> background) {
    if (!background->outcome) {
        background->outcome = Enter(background->key, m_worker.Take(*background->job));
        m_inFlight.erase(background->key);
    }
    return *background->outcome;
}

bool Resources::IsDone(const BackgroundLoad& load) {
    return load.outcome || m_worker.IsDone(*load.job);
}

void Resources::FinishRequests() {
    // The count is taken first, so that a request made by a subscriber waits for the next frame.
    for (std::size_t count = std::min(m_requests.size(), k_requestsPerFrame); count > 0; --count) {
        if (m_requests.front().frame == m_engine.GetClock().GetFrameCount())
            return;
        // A load that the worker has not finished holds back the requests behind it, which keeps them in order.
        if (const auto& background = m_requests.front().background;
            background && !m_bFinishesOnTime && !IsDone(*background))
            return;
        const std::function<void()> finish = std::move(m_requests.front().finish);
        m_requests.pop_front();
        finish();
    }
}

} // namespace engine
