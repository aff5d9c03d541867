/*
 * Keeps two parallel things in step: the attempt entries, which remember countries, roll values
 * and display objects, and the rows of the panel in use, which show them. The setters change the
 * entry first and then the row at the same index, if there is one. State set while no panel is
 * active therefore survives for the countries and roll values, and SetTargetDisplayCount writes it
 * into the rows later. Display objects are destroyed before their handles are replaced or emptied,
 * so that no old copy is left standing in a row.
 */
#include "decisions/operations/OperationsRows.h"

#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/operations/OperationsOverlayJihadist.h"
#include "decisions/operations/OperationsOverlayUS.h"
#include "decisions/operations/OverlayParts.h"
#include "engine/ui/widgets/RichLabel.h"
#include "library/events/PackedFields.h"

namespace kestrovan {
namespace {

constexpr std::int32_t k_cellType = 1;

using overlay_parts::SetText;

/// "REC n" for a roll value that carries a recruit number, else nothing. The label keeps to this one rule wherever it
/// is written, so that a later open step never shows a packed roll value.
std::string GetRecruitLabel(std::int32_t rollValue) {
    // The flag only marks the value as a recruit number; the number itself is in the low bits, so
    // low bits of 3 give "REC 3".
    return (rollValue & RollValue::k_recruitLabelFlag) != 0 ? "REC " + std::to_string(rollValue & RollValue::k_lowBits)
                                                            : "";
}

} // namespace

// Null also when no panel is active, so callers must test the row even for an index that has an
// entry.
template <class Row>
Row* OperationsRows<Row>::GetRow(std::int32_t index) const {
    return m_ActiveTargetDisplays ? overlay_parts::GetAt(*m_ActiveTargetDisplays, index) : nullptr;
}

template <class Row>
OperationsAttemptEntry* OperationsRows<Row>::GetEntry(std::int32_t index) {
    return overlay_parts::GetAt(m_OperationsAttempts, index);
}

template <class Row>
Row* OperationsRows<Row>::SetTargetCountry(const OperationsRowsContext& context, std::int32_t index,
                                           KestrovanCountry* country, std::int32_t rollValue) {
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return nullptr;
    // Stored before the row is looked up, so that the target is remembered even when no row can
    // show it.
    entry->m_TargetCountry = country;
    entry->m_TargetRollValue = rollValue;
    // The token belongs to the previous target. The handle stays empty after this call until the
    // caller puts a new token there.
    overlay_parts::DestroyToken(context.tokens, entry->m_TargetRollToken.Get());
    entry->m_TargetRollToken = nullptr;
    Row* row = GetRow(index);
    if (!row)
        return nullptr;
    SetText(row->m_TargetCountryName,
            country ? overlay_parts::GetCountryName(context.engine, country) : context.emptyCountryText);
    SetShown(row->m_TargetRoll, country != nullptr);
    SetText(row->m_TargetRollValue, country ? GetRecruitLabel(rollValue) : "");
    return row;
}

template <class Row>
void OperationsRows<Row>::SetSourceCountry(const OperationsRowsContext& context, std::int32_t index,
                                           KestrovanCountry* country) {
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return;
    entry->m_SourceCountry = country;
    if (Row* row = GetRow(index))
        SetText(row->m_SourceCountryName,
                country ? overlay_parts::GetCountryName(context.engine, country) : context.emptyCountryText);
}

// The old cell goes first, whatever follows. Without a row no new cell is made, because its
// locator is what the copy is placed on, and the entry is left without a cell.
template <class Row>
void OperationsRows<Row>::SetCell(const OperationsRowsContext& context, std::int32_t index, std::int32_t instanceID,
                                  bool bFacedown, std::optional<bool> bBacklashVisible) {
    OperationsAttemptEntry* entry = DestroyCell(context.tokens, index);
    Row* row = entry ? GetRow(index) : nullptr;
    if (!row)
        return;
    engine::SceneObject* cell = !context.tokens   ? nullptr
                                : instanceID != 0 ? context.tokens->CreateTemporaryTokenFromInstanceID(instanceID)
                                                  : context.tokens->CreateTokenByType(k_cellType, 0);
    // Stored before the null test, so that a failed creation leaves the entry empty as well as the
    // row's cell hidden.
    entry->m_CellToken = cell;
    if (!cell) {
        SetShown(row->m_DisplayCell, false);
        return;
    }
    if (auto* token = cell->GetComponent<KestrovanToken>()) {
        token->SetTokenFacedown(bFacedown);
        // An absent value leaves the token's backlash mark as it was created; a given false sets
        // it to hidden.
        if (bBacklashVisible)
            token->SetPlotBacklashVisible(*bBacklashVisible);
    }
    SetShown(row->m_DisplayCell, true);
    overlay_parts::Place(cell, row->m_LocatorCellToken.Get());
}

// The entry's cell is destroyed even when no panel is active; only the hiding needs a row.
template <class Row>
void OperationsRows<Row>::RemoveCell(const OperationsRowsContext& context, std::int32_t index) {
    if (!DestroyCell(context.tokens, index))
        return;
    if (Row* row = GetRow(index))
        SetShown(row->m_DisplayCell, false);
}

template <class Row>
OperationsAttemptEntry* OperationsRows<Row>::DestroyCell(KestrovanTokenManager* tokens, std::int32_t index) {
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return nullptr;
    overlay_parts::DestroyToken(tokens, entry->m_CellToken.Get());
    entry->m_CellToken = nullptr;
    return entry;
}

template <class Row>
engine::SceneObject* OperationsRows<Row>::SetResultDie(const OperationsRowsContext& context, std::int32_t index,
                                                       std::int32_t die) {
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return nullptr;
    // The die is a plain copy made by MakeDie, so it is destroyed directly and not through the
    // token manager, which this method never needs.
    if (entry->m_ResultDieToken)
        entry->m_ResultDieToken->Destroy();
    entry->m_ResultDieToken = nullptr;
    Row* row = GetRow(index);
    if (!row)
        return nullptr;
    // A die of 0 or less makes no copy, so passing 0 clears the row's die and hides its result.
    engine::SceneObject* copy =
        die >= 1 ? overlay_parts::MakeDie(context.engine, context.dice, die, row->m_LocatorDieRollToken.Get())
                 : nullptr;
    SetShown(row->m_RollResult, copy != nullptr);
    entry->m_ResultDieToken = copy;
    return copy;
}

// Rewrites each row of the panel, the hidden ones too, so that no text from an earlier use
// remains. With three rows, a count of 2 shows indexes 0 and 1; a count of 0 hides all three.
template <class Row>
void OperationsRows<Row>::SetTargetDisplayCount(const OperationsRowsContext& context, std::int32_t count) {
    if (!m_ActiveTargetDisplays)
        return;
    for (std::size_t index = 0; index < m_ActiveTargetDisplays->size(); ++index) {
        Row& row = (*m_ActiveTargetDisplays)[index];
        SetShown(row.m_TargetRoot, static_cast<std::int32_t>(index) < count);
        SetShown(row.m_RemoveButton, false);
        // A panel may have more rows than there are entries; such a row is written as one without
        // countries or a cell.
        const OperationsAttemptEntry* entry =
            index < m_OperationsAttempts.size() ? &m_OperationsAttempts[index] : nullptr;
        // The text for a missing country comes from GetCountryName here, not from
        // context.emptyCountryText, so a side that wants its own text must set it after this call.
        SetText(row.m_SourceCountryName,
                overlay_parts::GetCountryName(context.engine, entry ? entry->m_SourceCountry.Get() : nullptr));
        const KestrovanCountry* country = entry ? entry->m_TargetCountry.Get() : nullptr;
        SetText(row.m_TargetCountryName, overlay_parts::GetCountryName(context.engine, country));
        SetShown(row.m_TargetRoll, country != nullptr);
        SetText(row.m_TargetRollValue, country ? GetRecruitLabel(entry->m_TargetRollValue) : "");
        // This only hides. Showing a cell is left to SetCell, which also places the copy.
        if (!entry || !entry->m_CellToken)
            SetShown(row.m_DisplayCell, false);
    }
}

// Works on the entries alone: the rows keep their texts and visibility until they are written
// again. The number of entries does not change, so the indexes stay valid. With bSkipZero the loop
// starts at index 1 and the first attempt is kept whole.
template <class Row>
void OperationsRows<Row>::ClearOperationsAttempts(KestrovanTokenManager* tokens, bool bSkipZero) {
    for (std::size_t index = bSkipZero ? 1 : 0; index < m_OperationsAttempts.size(); ++index) {
        OperationsAttemptEntry& entry = m_OperationsAttempts[index];
        entry.m_SourceCountry = nullptr;
        entry.m_TargetCountry = nullptr;
        entry.m_TargetRollValue = 0;
        entry.m_bGetGoveranceAfterRoll = false;
        overlay_parts::DestroyToken(tokens, entry.m_CellToken.Get());
        overlay_parts::DestroyToken(tokens, entry.m_TargetRollToken.Get());
        if (entry.m_ResultDieToken)
            entry.m_ResultDieToken->Destroy();
        entry.m_CellToken = nullptr;
        entry.m_TargetRollToken = nullptr;
        entry.m_ResultDieToken = nullptr;
    }
}

// The member templates are defined in this source file, so a further row type needs its own line
// here, or its calls will not link.
template class OperationsRows<OperationsOverlayJihadist::OperationsTargetDisplay>;
template class OperationsRows<OperationsOverlayUS::OperationsTargetDisplay>;

} // namespace kestrovan
