/*
 * Holds the named fonts, the fallbacks and the language, and finds a font for a whole text or for
 * one character. Named fonts are searched in order of their names, fallbacks in the order they
 * were added. Each call that changes fonts or language also raises the revision.
 */
#include "engine/text/Typography.h"

#include <algorithm>

namespace engine {

void Typography::addFont(std::string name, std::shared_ptr<const Font> font) {
    // A name already in use keeps its first font, though the revision still rises.
    fonts_.emplace(std::move(name), std::move(font));
    ++revision_;
}

void Typography::addFallback(std::shared_ptr<const Font> font) {
    fallbacks_.push_back(std::move(font));
    ++revision_;
}

void Typography::setLanguage(std::string fontName, Translate translate) {
    fontName_ = std::move(fontName);
    translate_ = std::move(translate);
    ++revision_;
}

const Font* Typography::fontFor(std::u32string_view text, std::string_view name) const {
    if (fonts_.empty()) return nullptr;
    const auto hasAll = [&](const Font& font) {
        return std::all_of(text.begin(), text.end(),
                           [&](char32_t code) { return code == '\n' || font.has(code); });
    };
    const auto named = fonts_.find(name.empty() ? fontName_ : name);
    // An unknown name gives the first font in the map, which exists because of the check for an
    // empty map.
    const Font& wanted = *(named != fonts_.end() ? named : fonts_.begin())->second;
    if (hasAll(wanted)) return &wanted;
    for (const auto& [_, font] : fonts_) {
        if (hasAll(*font)) return font.get();
    }
    // No font covers the whole text, so the wanted one stays. TextLayout then fills the gaps
    // character by character through fallbackFor.
    return &wanted;
}

const Font* Typography::fallbackFor(char32_t code) const {
    for (const auto& [_, font] : fonts_) {
        if (font->has(code)) return font.get();
    }
    for (const auto& font : fallbacks_) {
        if (font->has(code)) return font.get();
    }
    return nullptr;
}

bool Typography::isFallback(const Font* font) const {
    return std::ranges::any_of(fallbacks_, [font](const auto& each) { return each.get() == font; });
}

std::string Typography::translate(std::string_view key) const {
    return translate_ ? translate_(key) : std::string();
}

}  // namespace engine
