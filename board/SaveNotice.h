#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "library/saves/SaveReport.h"

#include <string>

namespace engine {
class PlainLabel;
}

namespace kestrovan {

/// Tells the player that the game could not be saved, and why, while play goes on. Each failed save shows it, until the
/// player closes it or a later save succeeds. A game left while its last save had failed says so in the log.
class SaveNotice final : public engine::Component, public SaveReport {
public:
    static constexpr std::string_view k_titleKey = "${Key_NoticeSaveFailed}";

    void OnSaveWritten() override;
    void OnSaveFailed(std::string_view reason) override;
    void Close();

    bool IsShown() const;
    /// The last save failed, so what was played since the one before is not on the disk.
    bool IsUnsaved() const { return !m_reason.empty(); }

    /// Shown and hidden; the component stays on an active object, so that it hears of every save.
    engine::Handle<engine::SceneObject> m_Panel;
    /// The reason as the system gave it, never as markup.
    engine::Handle<engine::PlainLabel> m_ReasonText;

private:
    void OnCreate() override;
    void OnTeardown() override;

    std::string m_reason;
};

} // namespace kestrovan
