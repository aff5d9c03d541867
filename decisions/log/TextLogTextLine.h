#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

#include <cstdint>
#include <string_view>

namespace engine {
class RichLabel;
}

namespace kestrovan {

class Popup_TextLog;

/// One line of the text log, which opens the country or card of a link that the player clicks.
class TextLogTextLine final : public engine::Component, public engine::ClickHandler {
public:
    void SetTextLine(std::string_view textLine, std::uint32_t index);
    void OnClick(engine::PointerEvent& event) override;

    std::uint32_t GetIndex() const { return m_Index; }
    engine::RichLabel* GetText() const { return m_text.Get(); }

    engine::Handle<Popup_TextLog> m_parent;

private:
    engine::Handle<engine::RichLabel> m_text;
    std::uint32_t m_Index = 0;
};

} // namespace kestrovan
