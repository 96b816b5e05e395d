#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// The app's fonts and language, as text fields see them.
class Typography {
public:
    using Translate = std::function<std::string(std::string_view key)>;

    void addFont(std::string name, std::shared_ptr<const Font> font);
    /// For marks that none of the named fonts has; never the font of a whole text.
    void addFallback(std::shared_ptr<const Font> font);
    /// Every text field follows at once.
    void setLanguage(std::string fontName, Translate translate);

    /// The named font or else the language's; another one if only that has the whole text.
    /// Null while there are no fonts.
    const Font* fontFor(std::u32string_view text, std::string_view name) const;
    /// Any named font that has the character, else a fallback that has it, or null.
    const Font* fallbackFor(char32_t code) const;
    bool isFallback(const Font* font) const;

    std::string translate(std::string_view key) const;
    /// Rises with every change, so that a text field knows its layout is stale.
    unsigned revision() const { return revision_; }

private:
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
    std::vector<std::shared_ptr<const Font>> fallbacks_;
    std::string fontName_;
    Translate translate_;
    unsigned revision_ = 1;
};

}  // namespace engine
