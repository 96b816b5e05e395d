/*
 * Compares the names that the sources mention with what the assets hold: text keys, symbols,
 * textures and sounds. `namesIn` filters the literals of a folder into a set, and `difference`
 * shows what one set has beyond another. Keys and sounds are compared in both directions, so a
 * leftover fails as well as a gap, while symbols and textures only have to exist.
 */
#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "content/Inspection.h"
#include "content/Literals.h"
#include "engine/core/Assets.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/GameATF.h"
#include "framework/Localizing.h"
#include "progress/Catalogue.h"
#include "support/GameTest.h"
#include "tour/Guide.h"
#include "tour/Symbols.h"

namespace content {
namespace {

using Names = std::set<std::string>;
using Texts = std::map<std::string, std::string>;
using progress::Catalogue;
using testing::Contains;
using testing::IsEmpty;

Names difference(const Names& all, const Names& but) {
    Names rest;
    // The algorithm needs both ranges sorted, which sets are.
    std::ranges::set_difference(all, but, std::inserter(rest, rest.end()));
    return rest;
}

template <class Map>
Names keysOf(const Map& map) {
    Names keys;
    for (const auto& [key, _] : map) keys.insert(key);
    return keys;
}

template <class Predicate>
Names namesIn(std::string_view folder, Predicate isWanted) {
    Names names;
    for (const auto& literal : literalsIn(folder)) {
        // Prefixes and patterns are dropped, since they are no names in themselves; for text keys,
        // `keyFamilies` supplies the finished ones.
        if (literal.isWhole() && isWanted(literal)) names.insert(literal.text);
    }
    return names;
}

/// Read apart from the game, which would hide a gap behind the English text.
Texts textsOf(std::string_view language) {
    pugi::xml_document file;
    EXPECT_TRUE(file.load_file(engine::assetPath("lang/local.xml").c_str()));
    const auto block =
        file.child("data").find_child_by_attribute("mode", std::string(language).c_str());
    Texts texts;
    for (const auto script : block.children("script")) {
        const std::string key = script.attribute("index").value();
        // emplace refuses a key that is already there, so a duplicate is reported and the first
        // text stays.
        EXPECT_TRUE(texts.emplace(key, script.attribute("msg").value()).second) << key << " twice";
    }
    return texts;
}

// Returns a multiset, so that a placeholder used twice in one language and once in another is a
// difference, while their order is free.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (auto at = text.find("[["); at != std::string::npos; at = text.find("[[", at + 1)) {
        // Takes five characters, enough for one digit: "[[0]] of [[1]]" gives [[0]] and [[1]]. A
        // number of two digits would be cut short.
        found.insert(text.substr(at, std::string_view("[[0]]").size()));
    }
    return found;
}

/// The keys that code puts together, or keeps in tables.
Names keyFamilies() {
    Names keys;
    // Joins the prefix to each ending, so "upgrade-" with "pow" gives "upgrade-pow". A new member
    // of a family has to be added here, or its text is reported as unused.
    const auto add = [&keys](std::string_view prefix, std::initializer_list<const char*> ends) {
        for (const char* end : ends) keys.insert(fmt::format("{}{}", prefix, end));
    };
    for (const auto& pet : Catalogue::CONFIG.first(Catalogue::kPetCount)) {
        keys.insert(fmt::format("pet_name_{}", pet.index));
        keys.insert(fmt::format("pet_hidden_{}", pet.index));
        // A pet whose buff is 0 asks for no buff text. Pets that share a buff add the same key,
        // which the set keeps once.
        if (pet.buff != 0) keys.insert(fmt::format("buff_{}", pet.buff));
    }
    add("upgrade-", {"pow", "spd", "double", "powerup", "magnet", "giant"});
    add("PopAsk-msg", {"1", "2", "3", "4", "5", "6"});
    add("notification-", {"fever", "d7", "prize", "can"});
    add("RateManager-", {"title", "description", "rate", "later", "dont"});
    return keys;
}

class ContentNames : public support::GameTest {
protected:
    void SetUp() override { launchVeteran(); }
};

TEST_F(ContentNames, TheTextKeysAreExactlyThoseThatAreAskedFor) {
    Names asked = namesIn("src", [](const Literal& literal) {
        return literal.isPassedTo("Localizing::get") || literal.isPassedTo("setKey");
    });
    asked.merge(keyFamilies());
    for (const auto& text :
         namesIn("assets", [](auto& any) { return any.text.starts_with('@'); })) {
        // In the assets a leading @ marks a text as a key; it is cut off to match the language
        // file.
        asked.insert(text.substr(1));
    }
    const Names keys = keysOf(textsOf("en"));
    EXPECT_THAT(difference(asked, keys), IsEmpty()) << "missing";
    EXPECT_THAT(difference(keys, asked), IsEmpty()) << "unused";
}

TEST_F(ContentNames, EveryLanguageHasEveryTextWithItsPlaceholdersInItsOwnFont) {
    const Texts english = textsOf("en");
    // One large field serves for all texts, so this checks the characters much more than the fit.
    const auto field = engine::make<engine::TextField>(5000, 500, engine::TextStyle());
    for (const auto language : tour::kLanguages) {
        SCOPED_TRACE(language);
        // Has to come before `setKey`, so that the field is filled in the language under test.
        framework::Localizing::setMode(language);
        Texts texts = textsOf(language);
        EXPECT_THAT(difference(keysOf(texts), keysOf(english)), IsEmpty()) << "not in English";
        for (const auto& [key, original] : english) {
            // Indexing the map adds an empty text for a missing key, so a gap fails here unless
            // the English text is empty too.
            EXPECT_EQ(texts[key].empty(), original.empty()) << key;
            EXPECT_EQ(placeholdersOf(texts[key]), placeholdersOf(original)) << key;
            field->setKey(key);
            EXPECT_THAT(textFaults(*field), IsEmpty());
        }
    }
}

TEST_F(ContentNames, EverySymbolThatTheCodeNamesExists) {
    // The library is filled before it is asked, so that a symbol is not called missing just
    // because it was not loaded yet.
    tour::loadEverySymbol();
    const Names asked = namesIn("src", [](const Literal& literal) {
        const bool isSymbol =
            literal.text.starts_with("Res_") || literal.text.starts_with("standin_");
        return isSymbol && !literal.text.starts_with("Res_font");
    });
    // Guards against a scan that finds nothing, for which the loop below would pass without
    // checking a thing.
    ASSERT_THAT(asked, Contains("Res_pop_exit"));
    for (const auto& name : asked) EXPECT_TRUE(engine::library().has(name)) << name;
}

// The tours of the run fetch the numbered textures, and throw for a missing one.
TEST_F(ContentNames, EveryTextureThatTheCodeNamesExists) {
    const Names asked = namesIn("src/run", [](const Literal& literal) {
        // Without its first letter the ending fits both "picture" and "Picture".
        return literal.isPassedTo("icture") || literal.isPassedTo("texture") ||
               literal.isPassedTo("showEffect") || literal.text.starts_with("img_") ||
               literal.text.ends_with(".png");
    });
    ASSERT_THAT(asked, Contains("img_item_giant"));
    EXPECT_THAT(difference(asked, keysOf(framework::GameATF::ingame().all())), IsEmpty());
}

TEST_F(ContentNames, TheSoundFilesAreExactlyThoseThatTheCodeNames) {
    Names asked = namesIn("src", [](const Literal& literal) {
        return literal.file.starts_with("GameSound.") && literal.text.starts_with("soun");
    });
    asked.erase("sound_die");  // the stem of the five squeaks, which are also named in full
    Names files;
    for (const auto& entry : std::filesystem::directory_iterator(engine::assetPath("sound"))) {
        // The stem drops the extension, since the code names the sounds without one.
        files.insert(entry.path().stem());
    }
    EXPECT_THAT(difference(asked, files), IsEmpty()) << "missing";
    EXPECT_THAT(difference(files, asked), IsEmpty()) << "unused";
}

}  // namespace
}  // namespace content
