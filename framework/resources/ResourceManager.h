#pragma once

#include "engine/core/Component.h"
#include "framework/resources/ResourceEntry.h"

#include <map>
#include <vector>

namespace engine {
class Scene;
}

namespace kestrovan {

/// A cache of packaged resources by path, on the object "/ResourceManager - Startup", which lives for the whole run.
///
/// It loads through the engine's Resources service and hands every user of a path the same entry.
class ResourceManager final : public engine::Component {
public:
    static constexpr std::string_view k_objectPath = "/ResourceManager - Startup";

    /// Adds the cache to the start-up scene.
    static void Build(engine::Scene& scene);
    /// The cache of the running application, or null when there is none.
    static ResourceManager* Find(engine::Engine& engine);

    /// An entry that is still loading comes back as it is; test HasLoadCompleted. Null when nothing of kind T is at
    /// the path.
    template <class T>
    std::shared_ptr<ResourceEntry> LoadResource(std::string_view path) {
        if (const auto cached = FindEntry(path);
            cached && (!cached->HasLoadCompleted() || cached->template GetResource<T>()))
            return cached;
        return StoreLoaded(path, GetResources().Load<T>(path));
    }

    /// A cached entry comes back whatever its kind and state; a failed load stays cached as a loaded entry without an
    /// object.
    template <class T>
    std::shared_ptr<ResourceEntry> LoadResourceAsync(std::string_view path) {
        if (auto cached = FindEntry(path))
            return cached;
        return StoreLoading(path, GetResources().LoadAsync<T>(path));
    }

    /// Drops one reference of an entry that is still the cached one for its path, and unloads it at 0 or below.
    void ReleaseResourceEntry(const ResourceEntry& entry);
    /// No asynchronous load is pending.
    bool HasLoadCompleted() const { return m_LoadingResources.empty(); }

    // Dumps for debugging.
    void ValidateLoadedResources();
    void Verbose();

private:
    void OnCreate() override;

    engine::Resources& GetResources() const;
    std::shared_ptr<ResourceEntry> FindEntry(std::string_view path) const;
    std::shared_ptr<ResourceEntry> StoreLoaded(std::string_view path, engine::Resource object);
    std::shared_ptr<ResourceEntry> StoreLoading(std::string_view path,
                                                std::shared_ptr<engine::ResourceRequest> request);
    void OnResourceEntryLoadComplete(const ResourceEntry& entry);

    std::map<std::string, std::shared_ptr<ResourceEntry>, std::less<>> m_DictionaryResources;
    std::vector<std::shared_ptr<ResourceEntry>> m_LoadingResources;
};

} // namespace kestrovan
