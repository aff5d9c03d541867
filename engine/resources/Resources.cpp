#include "engine/resources/Resources.h"

#include "engine/core/Engine.h"

namespace engine {

Resources::Resources(Engine& engine, std::filesystem::path assetsFolder)
    : m_log(engine.GetLog()), m_assets(std::move(assetsFolder)) {
    engine.GetPhase(FramePhase::Begin).Add([this] { FinishRequests(); });
}

std::shared_ptr<FetchRequest> Resources::Fetch(std::string address) {
    auto request = std::make_shared<FetchRequest>();
    m_requests.push_back([this, request, from = std::move(address)] { request->Complete(m_assets.ReadAddress(from)); });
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
    const auto& [kind, path] = key;
    const auto loader = m_loaders.find(kind);
    if (loader == m_loaders.end() || !PackagedAssets::IsValidPath(spelled.second))
        return {};

    const Result<Resource> resource = loader->second(path);
    if (!resource) {
        m_log.Error("The resource \"{}\" cannot be loaded: {}", path, resource.GetError().message);
        return {};
    }
    if (*resource)
        m_loaded.emplace(key, *resource);
    return *resource;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(Key key) {
    auto request = std::make_shared<ResourceRequest>();
    m_requests.push_back([this, request, wanted = std::move(key)] { request->Complete(Load(wanted)); });
    return request;
}

void Resources::FinishRequests() {
    // The count is taken first, so that a request made by a subscriber waits for the next frame.
    for (std::size_t count = std::min(m_requests.size(), k_requestsPerFrame); count > 0; --count) {
        const std::function<void()> finish = std::move(m_requests.front());
        m_requests.pop_front();
        finish();
    }
}

} // namespace engine
