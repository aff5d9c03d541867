#pragma once

#include "tutorials/runner/TutorialPanelLayout.h"
#include "tutorials/runner/TutorialStep.h"

#include <array>
#include <cstdint>
#include <span>

namespace kestrovan {

class GameOptions;
class TutorialWorld;

/// Plays a tutorial's script step by step: it holds the index of the current step, passes over the steps that are data
/// for the library's start, and hides every option but the one that the current step expects. The controller's driver
/// makes one for each tutorial game and drops it once it is completed.
class Tutorial {
public:
    /// The script that the tutorial start chose. Empty until one is started, so that a runner started without one is
    /// completed at once and its game goes on as an ordinary one. It stays set across scene changes.
    static inline std::span<const TutorialStep> s_CurrentTutorialSteps;
    /// The number of the chosen tutorial; nothing reads it.
    static inline std::int32_t s_CurrentTutorialIndex = 0;
    static constexpr std::int32_t k_panelLayoutCount = 13;
    static const std::array<TutorialPanelLayout, k_panelLayoutCount> m_TutorialPanelLayouts;

    /// Takes the chosen script and stops on its first step that is not data.
    void Start();
    /// Goes to the next step that is not data. Nothing once completed.
    void Advance();
    /// Goes back one step, then forward over data: so a step after data cannot be backed up over. Nothing once
    /// completed.
    void Backup();

    bool IsCompleted() const { return m_CurrentStep >= static_cast<std::int64_t>(m_TutorialSteps.size()); }
    std::int32_t GetCurrentStepIndex() const { return m_CurrentStep; }
    /// None once completed.
    const TutorialStep* GetCurrentStep() const;
    /// None once completed, or when the current step's placement is none of the 13; the panel is then centred.
    const TutorialPanelLayout* GetTutorialPanelLayout() const;

    /// Sets the hidden flags of the current options: all shown once completed, all hidden but for a player's step.
    void UpdateGameOptions(GameOptions& options, const TutorialWorld& world) const;

    /// The script of this run, taken by `Start`.
    std::span<const TutorialStep> m_TutorialSteps;

private:
    /// Passes over data steps from the current one on.
    void SkipDataSteps();

    std::int32_t m_CurrentStep = 0;
};

} // namespace kestrovan
