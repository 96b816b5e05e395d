#pragma once

#include <string>
#include <string_view>

#include "engine/display/TextField.h"

namespace framework {

/// The font of each language, and a fallback for marks that they lack, from the font library
/// "font/resFont.json".
class GameFont {
public:
    /// Once. On the next step, which throws AssetError for a missing or broken file, it hands the
    /// fonts to engine::Typography and sends COMPLETE.
    static void init();
    static engine::EventDispatcher& dispatcher();

    static std::string fontName(std::string_view languageCode);
    /// Null when the library has no font for the current language.
    static const engine::TextStyle* getFormat();
    /// Ties the field to the font of the language that is current now.
    static void setTextField(engine::TextField& field);
};

}  // namespace framework
