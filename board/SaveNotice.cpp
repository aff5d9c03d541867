#include "board/SaveNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "library/saves/SaveWriter.h"

namespace kestrovan {

void SaveNotice::OnCreate() {
    GetEngine().GetInstances().Register<SaveReport>(*this);
}

void SaveNotice::OnTeardown() {
    // The game's last saves may still be on their way to the disk, and only their outcome says whether it is saved.
    SaveWriter::Drain(GetEngine());
    if (IsUnsaved())
        GetEngine().GetLog().Error("The game was left unsaved: its last save failed, so what was played since the save "
                                   "before it is lost. {}",
                                   m_reason);
}

void SaveNotice::OnSaveWritten() {
    m_reason.clear();
    Close();
}

void SaveNotice::OnSaveFailed(std::string_view reason) {
    m_reason = reason;
    if (m_ReasonText)
        m_ReasonText->SetText(m_reason);
    if (m_Panel)
        m_Panel->SetActive(true);
}

void SaveNotice::Close() {
    if (m_Panel)
        m_Panel->SetActive(false);
}

bool SaveNotice::IsShown() const {
    return m_Panel && m_Panel->IsActiveSelf();
}

} // namespace kestrovan
