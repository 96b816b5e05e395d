/*
 * Holds the game's texts by language and fills in their arguments. The file is read one step after
 * init(); then setMode() picks a block of texts, hands a font and a look-up to the typography and
 * sends CHANGE, and COMPLETE follows. Texts is the shared state: until localXML is set, look-ups
 * give empty texts, and setMode() does nothing before the file is read.
 */
#include "framework/Localizing.h"

#include <pugixml.hpp>

#include <cctype>
#include <map>

#include "device/Device.h"
#include "engine/core/Assets.h"
#include "engine/text/Typography.h"
#include "framework/GameFont.h"

namespace framework {
namespace {

constexpr std::string_view kLineBreak = "\\n";

using Block = std::map<std::string, std::string, std::less<>>;
using Blocks = std::map<std::string, Block, std::less<>>;

struct Texts {
    Blocks xml;
    std::string mode{Localizing::EN};
    // Points into xml, whose map nodes stay put, so xml must not be replaced once this is set.
    // Null also tells init() that the file is still to be read.
    const Block* localXML = nullptr;
    engine::EventDispatcher dispatcher;
};

Texts& texts() {
    return engine::shared<Texts>();
}

std::string wantedLanguage() {
    std::string code = device::current().language;
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Traditional Chinese shares the texts of zh-cn, and a French device starts in English;
    // setMode() can still select French if the file has it.
    if (code == "zh-tw") code = Localizing::CN;
    if (code == Localizing::FR) code = Localizing::EN;
    return code;
}

Blocks readBlocks(const std::filesystem::path& file) {
    const std::string bytes = engine::readAsset(file);
    pugi::xml_document document;
    const auto parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) throw engine::AssetError(file, parsed.description());

    Blocks blocks;
    for (const auto local : document.child("data").children("local")) {
        Block& block = blocks[local.attribute("mode").value()];
        for (const auto script : local.children("script")) {
            // emplace keeps the first text when an index occurs twice in a language.
            block.emplace(script.attribute("index").value(), script.attribute("msg").value());
        }
    }
    // lookUp() and setMode() dereference the English block without a check, so it has to exist.
    if (!blocks.contains(Localizing::EN)) throw engine::AssetError(file, "has no English texts");
    return blocks;
}

std::string lookUp(std::string_view key) {
    const Texts& all = texts();
    if (!all.localXML) return {};
    for (const Block* block : {all.localXML, &all.xml.find(Localizing::EN)->second}) {
        if (const auto found = block->find(key); found != block->end()) return found->second;
    }
    return {};
}

bool replaceFirst(std::string& text, std::string_view mark, std::string_view replacement) {
    const auto at = text.find(mark);
    if (at == std::string::npos) return false;
    text.replace(at, mark.size(), replacement);
    return true;
}

}  // namespace

void Localizing::init() {
    if (!texts().localXML) texts().mode = wantedLanguage();
    dispatcher().after(0, [] {
        if (!texts().localXML) texts().xml = readBlocks(engine::assetPath("lang/local.xml"));
        setMode(getMode());
        dispatcher().dispatchEvent(engine::Event::COMPLETE);
    });
}

engine::EventDispatcher& Localizing::dispatcher() {
    return texts().dispatcher;
}

void Localizing::setMode(std::string_view code) {
    Texts& all = texts();
    if (all.xml.empty()) return;
    const auto& [chosen, block] = *all.xml.find(all.xml.contains(code) ? code : EN);
    // Compares addresses, so choosing the current language again, or one the file lacks while
    // English is selected, sends no CHANGE.
    if (all.localXML == &block) return;
    all.mode = chosen;
    all.localXML = &block;
    engine::shared<engine::Typography>().setLanguage(GameFont::fontName(chosen),
                                                     [](std::string_view key) { return get(key); });
    dispatcher().dispatchEvent(engine::Event::CHANGE);
}

std::string Localizing::getMode() {
    return texts().mode;
}

std::string Localizing::getSP(std::string_view key, double number) {
    const std::string plural = number > 1 ? get(std::string(key) + "(P)", number) : "";
    return plural.empty() ? get(key, number) : plural;
}

std::string Localizing::fill(std::string_view key, std::initializer_list<std::string> args) {
    std::string text = lookUp(key);
    int index = 0;
    // Arguments go in before the line breaks, so a backslash and n inside one also becomes a
    // break. With the arguments 5 and 9, "[[0]]/[[1]]" turns into "5/9".
    for (const std::string& arg : args) replaceFirst(text, fmt::format("[[{}]]", index++), arg);
    while (replaceFirst(text, kLineBreak, "\n")) continue;
    return text;
}

}  // namespace framework
