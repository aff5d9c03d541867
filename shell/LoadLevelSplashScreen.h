#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class PlainLabel;
class Scene;
} // namespace engine

namespace kestrovan {

/// The loading screen. One lives for the whole run. A load sequence has parts, each reported from 0 to 1 by whoever
/// loads it; the loading canvas shows their sum until every part is complete, and then until the picture under it is
/// whole: a map shown for the first time comes over a few frames.
///
/// When the start fails (the engine's failure is set), the canvas shows the reason in place of the bar, and stays,
/// since nothing will load after it.
///
/// The library is shut down by `LibraryLifetime`, after the last scene has gone, so the loading screen does not.
class LoadLevelSplashScreen final : public engine::Component {
public:
    /// Adds the loading screen to a scene. The client's first scene has it, so that it is the window's first picture.
    static void Build(engine::Scene& scene);

    /// The registered loading screen, or null. Every caller asks for the single instance by this name.
    static LoadLevelSplashScreen* instance(engine::Engine& engine);

    /// Begins a sequence of `partCount` parts, at least one, and shows the loading canvas.
    void BeginLoadSequence(std::int32_t partCount);
    /// Called once, when the part is marked complete.
    void SetPartCompleteCallback(std::int32_t part, std::function<void()> callback);

    /// False once the sequence is complete, and for a part outside it.
    bool SetProgressDisplay(float loadAmount, std::int32_t part);
    /// False when the sequence or the part is already complete.
    bool MarkLoadComplete(std::int32_t part);

    float GetProgress() const;
    /// The text under the bar, such as "45%".
    const std::string& GetProgressText() const { return m_progressText; }
    /// What the canvas says about a failed start; empty while the start has not failed.
    const std::string& GetFailureText() const { return m_failureText; }

    /// The sequence has finished and the loading canvas is hidden. True while no sequence has begun.
    bool m_bLoadSequenceComplete = true;

    // Scene data.
    engine::Handle<engine::SceneObject> m_loadingCanvas;
    engine::Handle<engine::SceneObject> m_progressFrame;
    engine::Handle<engine::Image> m_progressBar;
    engine::Handle<engine::PlainLabel> m_progressLabel;
    engine::Handle<engine::PlainLabel> m_failureLabel;

private:
    struct Part {
        float progress = 0;
        bool bComplete = false;
        std::function<void()> onComplete;
    };

    void OnCreate() override;
    void FrameStep() override;
    void ShowProgress();
    void ShowFailure(std::string_view reason);
    /// Hides the loading canvas now when the last frame's picture is whole, and otherwise in the first frame after
    /// one that is.
    void HideCanvas();

    std::vector<Part> m_parts;
    std::string m_progressText;
    std::string m_failureText;
    bool m_bCanvasWaitsForPicture = false;
};

} // namespace kestrovan
