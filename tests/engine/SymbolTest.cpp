/*
 * Feeds small JSON libraries to the engine and checks the display trees that come out. load()
 * writes the text to a temporary file and has the library read it; instantiate() then builds a
 * clip by symbol name, and step() plays it. Clips of class Probe report their set-up to a shared
 * Heard, so the order of building can be read as a string. Faults in the JSON must surface while
 * the file is read, before a clip is built.
 */
#include <gmock/gmock.h>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

struct Heard {
    std::string text;
};

/// Notes its own name and its parent's when it is set up.
struct Probe : Clip {
    void setUp() override {
        // A parent without a name still adds the "<", so "a< " proves that a was already linked
        // when it was set up.
        shared<Heard>().text += name + (parent() ? "<" + parent()->name : "") + ' ';
    }
};

struct SymbolTest : support::EngineTest {
    void load(std::string_view json) {
        // The class goes in first because loadFile refuses a class name it cannot find, as the
        // case with "Absent" shows.
        library().addClass<Probe>("Probe");
        library().loadFile(folder.write("test.json", json));
    }
    support::TempFolder folder;
};

TEST_F(SymbolTest, TreesAreLinkedBeforeChildrenAndThenParentsAreSetUp) {
    load(R"({"symbols": {
        "part": {"class": "Probe", "children": [{"name": "leaf", "class": "Probe"}]},
        "whole": {"frames": 3, "labels": {"late": 3}, "play": false, "children": [
            {"name": "a", "symbol": "part"},
            {"children": [{"name": "b", "symbol": "part", "on": "late"}]}]}}})");
    // b is absent at first because it is on from frame 3. Its wrapper has no frames of its own, so
    // "late" is a label of whole.
    const auto clip = instantiate("whole");
    EXPECT_EQ(shared<Heard>().text, "leaf<a a< ");
    EXPECT_EQ(clip->find("b"), nullptr);
    clip->gotoAndStop("late");
    EXPECT_EQ(shared<Heard>().text, "leaf<a a< leaf<b b< ");
    EXPECT_NE(clip->find("b"), nullptr);
    EXPECT_EQ(library().create("nothing"), nullptr);
}

TEST_F(SymbolTest, FramesMoveKeysRunScriptsAndKeepTheOrderOfChildren) {
    load(R"({"symbols": {"clip": {"frames": 11, "loop": false, "children": [
        {"name": "mover", "at": [0, 7], "keys": {"1": {"x": 0}, "11": {"x": 100, "ease": "in"}}},
        {"name": "guest", "on": "4-6"},
        {"name": "top"}]}}})");
    const auto clip = stage().addChild(instantiate("clip"));
    clip->addChild(make<Sprite>())->name = "added";
    int runs = 0;
    clip->script(11, [&] { ++runs; });

    step(5);
    // Five steps lead from frame 1 to 6, halfway between the keys at 1 and 11. Easing in squares
    // the 0.5, so x is 25 and not 50. The guest is still on at 6 and stands between mover and top,
    // although it came later.
    EXPECT_EQ(clip->child("mover").position(), (Point{25, 7}));
    std::string order;
    for (const auto& child : clip->children()) order += child->name + ' ';
    EXPECT_EQ(order, "mover guest top added ");
    step(20);
    EXPECT_EQ(clip->find("guest"), nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(SymbolTest, ASequenceLoopsWithinItsLabel) {
    load(R"({"symbols": {"clip": {"frames": 9, "labels": {"a": 1, "b": 4, "c": 7}}}})");
    const auto clip = stage().addChild(instantiate("clip"));
    clip->playSequence("b");
    // Sequence b covers frames 4 to 6, since c begins at 7. Seven steps from 4 give 5, 6, 4, 5, 6,
    // 4, 5.
    step(7);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->currentLabel(), "b");
}

TEST_F(SymbolTest, StylesInheritTakeParametersAndSpliceChildren) {
    load(R"({"styles": {
        "sign": {"$word": "plain", "$extra": null, "$more": [], "alpha": 0.5, "children": [
            {"name": "tf", "text": "say $word", "size": [10, 10]},
            {"if": "$extra", "name": "extra"}, "$more"]},
        "loud": {"style": "sign", "$word": "LOUD"},
        "echo": {"style": "sign", "$more": [{"name": "tf_echo", "text": "$word", "size": [10, 10]}]}},
      "symbols": {"two": {"style": "echo", "$word": "twice"},
                  "one": {"style": "loud", "alpha": 0.25, "$more": [{"name": "spliced"}]}}})");
    // The nearest value wins: LOUD over plain, alpha 0.25 over 0.5. A null $extra drops the child
    // with that "if", and the list in $more takes the place of its string.
    const auto clip = instantiate("one");
    EXPECT_EQ(clip->child<TextField>("tf").text(), "say LOUD");
    EXPECT_EQ(clip->alpha, 0.25);
    EXPECT_EQ(clip->find("extra"), nullptr);
    EXPECT_NE(clip->find("spliced"), nullptr);
    // The $word inside echo's $more is filled in from the symbol that uses the style.
    EXPECT_EQ(instantiate("two")->child<TextField>("tf_echo").text(), "twice");
}

TEST_F(SymbolTest, ABadFileIsBlamedByFileAndKey) {
    // The message gives a child's path: a.kid by name, f.0 by position when it has no name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"symbols": {"a": {"children": [{"name": "kid", "colour": 1}]}}})",
         "a.kid: unknown key \"colour\""},
        {R"({"symbols": {"b": {"at": "left"}}})", "b: \"at\""},
        {R"({"symbols": {"c": {"style": "absent"}}})", "c: no style \"absent\""},
        {R"({"symbols": {"d": {"class": "Absent"}}})", "d: no class \"Absent\""},
        {R"({"symbols": {"e": {"children": [{"symbol": "e"}]}}})", "holds itself"},
        {R"({"symbols": {"f": {"children": [{"on": "never"}]}}})", "f.0: no label \"never\""},
        {R"({"symbols": )", "parse error"},
    };
    for (const auto& [json, blame] : cases) {
        EXPECT_THAT([&] { load(json); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(
                        testing::HasSubstr("test.json"), testing::HasSubstr(blame))));
    }
}

}  // namespace
}  // namespace engine
