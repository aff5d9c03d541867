#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace kestrovan {

class KestrovanCountry;
class KestrovanTokenManager;

/// What an overlay remembers of one target row.
struct OperationsAttemptEntry {
    engine::Handle<KestrovanCountry> m_SourceCountry, m_TargetCountry;
    /// The display copy of the row's cell, plot or card.
    engine::Handle<engine::SceneObject> m_CellToken;
    std::int32_t m_TargetRollValue = 0;
    engine::Handle<engine::SceneObject> m_TargetRollToken;
    /// The die copy of the row. The US overlay rolls into its result rows instead, and leaves it empty.
    engine::Handle<engine::SceneObject> m_ResultDieToken;
    /// The Jihadist overlay's: the row showed an untested country, and the result step shows its governance.
    bool m_bGetGoveranceAfterRoll = false;
};

/// What the rows reach of the overlay that holds them, for one call. It is handed over with each call and never
/// kept, so that the rows of a cloned overlay never reach the original.
struct OperationsRowsContext {
    engine::Engine& engine;
    KestrovanTokenManager* tokens;
    /// Index = die value; entry 0 and any empty entry have no template.
    const std::vector<engine::ObjectTemplate>& dice;
    /// The one text that differs by side: what a row names where it has no country. The US overlay names the troop
    /// track there during a Deploy; it is empty everywhere else.
    std::string emptyCountryText;
};

/// The target rows of an overlay's panels and the attempt entry of each row: what both operations overlays show
/// alike in a row, its countries, its cell and its die. `Row` is the overlay's own row record, with the parts that only
/// its side shows, which the overlay adds after the call. Each operation stops at an index outside the entries or the
/// rows of the panel in use. Built for the rows of the two overlays (OperationsRows.cpp).
template <class Row>
class OperationsRows {
public:
    /// One entry for each row of the longest panel.
    void Allocate(std::size_t count) { m_OperationsAttempts.assign(count, {}); }
    /// The rows of the panel in use, or none.
    void SetActive(std::vector<Row>* rows) { m_ActiveTargetDisplays = rows; }
    std::vector<Row>* GetActive() const { return m_ActiveTargetDisplays; }
    const std::vector<OperationsAttemptEntry>& GetOperationsAttempts() const { return m_OperationsAttempts; }

    /// The row and the entry, where the index has them.
    Row* GetRow(std::int32_t index) const;
    OperationsAttemptEntry* GetEntry(std::int32_t index);

    /// Remembers the target and its roll value; the row names it and shows its roll with the recruit label, or,
    /// without a country, names the side's empty text and hides the roll. The row, for the side to add the roll's
    /// token, or null where the index has none.
    Row* SetTargetCountry(const OperationsRowsContext& context, std::int32_t index, KestrovanCountry* country,
                          std::int32_t rollValue);
    void SetSourceCountry(const OperationsRowsContext& context, std::int32_t index, KestrovanCountry* country);
    /// The row's cell becomes a display copy of the board's token, or a new cell for the id 0, face-down as asked and,
    /// where the backlash mark is given, with it. A cell that cannot be made hides the row's cell.
    void SetCell(const OperationsRowsContext& context, std::int32_t index, std::int32_t instanceID, bool bFacedown,
                 std::optional<bool> bBacklashVisible = {});
    /// Destroys the entry's cell, and hides the row's.
    void RemoveCell(const OperationsRowsContext& context, std::int32_t index);
    /// Rolls the die into the row in place of the one it showed: a copy of its template, or, for a die without one,
    /// none and the row's die hidden. The copy, for the side to sound the roll, or null.
    engine::SceneObject* SetResultDie(const OperationsRowsContext& context, std::int32_t index, std::int32_t die);
    /// Shows the first `count` rows of the panel in use, each with what its entry holds, and hides the rest.
    void SetTargetDisplayCount(const OperationsRowsContext& context, std::int32_t count);
    /// Every entry, or every entry after the first, forgets its countries and roll value and loses its tokens.
    void ClearOperationsAttempts(KestrovanTokenManager* tokens, bool bSkipZero = false);

private:
    /// The entry, its cell destroyed, or null where the index has none.
    OperationsAttemptEntry* DestroyCell(KestrovanTokenManager* tokens, std::int32_t index);

    std::vector<OperationsAttemptEntry> m_OperationsAttempts;
    std::vector<Row>* m_ActiveTargetDisplays = nullptr;
};

} // namespace kestrovan
