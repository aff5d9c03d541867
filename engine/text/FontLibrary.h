#pragma once

#include "engine/text/BuiltInFont.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

/// A plain label shows its text as it stands, and a rich one reads markup in it.
enum class LabelKind { Plain, Rich };

/// The service that owns the fonts and knows which one each kind of label uses in each language.
///
/// A backend fills it before the first scene is built. Until then every answer is the built-in font.
class FontLibrary {
public:
    /// The language whose fonts serve every language that has none of its own.
    static constexpr std::string_view k_anyLanguage = "";

    /// Adds the library to the engine's services where it is missing. InstallUi does so.
    static FontLibrary& Install(Engine& engine);
    /// The engine's library, which Install has added.
    static FontLibrary& Of(Engine& engine);

    /// The library keeps every font it is given for as long as it lives, so labels refer to fonts by plain pointers.
    void SetFont(LabelKind kind, std::string_view language, std::shared_ptr<const Font> font);
    const Font& GetFont(LabelKind kind, std::string_view language = k_anyLanguage) const;

private:
    struct Entry {
        LabelKind kind;
        std::string language;
        std::shared_ptr<const Font> font;
    };

    const Font* FindFont(LabelKind kind, std::string_view language) const;

    BuiltInFont m_builtInFont;
    /// A later entry hides an earlier one for the same kind and language.
    std::vector<Entry> m_entries;
};

} // namespace engine
