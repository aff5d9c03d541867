#pragma once

#include "engine/core/CallbackList.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestrovan {

class ResourceManager;

/// One cached resource, shared by all its users. The users count themselves by hand: IncrementCount after taking the
/// entry, ReleaseResourceEntry when done. The cache unloads the resource when the count drops to 0.
class ResourceEntry {
public:
    using ResourceLoadCallback = std::function<void(ResourceEntry&)>;

    ResourceEntry(ResourceManager& cache, std::string path);

    /// Null while loading, when the load has failed, or when the object is of another kind.
    template <class T>
    std::shared_ptr<const T> GetResource() const {
        return m_ResourceObject.As<T>();
    }
    const engine::Resource& GetResourceObject() const { return m_ResourceObject; }
    const std::string& GetResourceName() const { return m_ResourceName; }
    /// True once the object is there, or the load has ended without one.
    bool HasLoadCompleted() const { return m_bLoadCompleted; }
    std::int32_t GetCount() const { return m_ReferenceCount; }

    void IncrementCount() { ++m_ReferenceCount; }
    /// Releases nothing, even at 0.
    void DecrementCount() { --m_ReferenceCount; }
    /// Hands one reference back to the cache, when the cache is still there.
    void ReleaseResourceEntry();

    /// Called once, when an asynchronous load completes. Test HasLoadCompleted first: an entry that has already loaded
    /// never calls it.
    void AddOnLoadCompletedCallback(ResourceLoadCallback callback) {
        m_OnLoadCompletedCallback.Add(std::move(callback));
    }

private:
    friend class ResourceManager;

    /// A loaded entry, as a synchronous load makes it.
    void SetLoaded(engine::Resource object);
    void HandleResourceRequestCompleted(const engine::ResourceRequest& request);

    engine::Handle<ResourceManager> m_ResourceManager;
    std::string m_ResourceName;
    bool m_bLoadCompleted = false;
    std::shared_ptr<engine::ResourceRequest> m_ResourceRequest;
    engine::Resource m_ResourceObject;
    std::int32_t m_ReferenceCount = 0;
    engine::CallbackList<ResourceEntry&> m_OnLoadCompletedCallback;
};

} // namespace kestrovan
