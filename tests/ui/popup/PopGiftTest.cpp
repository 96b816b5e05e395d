/*
 * Plays the gift popup through whole launches and checks when a share brings the fever popup. The
 * tests of the first fixture run once for each phone that phones() gives, and send their shares
 * through share(), which taps by name. The last test swaps the device's sharing for a recorder and
 * compares the shared pictures, by address, with the gallery of ShareManager.
 */
#include <algorithm>
#include <span>

#include "device/Device.h"
#include "device/standin/SharingStandIn.h"
#include "mobile/ShareManager.h"
#include "support/BothPhonesTest.h"
#include "ui/popup/PopFever.h"
#include "ui/popup/PopGift.h"

namespace ui {
namespace {

class PopGiftTest : public support::BothPhonesTest {
protected:
    // Sets time_fever to msAgo milliseconds before the fixture's date: 0 is a fever just now,
    // kDayMs one a day old.
    void launchAfterFever(double msAgo) {
        launchVeteran({{"time_fever", date - msAgo}});
        step(60);
        PopGift::create();
        step(30);
    }
    // btn_allow is tapped only when it is shown, so a test need not know whether that question
    // comes before the sheet.
    void share(std::string_view answer) {
        tap("Res_pop_gift.btn_share");
        if (shows("btn_allow")) tap("btn_allow");
        tap(answer);
    }
};
INSTANTIATE_TEST_SUITE_P(, PopGiftTest, PopGiftTest::phones(), PopGiftTest::nameOf);

constexpr double kDayMs = 24 * 60 * 60 * 1000;

TEST_P(PopGiftTest, TheFirstFeverComesOnceWhetherOrNotAPictureIsShared) {
    for (const bool shared : {false, true}) {
        launchVeteran({{"time_fever", nullptr}});
        step(60);
        tap("gift");
        EXPECT_EQ(PopGift::create(), PopGift::pop());
        shared ? share("btn_send") : back();
        // One back() or one share has emptied the stack, so the create() above added no second
        // popup. PopFever is open by now, which shows that it does not count in this length.
        EXPECT_EQ(Popup::getLength(), 0U);
        ASSERT_TRUE(PopFever::pop());
        PopFever::pop()->removeFromParent();
        EXPECT_FALSE(shows("Res_pop_fever"));
    }
}

TEST_P(PopGiftTest, LaterFeversNeedAShareAndAFinishedCoolDown) {
    launchAfterFever(kDayMs);
    tap("Res_pop_gift.btn_close");
    EXPECT_FALSE(PopFever::pop());

    tap("gift");
    if (!onAndroid()) {  // Android cannot tell a cancelled share from a finished one
        share("btn_cancel");
        tap("Res_pop_gift.btn_close");
        EXPECT_TRUE(PopGift::pop()) << "it ignores taps for two seconds";
        step(60);
    }
    share("btn_send");
    EXPECT_TRUE(PopFever::pop());

    // No time has passed since the last fever, so the finished share closes the gift popup but
    // brings no fever.
    launchAfterFever(0);
    share("btn_send");
    EXPECT_FALSE(PopGift::pop());
    EXPECT_FALSE(PopFever::pop());
}

class PictureRecorder : public device::SharingStandIn {
public:
    using SharingStandIn::SharingStandIn;

    void showSheet(const std::string&, const engine::Bitmap& picture) override {
        // Keeps bare addresses, so the pictures must outlive the recorder, and picture(i) must
        // give the same object each time for the comparison to hold.
        shared.push_back(&picture);
    }

    std::vector<const engine::Bitmap*> shared;
};

using GiftPictures = support::GameTest;

TEST_F(GiftPictures, OnIosEachIsSharedOnceBeforeTheSameOrderRepeats) {
    options.device = device::Model::ios;
    launchVeteran({{"time_fever", date}});
    const auto recorder = std::make_shared<PictureRecorder>(folder.path());
    device::current().sharing = recorder;

    const int count = mobile::ShareManager::pictureCount();
    for (int i = 0; i < 2 * count; ++i) {
        PopGift::create();
        step(30);
        tap("Res_pop_gift.btn_share", 0);
        back();
    }

    std::vector<const engine::Bitmap*> gallery;
    for (int i = 0; i < count; ++i) gallery.push_back(&mobile::ShareManager::picture(i));
    // Has to be an ASSERT: first() and last() below are undefined on a recording shorter than the
    // gallery.
    ASSERT_EQ(std::ssize(recorder->shared), 2 * count);
    const auto firstRound = std::span(recorder->shared).first(gallery.size());
    const auto secondRound = std::span(recorder->shared).last(gallery.size());
    // A picture repeated or skipped in the first round fails here. The order itself is free, and
    // the next check ties the second round to it.
    EXPECT_TRUE(std::ranges::is_permutation(firstRound, gallery));
    EXPECT_TRUE(std::ranges::equal(firstRound, secondRound));
}

}  // namespace
}  // namespace ui
