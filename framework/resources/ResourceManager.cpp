/*
 * Keeps one entry for each resource path and shares it among the users of that path. A synchronous
 * load is stored already completed; an asynchronous one is stored at once and also listed as
 * loading until its request reports back. Users hand references back through ReleaseResourceEntry,
 * and the last one takes the entry out of the map and unloads its object. Counts start at 0 and
 * the cache never raises them.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/core/Engine.h"

namespace kestrovan {

void ResourceManager::Build(engine::Scene& scene) {
    scene.CreateObject(std::string(k_objectPath.substr(1))).AddComponent<ResourceManager>();
}

ResourceManager* ResourceManager::Find(engine::Engine& engine) {
    engine::SceneObject* object = engine.GetScenes().Find(k_objectPath);
    return object ? object->GetComponent<ResourceManager>() : nullptr;
}

void ResourceManager::ReleaseResourceEntry(const ResourceEntry& entry) {
    const auto cached = m_DictionaryResources.find(entry.GetResourceName());
    // StoreLoaded can put a new entry under the same path; a late release of the old one must not
    // lower the new one's count.
    if (cached == m_DictionaryResources.end() || cached->second.get() != &entry)
        return;
    // The map's share keeps the entry alive until it has been unloaded.
    const std::shared_ptr<ResourceEntry> released = cached->second;
    released->DecrementCount();
    // With two users the count goes from 2 to 1 and the entry stays; the next release reaches 0
    // and unloads.
    if (released->GetCount() > 0)
        return;
    m_DictionaryResources.erase(cached);
    // An entry that failed or is still loading has no object to unload.
    if (released->GetResourceObject())
        GetResources().Unload(released->GetResourceObject());
}

void ResourceManager::ValidateLoadedResources() {
    engine::Log& log = GetEngine().GetLog();
    log.Info("Start ResourceManager Validation");
    for (const auto& [path, entry] : m_DictionaryResources) {
        if (!entry->GetResourceObject())
            log.Error("Validate failed! Asset {} is null!", path);
    }
    log.Info("End ResourceManager Validation");
}

void ResourceManager::Verbose() {
    engine::Log& log = GetEngine().GetLog();
    log.Info("Start ResourceManager Verbose");
    for (const auto& [path, entry] : m_DictionaryResources)
        log.Info("Asset {} has {} active instances", path, entry->GetCount());
    log.Info("End ResourceManager Verbose");
}

void ResourceManager::OnCreate() {
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
}

engine::Resources& ResourceManager::GetResources() const {
    return GetEngine().GetServices().Get<engine::Resources>();
}

std::shared_ptr<ResourceEntry> ResourceManager::FindEntry(std::string_view path) const {
    const auto cached = m_DictionaryResources.find(path);
    return cached != m_DictionaryResources.end() ? cached->second : nullptr;
}

std::shared_ptr<ResourceEntry> ResourceManager::StoreLoaded(std::string_view path, engine::Resource object) {
    if (!object) {
        GetEngine().GetLog().Error("Unable to load resource at path: {}", path);
        return nullptr;
    }
    auto entry = std::make_shared<ResourceEntry>(*this, std::string(path));
    entry->SetLoaded(std::move(object));
    // Replaces a completed entry that did not hold the kind asked for; its users keep the old one
    // through their own shares.
    m_DictionaryResources.insert_or_assign(std::string(path), entry);
    return entry;
}

std::shared_ptr<ResourceEntry> ResourceManager::StoreLoading(std::string_view path,
                                                             std::shared_ptr<engine::ResourceRequest> request) {
    auto entry = std::make_shared<ResourceEntry>(*this, std::string(path));
    entry->m_ResourceRequest = request;
    // The cache's own callback comes first, so that the entry is no longer pending when its users hear of it.
    entry->m_OnLoadCompletedCallback.Add(*this,
                                         [this](const ResourceEntry& loaded) { OnResourceEntryLoadComplete(loaded); });
    // The entry owns the request, so a strong share here would make a cycle that keeps both alive.
    request->GetCompleted().Add([weak = std::weak_ptr(entry), from = request.get()](const engine::Resource&) {
        // The locked share keeps the entry alive through its callbacks, the first of which drops
        // the loading list's share.
        if (const auto loading = weak.lock())
            loading->HandleResourceRequestCompleted(*from);
    });
    m_DictionaryResources.insert_or_assign(std::string(path), entry);
    m_LoadingResources.push_back(entry);
    return entry;
}

void ResourceManager::OnResourceEntryLoadComplete(const ResourceEntry& entry) {
    std::erase_if(m_LoadingResources, [&](const auto& loading) { return loading.get() == &entry; });
}

} // namespace kestrovan
