#pragma once

#include "engine/ui/widgets/Label.h"

namespace engine {

/// A label that shows its text as it stands.
class PlainLabel final : public Label {
public:
    explicit PlainLabel(std::string text = {}, const LabelStyle& style = {})
        : Label(LabelKind::Plain, std::move(text), style) {}
};

} // namespace engine
