#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/resources/PackagedAssets.h"

#include <memory>
#include <mutex>
#include <set>

namespace engine {

class Log;

/// Loads the AudioClip at a path from its ".ogg" or ".wav" file. A sound without a file is a second of silence.
///
/// It may run on any thread, and on two at once.
class AudioClipLoader {
public:
    AudioClipLoader(const PackagedAssets& assets, Log& log) : m_assets(assets), m_log(log) {}

    Result<std::shared_ptr<const AudioClip>> operator()(const std::string& path);

private:
    Result<AudioClip> Read(const std::string& path);

    const PackagedAssets& m_assets;
    Log& m_log;
    struct Reported {
        std::mutex mutex;
        std::set<std::string> paths;
    };

    /// Playlists load their tracks again and again, and one warning for each is enough. The copies of the loader that
    /// a std::function makes share it.
    std::shared_ptr<Reported> m_reported = std::make_shared<Reported>();
};

} // namespace engine
