/*
 * Opens the game's dialogs, most of them over the home screen, and checks what they show, log,
 * save and leave open behind them. The fixture launches a veteran and empties the log, so what a
 * test later takes from it was caused by that test. Buttons are tapped by name, while inventory,
 * sound and language are read straight from their managers. Several tests launch the app again to
 * tell what is saved from what lasts only while it runs.
 */
#include <algorithm>

#include "engine/display/TextField.h"
#include "framework/GameData.h"
#include "framework/Localizing.h"
#include "framework/Settings.h"
#include "framework/SoundMaster.h"
#include "progress/BuffManager.h"
#include "progress/CanManager.h"
#include "progress/InvenManager.h"
#include "support/GameTest.h"
#include "ui/popup/PopAsk.h"
#include "ui/popup/PopInfo.h"
#include "ui/popup/PopNewCharacter.h"
#include "ui/popup/PopNewDrill.h"
#include "ui/popup/PopParticle.h"

namespace ui {
namespace {

using framework::Framework;
using framework::Localizing;
using progress::InvenManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogsTest : public support::GameTest {
protected:
    void SetUp() override {
        launchVeteran();
        step(30);
        game->takeLog();
    }
};

TEST_F(DialogsTest, AQuestionCannotBeAnsweredAtOnceAndTheBackKeyMeansNo) {
    int accepted = 0;
    // Each question gets its own listener on the shared counter, so a yes to any of them would
    // show in accepted. The need value reappears in the logged event name.
    const auto ask = [&](int need) {
        const auto question = PopAsk::create();
        question->need = need;
        question->listen(*question, engine::Event::COMPLETE, [&] { ++accepted; });
        return question;
    };

    const auto first = ask(3);
    const auto& yes = first->child("btn_yes");
    step(59);
    EXPECT_EQ(yes.alpha, 0);
    // Taps the place where the button will appear, to show that a touch there is ignored while it
    // is still invisible. Two more steps, 61 in all, make it answer.
    game->tapAt(yes.localToGlobal({}));
    EXPECT_EQ(accepted, 0);
    step(2);
    tap("btn_yes");
    EXPECT_EQ(accepted, 1);

    // Both questions are refused with the back key, but only the one with need 4 is logged; a need
    // of 0 leaves no event.
    for (const int need : {4, 0}) {
        ask(need);
        back();
    }
    EXPECT_EQ(accepted, 1);
    EXPECT_THAT(game->takeLog().events, ElementsAre("action-PopAsk-3-yes", "action-PopAsk-4-no"));
}

TEST_F(DialogsTest, FullSlotsAreAskedAboutUntilTheFirstYes) {
    auto& cans = progress::CanManager::getInstance();
    while (!cans.isFull()) cans.push(10, 0);
    int started = 0;
    const auto start = [&] {
        Framework::logic().gameStart([&] { ++started; });
        step(20);
    };

    start();
    tap("Res_popFull.btn_no");
    EXPECT_EQ(started, 0);
    start();
    tap("Res_popFull.btn_yes");
    EXPECT_EQ(started, 1);
    // The earlier yes is remembered, so this start goes ahead without a question.
    start();
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(shows("Res_popFull"));
    // With no free slot the run is marked as unrewarded. The mark is set anew at each start, so it
    // goes once a slot has been freed.
    EXPECT_TRUE(Framework::data().isNotReward);

    cans.remove(0);
    start();
    EXPECT_FALSE(Framework::data().isNotReward);
}

TEST_F(DialogsTest, TheInfoCardListsEveryBonusAndShrinksALongList) {
    auto& inven = InvenManager::getInstance();
    const auto buffText = [](int id) { return Localizing::get(fmt::format("buff_{}", id)); };
    tap("btn_info");
    EXPECT_EQ(textOf("Res_pop_info.tf_name"), Localizing::get("pet_name_1"));
    // The first line belongs to the drill's gold bonus and is blank here, which is why the pet's
    // bonus comes after a line break.
    EXPECT_EQ(textOf("Res_pop_info.tf_memo"), "\n" + buffText(InvenManager::getObject(3)->buff));
    game->tapAt({20, 940});
    EXPECT_FALSE(shows("Res_pop_info"));

    // Owning each item in the table and equipping its last drill makes the list as long as it gets
    // here. The buffs are set up again afterwards so that they follow the changed inventory.
    for (const auto& row : InvenManager::CONFIG) inven.getItem(row.index);
    const auto& drill = InvenManager::CONFIG.back();
    inven.equip(drill.index);
    progress::BuffManager::init();
    std::string everything = Localizing::get("buff_gold", drill.buff_gold);
    // The card skips id 9, so the expected text has the gold line and 19 others, 20 lines in all.
    for (int id = 1; id <= 20; ++id) {
        if (id != 9) everything += "\n" + buffText(id);
    }
    const auto card = PopInfo::create();
    const auto& memo = card->child<engine::TextField>("tf_memo");
    EXPECT_EQ(memo.text(), everything);
    EXPECT_EQ(memo.layout().size, 15);
}

TEST_F(DialogsTest, MuteHoldsUntilTheAppIsLeft) {
    tap("btn_option");
    tap("btn_mute");
    // Closing and reopening the popup shows that the mute belongs to the app and not to the popup.
    tap("Res_pop_option.btn_close");
    tap("btn_option");
    EXPECT_EQ(framework::SoundMaster::volume(), 0);
    EXPECT_TRUE(drive::findNode("btn_mute")->object->filter);
    EXPECT_TRUE(shows("btn_mute.icon_off") && !shows("btn_mute.icon"));

    // The mute is not carried over to a new launch: volume, filter and icon are all back to
    // normal.
    launch();
    tap("btn_option");
    EXPECT_EQ(framework::SoundMaster::volume(), 1);
    EXPECT_FALSE(drive::findNode("btn_mute")->object->filter);
    EXPECT_TRUE(shows("btn_mute.icon") && !shows("btn_mute.icon_off"));
}

TEST_F(DialogsTest, TheOptionsWaitBehindThePopupsTheyOpen) {
    tap("btn_option");
    for (const char* button : {"btn_local", "btn_coupon"}) {
        tap(button);
        EXPECT_FALSE(shows("Res_pop_option"));
        back();
        EXPECT_TRUE(shows("Res_pop_option"));
    }
    // Going back removes only the popup on top, and the options that reappear are the same ones,
    // so their opening is logged just once.
    EXPECT_EQ(Popup::getLength(), 1U);
    EXPECT_THAT(game->takeLog().events, ElementsAre("action-game-option", "action-game-local",
                                                    "action-game-coupon(option)"));
}

TEST_F(DialogsTest, EachLinkOfTheOptionsOpensItsPageAndLeavesThemOpen) {
    const auto& links = framework::settings().links;
    // Only the Facebook link is expected to log an event. The events are compared as a whole list,
    // so an extra one from another link fails too.
    const struct {
        const char* button;
        std::string call;
        std::vector<std::string> events;
    } cases[] = {{"btn_facebook", "open link " + links.facebook, {"action-game-link-facebook"}},
                 {"btn_more", "open link " + links.site, {}},
                 {"btn_rate", "rating open store page", {}}};
    tap("btn_option");
    for (const auto& [button, call, events] : cases) {
        SCOPED_TRACE(button);
        game->takeLog();
        tap(button);
        auto log = game->takeLog();
        std::erase(log.events, "stopSession");  // the browser puts the app in the background
        EXPECT_THAT(log.calls, Contains(call));
        EXPECT_EQ(log.events, events);
        tap("btn_back");
        EXPECT_TRUE(shows("Res_pop_option"));
    }
}

TEST_F(DialogsTest, PickingALanguageClosesBothPopupsAndOnlyEnglishRebuildsTheHome) {
    for (const std::string language : {"es", "pt", "ko", "en"}) {
        // Keeps the very button that is on the home now. A rebuilt home has a new button of the
        // same name, so only this object's place on the stage shows the difference. English comes
        // last, so that picking it is a real change from Korean.
        const auto before = drive::findNode("btn_start")->object;
        tap("btn_option");
        tap("btn_local");
        tap("btn_" + language);
        EXPECT_EQ(Localizing::getMode(), language);
        EXPECT_EQ(Popup::getLength(), 0U);
        EXPECT_EQ(before->onStage(), language != "en");
    }
    EXPECT_TRUE(shows("btn_start"));
}

TEST_F(DialogsTest, ANewPetIsEquippedByOkButNotByTheBackKey) {
    // What is stored is the pet's number and not its index, so the check after ok converts index 3
    // with getNumber().
    const auto equipped = [] { return InvenManager::getInstance().customData.body(); };
    PopNewCharacter::create()->init(3);
    back();
    EXPECT_EQ(equipped(), 1);

    PopNewCharacter::create()->init(3);
    step(30);
    EXPECT_EQ(textOf("petTitle.tf_name"), Localizing::get("pet_name_3"));
    tap("Res_pop_new_character.btn_ok");
    EXPECT_EQ(equipped(), InvenManager::getNumber(3));
    EXPECT_THAT(game->takeLog().sounds, Contains("sound_applause"));
}

TEST_F(DialogsTest, ANewDrillShowsItsBonusIfAnyAndCanBeBoastedOf) {
    const auto popup = PopNewDrill::create();
    const auto& memo = popup->child<engine::TextField>("tf_memo");
    popup->init(26);
    EXPECT_THAT(memo.text(), IsEmpty());
    const auto& best = InvenManager::CONFIG.back();
    // The same popup is filled a second time, so the empty memo of drill 26 has to be replaced by
    // the new bonus.
    popup->init(best.index);
    EXPECT_THAT(memo.text(), HasSubstr(std::to_string(best.buff_gold)));
    EXPECT_EQ(popup->child<engine::Clip>("drill").currentFrame(), best.no);

    step(30);
    tap("Res_pop_new_drill.btn_share");
    tap("btn_allow");
    EXPECT_THAT(game->takeLog().calls, Contains(HasSubstr("I got an Drill at #BurrowHen")));
    // Sharing must not close the popup.
    EXPECT_TRUE(popup->onStage());
}

TEST_F(DialogsTest, ConfettiEndsAfterSixtyPiecesAndClearsItself) {
    const auto confetti = Framework::root().addChild(engine::make<PopParticle>());
    step(100);
    EXPECT_THAT(confetti->children(), testing::Not(IsEmpty()));
    step(1200);
    // The count covers the pieces made and does not fall as they vanish: it stays at 60 when no
    // child is left.
    EXPECT_EQ(confetti->count(), 60U);
    EXPECT_THAT(confetti->children(), IsEmpty());
}

TEST_F(DialogsTest, TheRecallRefundsByLevelEvenIfTheAppIsLeftAtOnce) {
    // The level is a JSON value so that the last row can be null, meaning nothing to recall: it
    // pays 0 gems and must log no event.
    const struct {
        nlohmann::json level;
        int frame;
        int gems;
    } cases[] = {{2, 1, 150}, {4, 2, 500}, {nullptr, 1, 0}};
    for (const auto& [level, frame, gems] : cases) {
        // Earlier rows have left gems in the save, so each row starts again from 0.
        game->set("gem", 0);
        game->set("item_can_speed", level);
        game->open("recall");
        step(30);
        EXPECT_EQ(frameOf("Res_pop_recall"), frame);
        tap("Res_pop_recall.btn_ok", 1);
        // One step after ok the refund is not in the gems yet; the launch below happens in that
        // gap and must still find it paid.
        EXPECT_EQ(game->state()["gem"], 0);
        const auto logged = game->takeLog().events;
        EXPECT_EQ(std::ranges::count(logged, "action-popRecall-" + std::to_string(gems)),
                  gems > 0 ? 1 : 0);

        launch();
        EXPECT_EQ(game->state()["gem"], gems);
        // The level is cleared along with the refund, so the same upgrade is not left to be
        // refunded again.
        EXPECT_FALSE(Framework::data().memoryLoad().item_can_speed);
    }
}

}  // namespace
}  // namespace ui
