/*
 * Loads the font library once and links each language code to a font name. init defers the work to
 * a later step, where loadLibrary registers each face with Typography and records its names in the
 * shared Fonts. getFormat and setTextField then look up the current language there, and find
 * nothing until loading is done.
 */
#include "framework/GameFont.h"

#include <map>

#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/symbol/Fields.h"
#include "engine/text/Typography.h"
#include "framework/Localizing.h"

namespace framework {
namespace {

struct Fonts {
    bool requested = false;
    std::map<std::string, engine::TextStyle> formats;  // by font name
    engine::EventDispatcher dispatcher;
};

Fonts& fonts() {
    return engine::shared<Fonts>();
}

void addFace(const std::filesystem::path& folder, const nlohmann::json& entry) {
    engine::Fields fields(entry);
    const auto file = fields.take<std::string>("file");
    const auto names = fields.take<std::vector<std::string>>("names");
    const double scale = fields.take<double>("scale").value_or(1);
    const bool fallback = fields.take<bool>("fallback").value_or(false);
    fields.expectNoMore();
    // Exactly one of the two must be given: the comparison is true when both or neither are.
    if (!file || names.has_value() == fallback) {
        throw std::invalid_argument("a face needs a \"file\", and \"names\" or \"fallback\"");
    }
    if (scale <= 0) throw std::invalid_argument("\"scale\" must be above 0");

    const auto font = std::make_shared<const engine::Font>(folder / *file, scale);
    // Fallback faces never enter formats, so a library made up of them alone fails the check at
    // the end of loadLibrary.
    if (fallback) {
        engine::shared<engine::Typography>().addFallback(font);
        return;
    }
    // All names of a face share one font object.
    for (const std::string& name : *names) {
        engine::shared<engine::Typography>().addFont(name, font);
        fonts().formats[name].font = name;
    }
}

void loadLibrary(const std::filesystem::path& file) {
    // JSON errors and bad face entries both become an AssetError that carries the library's path.
    // Faces read before the error stay registered.
    try {
        const auto library = nlohmann::json::parse(engine::readAsset(file), nullptr, true,
                                                   /*ignore_comments=*/true);
        // Face files are found relative to the folder of the library file.
        for (const auto& entry : library.at("faces")) addFace(file.parent_path(), entry);
    } catch (const nlohmann::json::exception& error) {
        throw engine::AssetError(file, error.what());
    } catch (const std::invalid_argument& error) {
        throw engine::AssetError(file, error.what());
    }
    if (fonts().formats.empty()) throw engine::AssetError(file, "holds no fonts");
}

}  // namespace

void GameFont::init() {
    // The flag is set before any loading, so a second init does nothing, even after a failed load.
    if (std::exchange(fonts().requested, true)) return;
    // The delay gives the caller time to listen for COMPLETE after calling init.
    dispatcher().after(0, [] {
        loadLibrary(engine::assetPath("font/resFont.json"));
        dispatcher().dispatchEvent(engine::Event::COMPLETE);
    });
}

engine::EventDispatcher& GameFont::dispatcher() {
    return fonts().dispatcher;
}

std::string GameFont::fontName(std::string_view languageCode) {
    return "Res_font_" + std::string(languageCode);
}

const engine::TextStyle* GameFont::getFormat() {
    const auto found = fonts().formats.find(fontName(Localizing::getMode()));
    // The pointer leads into the shared map, so the caller must not free it.
    return found == fonts().formats.end() ? nullptr : &found->second;
}

void GameFont::setTextField(engine::TextField& field) {
    // Without a font for the language the field keeps the one it has; the rest of its style is
    // untouched either way.
    if (const auto* format = getFormat()) field.style.font = format->font;
}

}  // namespace framework
