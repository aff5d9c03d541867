/*
 * Finishes an asynchronous load for the users of one entry, and passes a user's release on to the
 * cache that counts it.
 */
#include "framework/resources/ResourceEntry.h"

#include "engine/core/Engine.h"
#include "framework/resources/ResourceManager.h"

namespace kestrovan {

ResourceEntry::ResourceEntry(ResourceManager& cache, std::string path)
    : m_ResourceManager(cache), m_ResourceName(std::move(path)) {}

void ResourceEntry::ReleaseResourceEntry() {
    if (ResourceManager* cache = m_ResourceManager.Get())
        cache->ReleaseResourceEntry(*this);
}

void ResourceEntry::SetLoaded(engine::Resource object) {
    m_ResourceObject = std::move(object);
    m_bLoadCompleted = true;
}

void ResourceEntry::HandleResourceRequestCompleted(const engine::ResourceRequest& request) {
    // Completing clears the request, so a second report, or one from another request, changes
    // nothing.
    if (m_ResourceRequest.get() != &request)
        return;
    if (!request.GetOutcome() && m_ResourceManager)
        m_ResourceManager->GetEngine().GetLog().Error("Unable to load resource at path: {}", m_ResourceName);
    // A failed load also completes, without an object, so that waiting users still hear of it.
    SetLoaded(request.GetOutcome());
    m_ResourceRequest.reset();
    m_OnLoadCompletedCallback.Invoke(*this);
    m_OnLoadCompletedCallback.Clear();
}

} // namespace kestrovan
