/*
 * Checks how library symbols and the texture atlas are looked up by name. Small JSON libraries in
 * a temporary folder supply the symbols, while the atlas comes from the real assets. Unknown
 * symbols give null, but a missing atlas or sequence throws an error that names it.
 */
#include <gmock/gmock.h>

#include "app/App.h"
#include "engine/symbol/Library.h"
#include "framework/GameATF.h"
#include "framework/LinkageManager.h"
#include "support/AssetErrors.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using framework::GameATF;
using framework::LinkageManager;
using support::failsOver;

class LinkageTest : public support::EngineTest {
protected:
    support::TempFolder folder;
};

TEST_F(LinkageTest, ALookUpGivesANewInstanceOfTheRightKindOrNull) {
    engine::library().loadFile(
        folder.write("a.json", R"({"symbols": {"clip": {}, "star": {"svg": "ui/star"}}})"));
    EXPECT_NE(LinkageManager::getClip("clip"), LinkageManager::getClip("clip"));
    // The star is drawn from an SVG and is no clip, so it can be had as a display object or bitmap
    // but not through getClip.
    EXPECT_EQ(LinkageManager::getClip("star"), nullptr);
    EXPECT_NE(LinkageManager::getDisplayObject("star"), nullptr);
    EXPECT_FALSE(LinkageManager::getBitmapData("star")->empty());
    EXPECT_EQ(LinkageManager::getBitmapData("clip"), nullptr);
    EXPECT_EQ(LinkageManager::getDisplayObject("none"), nullptr);
    EXPECT_EQ(LinkageManager::getSound("none"), nullptr);

    const framework::LibraryLoader loader(folder.write("b.json", R"({"symbols": {"late": {}}})"));
    EXPECT_EQ(LinkageManager::getLoaderClass(&loader, "late"), nullptr);
    // The loader's library arrives with this step. Even then the loader answers for its own
    // symbols alone: "clip" exists in the library but is null here.
    step();
    EXPECT_NE(LinkageManager::getLoaderClass(&loader, "late"), nullptr);
    EXPECT_EQ(LinkageManager::getLoaderClass(&loader, "clip"), nullptr);
    EXPECT_EQ(LinkageManager::getLoaderClass(nullptr, "late"), nullptr);
}

TEST_F(LinkageTest, TheAtlasIsLoadedOnceAndAMissingOneIsNamed) {
    auto& assets = engine::shared<engine::Assets>().folder;
    std::vector<double> reports;
    const auto load = [&] { GameATF::initInGame([&](double done) { reports.push_back(done); }); };

    assets = folder.path();
    EXPECT_THAT(load, failsOver("res.png"));
    assets = app::App::findAssets();
    load();
    // With the folder empty again, a second load can succeed only from what is already held. Both
    // successes report 1, and the failed attempt reported nothing.
    assets = folder.path();
    load();
    EXPECT_THAT(reports, testing::ElementsAre(1, 1));

    EXPECT_GT(GameATF::texture("rock.png").width(), 0);
    EXPECT_GT(GameATF::sequence("chick_").size(), 1U);
    EXPECT_THAT([] { GameATF::sequence("dodo_"); }, failsOver("dodo_"));
}

}  // namespace
