/*
 * Checks the choice of language, the texts looked up in it, and the fields and sprites that follow
 * it. The fixture writes a small text file, and start() sets the device language, calls init() and
 * steps once so that the load completes. A later setMode() announces a change, on which keyed text
 * fields and LocalizingSprites renew themselves. Art for a language is loaded when first needed
 * and shows from a later step on.
 */
#include "app/App.h"
#include "device/Device.h"
#include "engine/display/Stage.h"
#include "engine/symbol/Library.h"
#include "framework/GameFont.h"
#include "framework/Localizing.h"
#include "framework/LocalizingSprite.h"
#include "support/AssetErrors.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using framework::GameFont;
using framework::Localizing;
using support::failsOver;

// The text opens with a UTF-8 byte order mark, which the reader has to skip. In the raw string \n
// is a backslash and an n, which the look-up turns into a line break. The empty blocks exist so
// that their languages can be chosen.
constexpr const char* kTexts =
    "\xEF\xBB\xBF"
    R"xml(<data>
  <local mode="en">
    <script index="hi" msg="Hello"/>
    <script index="got" msg="[[1]] x [[0]]\n[[0]]\n"/>
    <script index="egg" msg="[[0]] egg"/>
    <script index="egg(P)" msg="[[0]] eggs"/>
    <script index="fish" msg="[[0]] fish"/>
  </local>
  <local mode="ko"><script index="hi" msg="안녕"/></local>
  <local mode="es"/><local mode="pt"/><local mode="fr"/><local mode="zh-cn"/>
</data>)xml";

class LocalizingTest : public support::EngineTest {
protected:
    LocalizingTest() {
        engine::shared<engine::Assets>().folder = folder.path();
        folder.write("lang/local.xml", kTexts);
    }

    void start(const char* language = "en") {
        // The language has to be set before init(), which picks the mode from it.
        device::current().language = language;
        Localizing::init();
        step();
    }

    support::TempFolder folder;
};

class DeviceLanguageTest : public LocalizingTest,
                           public testing::WithParamInterface<std::array<std::string, 2>> {};

TEST_P(DeviceLanguageTest, PicksABlock) {
    start(GetParam()[0].c_str());
    EXPECT_EQ(Localizing::getMode(), GetParam()[1]);
}

// Case is ignored, and a Chinese variant gets the one Chinese block. French falls back to English
// although it has a block.
INSTANTIATE_TEST_SUITE_P(Localizing, DeviceLanguageTest,
                         testing::ValuesIn(std::vector<std::array<std::string, 2>>{
                             {"KO", "ko"}, {"zh-TW", "zh-cn"}, {"fr", "en"}, {"de", "en"}}));

TEST_F(LocalizingTest, AnnouncesTheLoadAndEachRealChange) {
    auto& source = Localizing::dispatcher();
    std::string heard;
    source.listen(source, engine::Event::CHANGE, [&] { heard += Localizing::getMode() + " "; });
    source.listen(source, engine::Event::COMPLETE, [&] { heard += "loaded "; });
    device::current().language = "pt";
    Localizing::init();
    // Before the texts have loaded this is dropped: pt is still the mode afterwards, so choosing
    // pt again stays silent.
    Localizing::setMode("ko");
    EXPECT_EQ(Localizing::get("hi"), "");

    step();
    // Unknown codes mean English, so xx announces en and yy, already English, announces nothing.
    for (const char* code : {"pt", "ko", "xx", "yy"}) Localizing::setMode(code);
    EXPECT_EQ(heard, "pt loaded ko en ");
}

TEST_F(LocalizingTest, FillsTextsAndFallsBackToEnglish) {
    start("ko");
    EXPECT_EQ(Localizing::get("hi"), "안녕");
    // The Korean block lacks "got", so the English text is used. A placeholder is filled once,
    // hence the second [[0]] stays, and 30.0 is written without decimals.
    EXPECT_EQ(Localizing::get("got", 30.0, "Duck"), "Duck x 30\n[[0]]\n");
    EXPECT_EQ(Localizing::get("nothing", 1), "");
    // An amount other than 1 looks for the key with "(P)" added. "fish" has no such entry and
    // keeps its plain text.
    EXPECT_EQ(Localizing::getSP("egg", 1), "1 egg");
    EXPECT_EQ(Localizing::getSP("egg", 1.5), "1.5 eggs");
    EXPECT_EQ(Localizing::getSP("fish", 2), "2 fish");
}

TEST_F(LocalizingTest, ABrokenTextFileOrFontLibraryIsNamed) {
    // The first text is not well formed. The second is, but has no English block, which the
    // fallback depends on.
    for (const char* broken : {"<data><local", R"(<data><local mode="ko"/></data>)"}) {
        folder.write("lang/local.xml", broken);
        EXPECT_THAT([&] { start(); }, failsOver("local.xml"));
    }
    folder.write("font/resFont.json", R"({"faces": [{"file": 3}]})");
    GameFont::init();
    EXPECT_THAT([&] { step(); }, failsOver("resFont.json"));
}

TEST_F(LocalizingTest, AKeyedFieldFollowsTheLanguageInTextAndFont) {
    // This replaces the fixture's folder, because the test needs the real texts and fonts.
    engine::shared<engine::Assets>().folder = app::App::findAssets();
    GameFont::init();
    start();
    const auto field = engine::make<engine::TextField>(200, 50, engine::TextStyle{});
    field->setKey("share");
    EXPECT_EQ(field->text(), "Share");
    const engine::Font* english = field->layout().glyphs.at(0).font;

    Localizing::setMode("es");
    EXPECT_EQ(field->text(), "Compartir");
    EXPECT_NE(field->layout().glyphs.at(0).font, english);

    // From here on the font no longer follows the language: back in English, the field does not
    // return to its English font.
    GameFont::setTextField(*field);
    Localizing::setMode("en");
    EXPECT_NE(field->layout().glyphs.at(0).font, english);
}

class LocalizingSpriteTest : public LocalizingTest {
protected:
    LocalizingSpriteTest() {
        engine::library().addClass<framework::LocalizingSprite>("LocalizingSprite");
        engine::library().loadFile(folder.write("logo.json", R"({"symbols": {"Logo":
            {"class": "LocalizingSprite", "children": [{"name": "own"}]}}})"));
        // A language's art is the symbol named after the code and the sprite, such as ko_Logo.
        // English has none, and the Portuguese one refers to a symbol that does not exist.
        folder.write("lang/en.json", "{}");
        folder.write("lang/ko.json", R"({"symbols": {"ko_Logo": {"name": "korean"}}})");
        folder.write("lang/es.json", R"({"symbols": {"es_Logo": {"name": "spanish"}}})");
        folder.write("lang/pt.json", R"({"symbols": {"pt_Logo": {"symbol": "nothing"}}})");
        framework::LocalizingSprite::init();
        start();
        logo = engine::stage().addChild(engine::instantiate("Logo"));
    }

    static std::string shown(const engine::Clip& clip) {
        std::string symbols;
        for (const auto& child : clip.children()) {
            // The sprite's own child has no symbol and shows up by name, while language art shows
            // up by symbol. A child that is not a Clip would make the cast throw.
            const auto& symbol = dynamic_cast<engine::Clip&>(*child).symbolName();
            symbols += symbol.empty() ? child->name : symbol;
        }
        return symbols;
    }

    std::shared_ptr<engine::Clip> logo;
};

TEST_F(LocalizingSpriteTest, ShowsTheLanguagesArtOrElseItsOwn) {
    Localizing::setMode("ko");
    EXPECT_EQ(shown(*logo), "own");
    step();
    EXPECT_EQ(shown(*logo), "ko_Logo");
    EXPECT_EQ(shown(*engine::instantiate("Logo")), "ko_Logo");

    Localizing::setMode("en");
    EXPECT_EQ(shown(*logo), "own");
    // The Korean library is already loaded, so this time its art appears without a step.
    Localizing::setMode("ko");
    EXPECT_EQ(shown(*logo), "ko_Logo");

    logo->removeFromParent();
    Localizing::setMode("en");
    // Off the stage, after a further change of language, the sprite holds neither the language's
    // art nor its own.
    EXPECT_EQ(shown(*logo), "");
}

TEST_F(LocalizingSpriteTest, ALateLibraryIsReadyForItsOwnLanguageOnly) {
    // Both libraries are asked for before either arrives. The Spanish one comes when pt is current
    // and must not show itself; the fault in the Portuguese one goes to stderr instead of being
    // thrown.
    Localizing::setMode("es");
    Localizing::setMode("pt");
    testing::internal::CaptureStderr();
    step();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("pt.json"));
    EXPECT_EQ(shown(*logo), "own");

    Localizing::setMode("es");
    EXPECT_EQ(shown(*logo), "es_Logo");
}

}  // namespace
