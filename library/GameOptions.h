#pragma once

#include "engine/core/HandleTarget.h"
#include "library/records/GameOption.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace kestrovan {

class KestrovanLib;
class TutorialDriver;

/// The client's copy of the list of choices open to the deciding player, as a service of the engine. It answers the
/// board's questions about the list and sends a choice back by its position.
class GameOptions : public engine::HandleTarget {
public:
    GameOptions(engine::Engine& engine, KestrovanLib& library) : m_engine(engine), m_library(library) {}

    /// Becomes the library's listener, with an empty list. Every game's set-up calls it.
    void Initialize();

    /// Empties the list without telling the library.
    void Reset();
    void ResendGameOptionsList();

    /// True once after the list has changed.
    bool Update();

    /// The view ends with the next choice or the next list.
    std::span<const GameOption> GetOptions() const { return m_GameOption; }
    std::int32_t GetOptionCount() const { return static_cast<std::int32_t>(m_GameOption.size()); }
    /// Absent when the library sent no prompt with the list.
    const std::optional<std::string>& GetPrompt() const { return m_OptionPrompt; }

    // Each chooses the first option that matches, hidden or not, and returns whether there was one. While a tutorial
    // runs, hidden options are never chosen. A choice empties the list until the library sends the next one.
    bool SelectOption(std::int32_t optionIndex);
    bool SelectOptionWithData(std::int32_t optionIndex, std::uint32_t selectionData);
    bool SelectOptionByInstanceID(std::uint16_t instanceID);
    bool SelectOptionByHint(SelectionHint hint);
    bool SelectOptionByInstanceIDAndHint(std::uint16_t instanceID, SelectionHint hint);
    bool SelectOptionByHintWithData(SelectionHint hint, std::uint32_t selectionData);
    bool SelectOptionByHintAndInstanceIDList(SelectionHint hint, std::span<const std::uint16_t> instanceIDs);

    // Hidden options do not count for these questions unless that is asked for. Lists keep their order and repeats.
    bool IsSelectableHint(SelectionHint hint) const;
    bool IsSelectableInstanceID(std::uint16_t instanceID) const;
    bool IsSelectableInstanceIDWithHint(std::uint16_t instanceID, SelectionHint hint) const;
    std::vector<SelectionHint> GetSelectionHints(std::uint16_t instanceID) const;
    std::vector<std::uint16_t> GetSelectionIDsForHint(SelectionHint hint, bool bAllowHidden) const;

    // A tutorial hides every option but the one it expects.
    void UnhideAllOptions();
    void HideAllOptions();
    void HideAllOtherOptions(SelectionHint hint, std::uint16_t instanceID);
    void HideAllOtherOptions(SelectionHint hint, std::span<const std::uint16_t> instanceIDs);

private:
    struct Filter;

    /// The tutorial driver while a tutorial runs, else null.
    TutorialDriver* FindRunningTutorial() const;
    void OnGameOptionsEndList(std::optional<std::string_view> prompt, std::span<const GameOption> options);
    bool Select(std::int32_t position, std::optional<std::uint32_t> data);
    std::int32_t FindPosition(const Filter& filter) const;
    bool IsSelectable(const Filter& filter) const;
    void ShowOnly(const Filter& filter);

    engine::Engine& m_engine;
    KestrovanLib& m_library;
    std::vector<GameOption> m_GameOption;
    std::optional<std::string> m_OptionPrompt;
    bool m_bNewGameOptions = false;
};

} // namespace kestrovan
