/*
 * Shares pictures through three managers and checks the written file, the log and the events they
 * dispatch. On Android a share asks for permission, writes a JPEG into the documents folder, opens
 * a sheet and completes when the player returns to the game. On iOS the sheet itself reports
 * whether it was sent, cancelled or failed. Listeners are attached before the share, so that no
 * ending is missed.
 */
#include <fmt/core.h>

#include "device/standin/SharingStandIn.h"
#include "engine/core/Assets.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "mobile/ShareManager.h"
#include "mobile/ShareManagerInGame.h"
#include "mobile/SimpleShareManager.h"
#include "support/PhoneTest.h"

namespace mobile {
namespace {

using engine::Event;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SharingTest : public support::PhoneTest {
protected:
    std::filesystem::path documents() const { return folder.path() / "documents"; }
    void answer(std::string_view button) {
        step(30);
        tap(button, 1);
    }
};

TEST_F(SharingTest, AndroidWritesTheStageAsAJpegAndCompletesOnReturn) {
    options.size = {320, 525};
    launch();
    // The window is 320 by 525 but the picture must be 640 by 960. This square fills the picture's
    // last 40 pixels both ways, so finding it there proves that the whole stage was drawn.
    const auto corner = engine::make<engine::Quad>(40, 40, engine::Color::rgb(0x00FF00));
    corner->setPosition({600, 920});
    framework::Framework::root().addChild(corner);
    const auto completed = count(ShareManagerInGame::dispatcher(), Event::COMPLETE);
    // The name carries the time of the share call, so it is worked out here, before answering the
    // permission question moves the clock on.
    const auto file = documents() / fmt::format("Dugmore_{:.0f}.jpg", engine::clock().date());

    ShareManagerInGame::share("Look!", ShareManagerInGame::SITE_FB);
    answer("btn_allow");
    EXPECT_EQ(textOf("tf_text"), "Look!\nhttps://example.com/burrowhen");
    EXPECT_THAT(game->takeLog().events, Contains("action-shere-SITE_FB"));
    EXPECT_EQ(*completed, 0);
    answer("btn_cancel");
    game->away(1000);
    // The sheet was cancelled, yet the return to the game still completes the share.
    EXPECT_EQ(*completed, 1);

    const auto picture = engine::Bitmap::load(file);
    ASSERT_EQ(std::pair(picture.width(), picture.height()), std::pair(640, 960));
    // JPEG alters colours slightly, so green only has to exceed red by a wide margin.
    EXPECT_GT(picture.at(620, 940).g - picture.at(620, 940).r, 200);
    // How the standard luminance table begins at quality 70.
    EXPECT_THAT(engine::readAsset(file), HasSubstr("\x0A\x07\x07\x08\x07\x06\x0A"));
}

TEST_F(SharingTest, ThePermissionIsAskedForThreeTimesAtMost) {
    launch();
    ShareManager::share(ShareManager::SITE_ANDOID);
    // share is called once; after a denial the question comes back by itself.
    for (int request = 0; request < 3; ++request) {
        waitFor("btn_deny", 62);
        answer("btn_deny");
        EXPECT_FALSE(shows("btn_deny"));
    }
    step(120);
    EXPECT_FALSE(shows("btn_deny") || shows("standin_share"));

    ShareManager::share(ShareManager::SITE_ANDOID);
    answer("btn_allow");
    EXPECT_THAT(game->takeLog().events, Contains("action-share-NetCounter.SITE_ANDOID"));
    EXPECT_THAT(std::filesystem::directory_iterator(documents())->path().filename().string(),
                testing::MatchesRegex("image_for_share_[0-3]\\.jpg"));
}

TEST_F(SharingTest, AFileThatCannotBeWrittenEarnsNothing) {
    // A plain file under this name keeps the folder from being made, so the write fails although
    // permission is given.
    folder.write("documents", "a file in the folder's place");
    launch();
    const auto completed = count(ShareManager::dispatcher(), Event::COMPLETE);
    ShareManager::share(ShareManager::SITE_ANDOID);
    answer("btn_allow");
    game->away(1000);
    EXPECT_EQ(*completed, 0);
    EXPECT_FALSE(shows("standin_share"));
}

TEST_F(SharingTest, TheIosSheetReportsHowItEnded) {
    launchOn(device::Model::ios);
    const auto completed = count(SimpleShareManager::dispatch(), Event::COMPLETE);
    const auto cancelled = count(SimpleShareManager::dispatch(), Event::CANCEL);
    const auto failed = count(SimpleShareManager::dispatch(), SimpleShareManager::FAILED);
    const auto shareAnd = [&](std::string_view button) {
        ShareManagerInGame::share("Look!", ShareManagerInGame::SITE_FB);
        answer(button);
        return game->takeLog().events;
    };

    // The share still logs its start, but spelled "shere", which this match does not catch.
    EXPECT_THAT(shareAnd("btn_cancel"), Not(Contains(HasSubstr("share"))));
    EXPECT_THAT(shareAnd("btn_send"), Contains("action-share-complete"));
    standIn<device::SharingStandIn>(&device::Device::sharing).refusing = true;
    shareAnd("btn_send");
    EXPECT_EQ(std::tuple(*completed, *cancelled, *failed), std::tuple(1, 1, 1));
}

}  // namespace
}  // namespace mobile
