#pragma once

#include "engine/resources/PackagedAssets.h"
#include "engine/resources/Request.h"
#include "engine/resources/Resource.h"

#include <deque>
#include <map>

namespace engine {

class Engine;
class Log;

/// Its outcome is empty when the load has failed.
using ResourceRequest = Request<Resource>;
using FetchRequest = Request<Result<Bytes>>;

/// The service that loads resources by kind and path, such as the AudioClip "Music/Title", and keeps one copy of each.
class Resources {
public:
    /// Gives null when there is nothing at the path, and an error when what is there cannot be read.
    template <class T>
    using Loader = std::function<Result<std::shared_ptr<const T>>(const std::string& path)>;

    /// So many requests are finished before each frame, which keeps the frames coming while a long list loads.
    static constexpr std::size_t k_requestsPerFrame = 8;

    Resources(Engine& engine, std::filesystem::path assetsFolder);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const PackagedAssets& GetAssets() const { return m_assets; }

    template <class T>
    void SetLoader(Loader<T> loader) {
        m_loaders[GetTypeId<T>()] = [load = std::move(loader)](const std::string& path) -> Result<Resource> {
            const auto loaded = load(path);
            return loaded ? Result<Resource>(*loaded) : loaded.GetError();
        };
    }

    /// Null when there is no resource of this kind at the path, or when it cannot be read, which is logged.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return Load({GetTypeId<T>(), std::string(path)}).template As<T>();
    }

    /// The load is finished, and its subscribers are called, even if the caller drops the request.
    template <class T>
    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync({GetTypeId<T>(), std::string(path)});
    }

    /// Reads the packaged file at an address; see PackagedAssets::GetLocation.
    std::shared_ptr<FetchRequest> Fetch(std::string address);

    /// Forgets the resource. Its memory goes when the last of those who still use it lets go.
    void Unload(const Resource& resource);
    /// Unloads every resource that nobody else holds.
    void UnloadUnused();

private:
    using Key = std::pair<TypeId, std::string>;

    static Key Normalize(Key key);
    Resource Load(const Key& spelled);
    std::shared_ptr<ResourceRequest> LoadAsync(Key key);
    void FinishRequests();

    Log& m_log;
    PackagedAssets m_assets;
    std::map<TypeId, std::function<Result<Resource>(const std::string&)>> m_loaders;
    std::map<Key, Resource> m_loaded;
    std::deque<std::function<void()>> m_requests;
};

} // namespace engine
