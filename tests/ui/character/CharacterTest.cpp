/*
 * Checks that a character's parts wear its look and that its animations move and branch as they
 * should. A part shows its look as its current frame, so the tests set a body or drill number and
 * compare frames. Some characters come from the game's own symbols, others from small trees
 * written to a file and loaded into the library. Random branches are entered hundreds of times and
 * their counts held to a tolerance.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "support/GameTest.h"
#include "ui/character/CharacterTween.h"
#include "ui/character/CustomCharacter.h"
#include "ui/character/CustomPart.h"

namespace {

using engine::Clip;

class Character : public support::GameTest {
protected:
    Character() { launchVeteran(); }

    // Adds the character to the root, so that stepping the game plays it; the caller removes it if
    // the next one is to stand alone.
    static std::shared_ptr<ui::CustomCharacter> show(std::string_view symbol) {
        return framework::Framework::root().addChild(
            engine::instantiate<ui::CustomCharacter>(symbol));
    }

    // Gathers the frames of the parts of one type, at whatever depth. Being a set, it has a single
    // value when they all agree and is empty when there is no such part.
    template <class Part>
    static std::set<int> framesOf(const engine::DisplayObject& object) {
        if (const auto* part = dynamic_cast<const Part*>(&object)) return {part->currentFrame()};
        std::set<int> frames;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
            for (const auto& child : sprite->children()) frames.merge(framesOf<Part>(*child));
        }
        return frames;
    }
};

// A part that is nested too deep, or built on a later frame, would fall back to the first pet.
TEST_F(Character, EveryPartWearsTheLookThroughoutEveryAnimation) {
    for (const auto& [symbol, holdsDrill] : {std::pair{"Res_pet", true},
                                             {"Res_pet_idle", true},
                                             {"Res_pet_happy", true},
                                             {"Res_pet_bare", false},
                                             {"Res_pet_sad", false}}) {
        SCOPED_TRACE(symbol);
        const auto pet = show(symbol);
        pet->customData.setBody(25);
        pet->customData.setDrill(29);
        // Looks every 10 frames, 1500 frames in all, to catch parts that are built late in an
        // animation.
        for (int i = 0; i < 150; ++i) {
            step(10);
            ASSERT_EQ(framesOf<ui::CBody>(*pet), std::set{25});
            ASSERT_EQ(framesOf<ui::CDrill>(*pet), holdsDrill ? std::set{29} : std::set<int>{});
        }
        pet->removeFromParent();
    }
}

// A part wears the look of the nearest character among its seven closest containers.
TEST_F(Character, APartFollowsOnlyTheNearestCharacterWithinSevenContainers) {
    // The count includes the character itself: for 7, the loop adds six plain containers and the
    // last line the seventh. Whatever is passed as `inner` becomes a sibling of that branch.
    const auto nest = [](int containers, std::string_view inner) {
        std::string tree = R"({"name": "part", "class": "CBody", "frames": 25})";
        for (int i = 1; i < containers; ++i) tree = fmt::format(R"({{"children": [{}]}})", tree);
        return fmt::format(R"({{"class": "CustomCharacter", "children": [{}{}]}})", tree, inner);
    };
    const std::string inner = R"(, {"name": "inner", "class": "CustomCharacter", "children": [
        {"name": "own", "class": "CBody", "frames": 25}]})";
    const std::string symbols =
        fmt::format(R"({{"symbols": {{"seven": {}, "eight": {}, "twice": {}}}}})", nest(7, ""),
                    nest(8, ""), nest(1, inner));
    engine::library().loadFile(folder.write("nests.json", symbols));

    // At seven containers the part follows to frame 7; at eight the character is out of reach and
    // the part stays on frame 1.
    for (const auto& [symbol, worn] : {std::pair{"seven", 7}, {"eight", 1}}) {
        SCOPED_TRACE(symbol);
        const auto pet = show(symbol);
        int changes = 0;
        pet->listen(*pet, engine::Event::CHANGE, [&] { ++changes; });
        pet->customData.setBody(7);
        pet->customData.setBody(7);
        EXPECT_EQ(changes, 2) << "a set sends its change even when the value stays";
        EXPECT_EQ(pet->find<Clip>("part")->currentFrame(), worn);
    }

    const auto outer = show("twice");
    auto& inside = outer->child<ui::CustomCharacter>("inner");
    outer->customData.setBody(3);
    inside.customData.setBody(5);
    EXPECT_EQ(outer->find<Clip>("part")->currentFrame(), 3);
    EXPECT_EQ(inside.child<Clip>("own").currentFrame(), 5);
    // Only the outer look changes here. The inner part keeps 5 because its nearest character is
    // the inner one.
    outer->customData.setBody(9);
    EXPECT_EQ(inside.child<Clip>("own").currentFrame(), 5);
}

TEST_F(Character, BreathesInCounterPhaseUntilStopped) {
    const auto pet = show("Res_pet");
    auto& breath = pet->child<ui::CharacterTween>("mc");
    const auto scales = [&body = breath.child("mc")] {
        return engine::Point{body.scaleX, body.scaleY};
    };
    // Width and height trade places every 18 frames: 1 by 0.9 at frame 18, then 0.9 by 1 at frame
    // 36.
    step(18);
    EXPECT_EQ(scales(), (engine::Point{1, 0.9}));
    step(18);
    EXPECT_EQ(scales(), (engine::Point{0.9, 1}));

    breath.stopTween();
    step(7);
    EXPECT_EQ(scales(), (engine::Point{1, 1}));
}

TEST_F(Character, IdlesWithHopsAndWavesAtEvenOdds) {
    const auto pet = engine::instantiate("Res_pet_idle");
    auto& idle = static_cast<Clip&>(*pet->children().front());
    const int hop = idle.frameOf("jump");
    const int wave = idle.frameOf("hand");
    // Pairs a branching frame with what happens when there is no hop: a wave at 140 and 260, or
    // simply playing on from 157.
    for (const auto& [frame, otherwise] : {std::pair{140, wave}, {157, 157}, {260, wave}}) {
        SCOPED_TRACE(frame);
        std::map<int, int> outcomes;
        for (int i = 0; i < 400; ++i) {
            // Steps off the frame first, so that each round enters it anew even if the last one
            // stayed there.
            idle.gotoAndPlay(frame - 1);
            idle.gotoAndPlay(frame);
            ++outcomes[idle.currentFrame()];
        }
        // With 400 rounds at even odds the standard deviation is 10, so 40 allows four of them.
        // The sum below rules out a third outcome.
        EXPECT_NEAR(outcomes[hop], 200, 40);
        EXPECT_EQ(outcomes[hop] + outcomes[otherwise], 400);
    }
}

TEST_F(Character, CheersThreeHopsOnAverage) {
    const auto pet = engine::instantiate("Res_pet_happy");
    auto& cheer = static_cast<Clip&>(*pet->children().front());
    int repeats = 0;
    for (int i = 0; i < 900; ++i) {
        cheer.gotoAndPlay(17);
        cheer.gotoAndPlay(18);
        repeats += cheer.currentFrame() == cheer.frameOf("loop");
    }
    // Repeating with odds of two in three gives 1 / (1 - 2/3) = 3 hops on average, and 600 repeats
    // in 900 rounds. The standard deviation is about 14, so 50 allows some three and a half.
    EXPECT_NEAR(repeats, 600, 50);
}

}  // namespace
