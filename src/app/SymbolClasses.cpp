/*
 * Ties C++ classes to the plain names by which symbol files refer to them. One function does all
 * the work: for each class it calls addClass on the library it was given, with the type as
 * template argument and the name as a string. No entry reads what an earlier one did, and the file
 * keeps no state of its own. The compiler checks the type but not the string, so a misspelt name
 * still builds. In every entry the string equals the type's name without its namespace, which is
 * the quickest way to check a new one.
 */
#include "app/SymbolClasses.h"

#include "app/AppRoot.h"
#include "app/Res_fx_empty.h"
#include "app/mc_logo_1.h"
#include "engine/symbol/Library.h"
#include "framework/LocalizingSprite.h"
#include "mobile/PopCrossPromotion.h"
#include "run/Controller.h"
#include "run/fx/FxGuard.h"
#include "run/intro/IntroClips.h"
#include "run/pet/DrillStroke.h"
#include "ui/character/CharacterTween.h"
#include "ui/character/CustomCharacter.h"
#include "ui/character/CustomPart.h"
#include "ui/character/DrillMeter.h"
#include "ui/character/PetDummy.h"
#include "ui/character/PetMotions.h"
#include "ui/character/PetTitle.h"
#include "ui/character/PetTitleDaily.h"
#include "ui/fx/FeverRain.h"
#include "ui/fx/FxBlock.h"
#include "ui/fx/FxCan.h"
#include "ui/fx/FxGold.h"
#include "ui/fx/FxScore.h"
#include "ui/fx/FxStage.h"
#include "ui/fx/TwBase.h"
#include "ui/home/Badge.h"
#include "ui/home/CustomScroll.h"
#include "ui/home/DrillPrice.h"
#include "ui/home/DrillScroll.h"
#include "ui/home/LineBox.h"
#include "ui/home/MainButton.h"
#include "ui/home/OptionButton.h"
#include "ui/home/SceneCustom.h"
#include "ui/home/SceneDrill.h"
#include "ui/home/SceneMain.h"
#include "ui/home/SceneShop.h"
#include "ui/home/SlotCan.h"
#include "ui/home/Tutorial.h"
#include "ui/home/ViewBox.h"
#include "ui/home/ViewFever.h"
#include "ui/home/ViewGoal.h"
#include "ui/offer/AD2xButton.h"
#include "ui/offer/AD2xMoreButton.h"
#include "ui/offer/AD2xTimer.h"
#include "ui/offer/ADGoldButton.h"
#include "ui/offer/BtnOtherGame.h"
#include "ui/offer/GameCenterButton.h"
#include "ui/offer/LikeButton.h"
#include "ui/offer/LineGift.h"
#include "ui/offer/LineMovie.h"
#include "ui/offer/YoutubeButton.h"
#include "ui/popup/PopAsk.h"
#include "ui/popup/PopCan.h"
#include "ui/popup/PopContinue.h"
#include "ui/popup/PopCoupon.h"
#include "ui/popup/PopExit.h"
#include "ui/popup/PopFever.h"
#include "ui/popup/PopFull.h"
#include "ui/popup/PopGameover.h"
#include "ui/popup/PopGift.h"
#include "ui/popup/PopInfo.h"
#include "ui/popup/PopLocal.h"
#include "ui/popup/PopMysteryBox.h"
#include "ui/popup/PopNewCharacter.h"
#include "ui/popup/PopNewDrill.h"
#include "ui/popup/PopNewScore.h"
#include "ui/popup/PopNewStart.h"
#include "ui/popup/PopOption.h"
#include "ui/popup/PopPause.h"
#include "ui/popup/PopRecall.h"
#include "ui/popup/PopResume.h"
#include "ui/popup/PopTitle.h"
#include "ui/popup/view_tutorial_317.h"
#include "ui/upgrade/PopShop.h"
#include "ui/upgrade/PopUpgrade.h"
#include "ui/upgrade/SceneUpgrade.h"
#include "ui/upgrade/SlotUpgrade.h"
#include "ui/widget/BtnNotification.h"
#include "ui/widget/CircleButton.h"
#include "ui/widget/Column.h"
#include "ui/widget/CouponHint.h"
#include "ui/widget/TouchButton.h"
#include "ui/widget/UIBar.h"
#include "ui/widget/ViewTimer.h"
#include "ui/widget/Viewer.h"

namespace app {

// Changes the caller's library in place and reports nothing back. No exception is caught here, so
// if one call threw, the classes below it would stay unregistered. A new class needs two edits,
// its include above and its entry here.
void addSymbolClasses(engine::Library& library) {
    // The shell
    library.addClass<AppRoot>("AppRoot");
    // The class matters to this symbol because it corrects its own scale on each frame. With a
    // stage scale of 2 by 1.5 it takes the smaller, 1.5, and sets its own scales to 0.75 and 1, so
    // that both axes end at 1.5.
    library.addClass<mc_logo_1>("mc_logo_1");
    library.addClass<Res_fx_empty>("Res_fx_empty");
    // The type is qualified but the name is not. Classes from app, framework, mobile, run and ui
    // therefore share one flat set of names, and two classes with the same short name would claim
    // the same entry.
    library.addClass<framework::LocalizingSprite>("LocalizingSprite");

    // Phone and web services
    library.addClass<mobile::PopCrossPromotion>("PopCrossPromotion");

    // The run
    library.addClass<run::Controller>("Controller");
    library.addClass<run::FxGuard>("FxGuard");
    library.addClass<run::DrillStroke>("DrillStroke");
    // This class and Res_mc_ending have no include named after them, so search by class name, not
    // by file name, to find their definitions. The trailing number belongs to the name and has to
    // stay in the string.
    library.addClass<run::pop_turn_on_sound_9>("pop_turn_on_sound_9");
    library.addClass<run::Res_mc_ending>("Res_mc_ending");

    // The run's popups
    library.addClass<ui::PopTitle>("PopTitle");
    library.addClass<ui::PopPause>("PopPause");
    library.addClass<ui::PopResume>("PopResume");
    library.addClass<ui::PopContinue>("PopContinue");
    library.addClass<ui::PopGameover>("PopGameover");
    // Its header lies under ui/offer, while its neighbours' lie under ui/popup: the groups here do
    // not follow the folders.
    library.addClass<ui::LineMovie>("LineMovie");
    library.addClass<ui::PopNewScore>("PopNewScore");
    library.addClass<ui::view_tutorial_317>("view_tutorial_317");

    // Widgets and effects
    library.addClass<ui::TouchButton>("TouchButton");
    library.addClass<ui::CircleButton>("CircleButton");
    library.addClass<ui::BtnNotification>("BtnNotification");
    library.addClass<ui::UIBar>("UIBar");
    library.addClass<ui::ViewTimer>("ViewTimer");
    library.addClass<ui::CouponHint>("CouponHint");
    // Gold and gem each have a type and a name of their own, so a symbol file chooses between them
    // by name alone, with no parameter passed here.
    library.addClass<ui::ViewerGold>("ViewerGold");
    library.addClass<ui::ViewerGem>("ViewerGem");
    library.addClass<ui::FxGold>("FxGold");
    library.addClass<ui::FxGem>("FxGem");
    library.addClass<ui::FxExp>("FxExp");
    // The three Tw classes are entered one by one. TwBase.h is included, yet no entry is called
    // TwBase, so a symbol cannot get a class by that name from this list.
    library.addClass<ui::TwCoin>("TwCoin");
    library.addClass<ui::TwGem>("TwGem");
    library.addClass<ui::TwExp>("TwExp");
    library.addClass<ui::FxCan>("FxCan");
    library.addClass<ui::FeverRain>("FeverRain");
    library.addClass<ui::FxScore>("FxScore");
    library.addClass<ui::FxStage>("FxStage");
    library.addClass<ui::FxBlock>("FxBlock");

    // Home
    library.addClass<ui::PopFever>("PopFever");
    library.addClass<ui::PopMysteryBox>("PopMysteryBox");
    library.addClass<ui::MainButton>("MainButton");
    library.addClass<ui::OptionButton>("OptionButton");
    library.addClass<ui::SceneMain>("SceneMain");
    library.addClass<ui::SlotCan>("SlotCan");
    library.addClass<ui::ViewBox>("ViewBox");
    library.addClass<ui::ViewGoal>("ViewGoal");
    library.addClass<ui::ViewFever>("ViewFever");
    library.addClass<ui::LineBox>("LineBox");
    library.addClass<ui::PopCan>("PopCan");
    // Each tutorial step is a separate class. A further step needs its own entry, since
    // registering one of these does nothing for the others.
    library.addClass<ui::TutoriStart>("TutoriStart");
    library.addClass<ui::TutoriReward>("TutoriReward");
    library.addClass<ui::TutoriUpgrade>("TutoriUpgrade");

    // Characters, pickers and shop
    library.addClass<ui::CBody>("CBody");
    library.addClass<ui::CDrill>("CDrill");
    library.addClass<ui::CharacterTween>("CharacterTween");
    library.addClass<ui::CustomCharacter>("CustomCharacter");
    library.addClass<ui::PetDummy>("PetDummy");
    library.addClass<ui::PetTitle>("PetTitle");
    library.addClass<ui::PetTitleDaily>("PetTitleDaily");
    // These three names are in lower case with a number at the end, unlike their neighbours.
    // Bringing them into line with the other class names would change the strings that symbol
    // files have to match.
    library.addClass<ui::happy_jump_56>("happy_jump_56");
    library.addClass<ui::pet_motion_98>("pet_motion_98");
    library.addClass<ui::player_drill_push_64>("player_drill_push_64");
    library.addClass<ui::DrillMeter>("DrillMeter");
    library.addClass<ui::CustomScroll>("CustomScroll");
    library.addClass<ui::DrillScroll>("DrillScroll");
    library.addClass<ui::DrillPrice>("DrillPrice");
    library.addClass<ui::SceneCustom>("SceneCustom");
    library.addClass<ui::SceneDrill>("SceneDrill");
    library.addClass<ui::SceneShop>("SceneShop");
    // The three badges share no entry, though no include is named after any of them. Each must be
    // listed for its own name to be known.
    library.addClass<ui::BadgePet>("BadgePet");
    library.addClass<ui::BadgeDrill>("BadgeDrill");
    library.addClass<ui::BadgeUpgrade>("BadgeUpgrade");
    library.addClass<ui::SlotUpgrade>("SlotUpgrade");
    library.addClass<ui::SceneUpgrade>("SceneUpgrade");
    library.addClass<ui::PopUpgrade>("PopUpgrade");
    library.addClass<ui::PopShop>("PopShop");

    // Dialogs
    library.addClass<ui::PopAsk>("PopAsk");
    library.addClass<ui::PopFull>("PopFull");
    library.addClass<ui::PopExit>("PopExit");
    library.addClass<ui::PopInfo>("PopInfo");
    library.addClass<ui::PopGift>("PopGift");
    library.addClass<ui::PopOption>("PopOption");
    library.addClass<ui::PopLocal>("PopLocal");
    library.addClass<ui::PopCoupon>("PopCoupon");
    library.addClass<ui::PopNewCharacter>("PopNewCharacter");
    library.addClass<ui::PopNewDrill>("PopNewDrill");
    library.addClass<ui::PopNewStart>("PopNewStart");
    library.addClass<ui::PopRecall>("PopRecall");
    library.addClass<ui::AD2xButton>("AD2xButton");
    library.addClass<ui::AD2xMoreButton>("AD2xMoreButton");
    library.addClass<ui::AD2xTimer>("AD2xTimer");
    library.addClass<ui::ADGoldButton>("ADGoldButton");
    library.addClass<ui::LikeButton>("LikeButton");
    library.addClass<ui::YoutubeButton>("YoutubeButton");
    library.addClass<ui::BtnOtherGame>("BtnOtherGame");
    library.addClass<ui::LineGift>("LineGift");
    // A class from the widget folder, listed among the dialogs. Look through the whole function
    // before adding a class, as it may already stand in another group.
    library.addClass<ui::Column>("Column");
    // No include is named after this class or RankingButton, and GameCenterButton.h has no entry
    // of its own name.
    library.addClass<ui::AchievementButton>("AchievementButton");
    library.addClass<ui::RankingButton>("RankingButton");
}

}  // namespace app
