#include "app/App.h"
#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "engine/core/Assets.h"
#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"
#include "framework/GpuMain.h"
#include "support/GameTest.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using AppTest = support::GameTest;

TEST_F(AppTest, StartsAgainInOneProcessWithItsSaveAndNothingLeftOver) {
    launch();
    game->set("gold", 1234);  // inside the window in which saves are held back
    const auto live = game->state()["live"];
    quit();
    EXPECT_EQ(engine::DisplayObject::countLive(), 0U);
    EXPECT_EQ(engine::Link::countActive(engine::Link::Kind::listener), 0U);

    launch();
    EXPECT_EQ(game->state()["gold"], 1234);
    EXPECT_EQ(game->state()["live"]["objects"], live["objects"]);
}

TEST_F(AppTest, TheStageIsStretchedButTheLogoIsNot) {
    options.size = {480, 525};
    game.emplace(options);
    auto& root = framework::Framework::root();
    EXPECT_EQ(root.scaleX, 0.75);
    EXPECT_EQ(root.scaleY, 0.5);
    EXPECT_DOUBLE_EQ(root.child("mc_img").scaleX * root.scaleX, 0.5);
    EXPECT_EQ(framework::GpuMain::getInst().mask, (engine::Rect{0, 0, 480, 480}));

    engine::stage().resize(640, 1050);
    EXPECT_EQ(root.scaleY, 1);
    EXPECT_EQ(root.child("mc_img").scaleX, 1);
}

TEST_F(AppTest, TheRootsPartsAreTheSymbolsOfTheirNames) {
    launchVeteran();
    auto& root = framework::Framework::root();
    EXPECT_EQ(root.child<engine::Clip>("icon_gem").symbolName(), "icon_gem_39");
    EXPECT_FALSE(root.child("icon_gem").touchable);
    framework::Framework::scene().goGame();
    step(60);
    EXPECT_EQ(root.child<engine::Clip>("mc_controll").symbolName(), "Res_mc_controll");
    EXPECT_NO_THROW(game->open("Res_mc_controll"));
}

TEST_F(AppTest, ResettingTheHomeSceneBuildsOneNewHomeInItsPlace) {
    launchVeteran();
    auto& root = framework::Framework::root();
    const auto& layers = framework::GpuMain::getInst().children();
    const auto oldScreen = engine::Owner::weakOf(root.child("scene_main"));
    const auto layerCount = layers.size();

    framework::Framework::scene().goHomeReset();
    step(60);
    EXPECT_TRUE(framework::Framework::scene().is(framework::GameScene::HOME));
    EXPECT_TRUE(oldScreen.expired());
    EXPECT_EQ(layers.size(), layerCount);  // the backdrop of one home screen
    tap("btn_shop");
    EXPECT_GT(root.child("scene_main").x, 0);
}

TEST_F(AppTest, AMissingOrBrokenAssetEndsStartUpWithItsName) {
    const support::TempFolder copy;
    options.assets = copy.path();
    fs::copy(app::App::findAssets(), copy.path(), fs::copy_options::recursive);
    for (const std::string name :
         {"img/res.png", "img/res.xml", "lang/local.xml", "bundle/pet.zip", "font/resFont.json",
          "svg/ui/panel.svg", "symbols/root.json", "sound/sound_bgm.ogg"}) {
        const std::string good = engine::readAsset(copy.path() / name);
        for (const bool missing : {false, true}) {
            copy.write(name, "<broken");
            if (missing) fs::remove(copy.path() / name);
            const std::string blame = missing && name.starts_with("symbols") ? "symbols" : name;
            EXPECT_THAT([&] { launch(); },
                        testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr(blame)));
        }
        copy.write(name, good);
    }
}

TEST(CommandLineTest, RefusesValuesThatMakeNoSense) {
    for (const char* option : {"--size=0x0", "--size=640x1050x", "--device=tv", "--seed=x",
                               "--date=-1", "--date=nan", "--speed=2"}) {
        const char* const arguments[] = {"burrowhen", option};
        EXPECT_NE(CommandLine{.date = 0}.parse(2, arguments, "").value_or(0), 0) << option;
    }
}

TEST_F(AppTest, TheDriverAnswersBadCommandsAndGoesOn) {
    launch();
    for (const char* line :
         {"", "dance", "step", "step x", "step 1e3", "step -1", "tap nothing", "release 3",
          "key down z", "set gold \"much\"", "set tutori {", "open Res_nothing", "away 1e300"}) {
        const auto answer = drive::execute(*game, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_EQ(drive::execute(*game, "state")["scene"], "home");
}

}  // namespace
}  // namespace app
