#include "engine/resources/AudioClipLoader.h"

#include "engine/audio/AudioDecoding.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// The silence has a length, so that code that starts the next sound when one ends does not do so in every frame.
AudioClip MakeSilence() {
    constexpr std::uint32_t k_sampleRate = 8000;
    return {.sampleRate = k_sampleRate, .data = std::vector<std::int16_t>(k_sampleRate)};
}

} // namespace

Result<std::shared_ptr<const AudioClip>> AudioClipLoader::operator()(const std::string& path) {
    Result<AudioClip> clip = Read(path);
    if (!clip)
        return clip.GetError();
    clip->name = std::filesystem::path(path).filename();
    return std::make_shared<const AudioClip>(std::move(*clip));
}

Result<AudioClip> AudioClipLoader::Read(const std::string& path) {
    if (const auto file = m_assets.Find(path, {".ogg", ".wav"})) {
        const Result<Bytes> content = ReadFile(*file);
        return content ? DecodeAudio(*content) : content.GetError();
    }
    const std::scoped_lock lock(m_reported->mutex);
    if (m_reported->paths.insert(path).second)
        m_log.Warning("The sound \"{}\" has no file, so it is silent.", path);
    return MakeSilence();
}

} // namespace engine
