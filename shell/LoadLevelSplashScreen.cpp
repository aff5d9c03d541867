/*
 * Builds the loading canvas, adds up the progress of a sequence's parts and decides when the
 * canvas may go. A sequence starts with BeginLoadSequence, takes reports through
 * SetProgressDisplay and ends when MarkLoadComplete has been called for every part. Hiding can be
 * put off, in which case FrameStep tries again each frame. FrameStep also looks for the engine's
 * failure, and once a failure text is set, HideCanvas no longer hides anything.
 */
#include "shell/LoadLevelSplashScreen.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"

#include <algorithm>

namespace kestrovan {
namespace {

constexpr int k_canvasSortOrder = 1000;
constexpr engine::Vector2 k_referenceResolution{1920, 1080};
constexpr engine::Vector2 k_barSize{800, 24};
constexpr engine::Vector2 k_textSize{800, 48};
constexpr float k_textOffset = -48;
constexpr engine::Vector2 k_failureSize{1400, 400};
/// The words of the installer's own message, so that every fault of the installation reads alike.
constexpr std::string_view k_installationError =
    "There is an installation error with this application, Please re-install!";

} // namespace

void LoadLevelSplashScreen::Build(engine::Scene& scene) {
    using namespace engine;
    SceneObject& object = scene.CreateObject("LoadLevelSplashScreen");
    auto& screen = object.AddComponent<LoadLevelSplashScreen>();

    SceneObject& canvas = object.CreateChild("Loading Canvas");
    canvas.AddComponent<Canvas>(
        CanvasSettings{.sortOrder = k_canvasSortOrder, .referenceResolution = k_referenceResolution});
    SceneObject& background = canvas.CreateChild("Background");
    RectTransform::Of(background).Stretch();
    background.AddComponent<Image>(Color{0.05f, 0.06f, 0.08f, 1});

    SceneObject& frame = canvas.CreateChild("Progress Frame");
    RectTransform::Of(frame).Place(anchor::k_center, {0, 0}, k_barSize);
    frame.AddComponent<Image>(Color{0.2f, 0.22f, 0.26f, 1});
    SceneObject& bar = frame.CreateChild("Progress Bar");
    RectTransform::Of(bar).Stretch();
    auto& fill = bar.AddComponent<Image>(Color{0.85f, 0.7f, 0.3f, 1});
    fill.SetFillAmount(0);

    SceneObject& text = canvas.CreateChild("Progress Text");
    RectTransform::Of(text).Place(anchor::k_center, {0, k_textOffset}, k_textSize);
    auto& label = text.AddComponent<PlainLabel>("0%", LabelStyle{.alignment = TextAlignment::Centered()});

    SceneObject& failure = canvas.CreateChild("Failure Text");
    RectTransform::Of(failure).Place(anchor::k_center, {0, 0}, k_failureSize);
    auto& failureLabel = failure.AddComponent<PlainLabel>("", LabelStyle{.alignment = TextAlignment::Centered()});
    // The failure label shares the centre with the progress bar, so it stays inactive until
    // ShowFailure has hidden the bar.
    failure.SetActive(false);

    // Only the canvas is switched off. The component sits on its parent object, which stays
    // active, so FrameStep can still notice a failure before any sequence has begun.
    canvas.SetActive(false);
    screen.m_loadingCanvas = canvas;
    screen.m_progressFrame = frame;
    screen.m_progressBar = fill;
    screen.m_progressLabel = label;
    screen.m_failureLabel = failureLabel;
}

LoadLevelSplashScreen* LoadLevelSplashScreen::instance(engine::Engine& engine) {
    return engine.GetInstances().Find<LoadLevelSplashScreen>();
}

void LoadLevelSplashScreen::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    // A second loading screen cannot register, so it destroys its own object and the first one
    // stays the instance.
    if (!instances.Register<LoadLevelSplashScreen>(*this)) {
        GetObject().Destroy();
        return;
    }
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
}

void LoadLevelSplashScreen::BeginLoadSequence(std::int32_t partCount) {
    // A count of 0 or less becomes 1, so the division by the number of parts is always defined.
    // Assigning fresh parts also drops the progress and the callbacks of the sequence before, so
    // callbacks must be set after this call.
    m_parts.assign(static_cast<std::size_t>(std::max(partCount, 1)), Part{});
    m_bLoadSequenceComplete = false;
    m_bCanvasWaitsForPicture = false;
    if (m_loadingCanvas)
        m_loadingCanvas->SetActive(true);
    ShowProgress();
}

void LoadLevelSplashScreen::SetPartCompleteCallback(std::int32_t part, std::function<void()> callback) {
    if (part >= 0 && static_cast<std::size_t>(part) < m_parts.size())
        m_parts[static_cast<std::size_t>(part)].onComplete = std::move(callback);
}

bool LoadLevelSplashScreen::SetProgressDisplay(float loadAmount, std::int32_t part) {
    if (m_bLoadSequenceComplete || part < 0 || static_cast<std::size_t>(part) >= m_parts.size())
        return false;
    // Each part stores its share of the whole: with four parts, a report of 0.5 is kept as 0.125,
    // and four finished parts add up to 1.
    m_parts[static_cast<std::size_t>(part)].progress = loadAmount / static_cast<float>(m_parts.size());
    // Completion depends on the parts' flags and not on their progress. A part reported at 1 but
    // never marked complete keeps the sequence open.
    if (std::ranges::all_of(m_parts, &Part::bComplete)) {
        HideCanvas();
        m_bLoadSequenceComplete = true;
    } else {
        ShowProgress();
    }
    return true;
}

bool LoadLevelSplashScreen::MarkLoadComplete(std::int32_t part) {
    if (m_bLoadSequenceComplete || part < 0 || static_cast<std::size_t>(part) >= m_parts.size() ||
        m_parts[static_cast<std::size_t>(part)].bComplete)
        return false;
    Part& completed = m_parts[static_cast<std::size_t>(part)];
    // The flag is set before the callback runs, so a callback that marks the same part again gets
    // false and does not run twice.
    completed.bComplete = true;
    if (const std::function<void()> callback = std::exchange(completed.onComplete, nullptr))
        callback();
    // This follows the callback, so the last part's callback still runs while the sequence counts
    // as unfinished. The call fills the part's share and, when no other part is open, ends the
    // sequence.
    SetProgressDisplay(1, part);
    return true;
}

void LoadLevelSplashScreen::FrameStep() {
    // The failure text doubles as the mark that the failure has been shown, so the canvas is
    // changed over only once.
    if (const std::optional<std::string>& failure = GetEngine().GetFailure(); failure && m_failureText.empty())
        ShowFailure(*failure);
    if (m_bCanvasWaitsForPicture)
        HideCanvas();
}

void LoadLevelSplashScreen::HideCanvas() {
    if (!m_failureText.empty())
        return;
    const engine::Backend* backend = GetEngine().GetServices().Find<engine::Backend>();
    // Without a backend there is no picture to wait for and the canvas goes at once. Otherwise the
    // flag makes FrameStep call this again until the picture is whole.
    m_bCanvasWaitsForPicture = backend && !backend->IsPictureWhole();
    if (!m_bCanvasWaitsForPicture && m_loadingCanvas)
        m_loadingCanvas->SetActive(false);
}

float LoadLevelSplashScreen::GetProgress() const {
    float sum = 0;
    for (const Part& part : m_parts)
        sum += part.progress;
    return sum;
}

void LoadLevelSplashScreen::ShowFailure(std::string_view reason) {
    // The text must not be empty from here on, because HideCanvas and FrameStep both test it; the
    // fixed first sentence ensures that even for an empty reason.
    m_failureText = fmt::format("{}\n\n{}", k_installationError, reason);
    m_bCanvasWaitsForPicture = false;
    if (m_progressFrame)
        m_progressFrame->SetActive(false);
    if (m_progressLabel)
        m_progressLabel->GetObject().SetActive(false);
    if (m_failureLabel) {
        m_failureLabel->SetText(m_failureText);
        m_failureLabel->GetObject().SetActive(true);
    }
    if (m_loadingCanvas)
        m_loadingCanvas->SetActive(true);
}

void LoadLevelSplashScreen::ShowProgress() {
    const float progress = GetProgress();
    // The cast cuts off the fraction: one of three parts done gives 0.333 and shows "33%".
    m_progressText = fmt::format("{}%", static_cast<int>(progress * 100));
    if (m_progressBar)
        m_progressBar->SetFillAmount(std::clamp(progress, 0.f, 1.f));
    if (m_progressLabel)
        m_progressLabel->SetText(m_progressText);
}

} // namespace kestrovan
