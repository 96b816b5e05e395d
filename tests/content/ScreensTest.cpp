/*
 * Applies the checks of texts and buttons to the real content in each language: first to every
 * symbol by itself, frame by frame, then to the screens that the tours pass through. The last test
 * breaks a popup on purpose, to show that the checks notice it and name one fault at a time.
 */
#include "content/Inspection.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "support/GameTest.h"
#include "tour/Guide.h"
#include "tour/Symbols.h"
#include "tour/Tours.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Shows every frame of every timeline in it, and gathers the faults of the texts on each.
void stepThrough(engine::DisplayObject& object, Faults& faults) {
    auto* clip = object.asClip();
    // What is not a clip has no frames to step through, so its texts are checked once as they are.
    if (!clip) return faults.merge(textFaults(object));
    // Held, so that a new child never has the address of one that has gone.
    std::set<std::shared_ptr<engine::DisplayObject>> seen;
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        if (clip->totalFrames() > 1) clip->gotoAndStop(frame);
        // Walks over a copy of the list, which stays valid even if the children change while one
        // of them is stepped through.
        for (const auto& child : std::vector(clip->children())) {
            // A child goes through its own timeline only when it first appears. If it stays on
            // later frames, the check below still covers it there, in the state it was left in.
            if (seen.insert(child).second) stepThrough(*child, faults);
        }
        faults.merge(textFaults(*clip));
    }
}

class EveryLanguage : public testing::TestWithParam<std::string_view> {
protected:
    EveryLanguage() { options.lang = GetParam(); }

    app::Options options;
};

TEST_P(EveryLanguage, EverySymbolBuildsOnEveryFrameAndItsTextsFit) {
    tour::Guide guide(options);
    guide.launchVeteran();
    for (const auto& name : tour::loadEverySymbol()) {
        // Fresh for each symbol, so that a fault is reported under the name of the symbol it was
        // found in.
        Faults faults;
        EXPECT_NO_THROW(stepThrough(*engine::library().create(name), faults)) << name;
        EXPECT_THAT(faults, IsEmpty()) << name;
    }
}

TEST_P(EveryLanguage, OnEveryScreenTheTextsFitAndTheButtonsSuitAFinger) {
    for (const auto& tour : tour::tours()) {
        // The callback does the checking, and the guide calls it with the name of the screen. A
        // tour that throws fails by itself, and the next one still gets a new guide.
        tour::Guide guide(options, [](drive::Driver&, const std::string& screen) {
            Faults faults = buttonFaults();
            faults.merge(textFaults(engine::stage()));
            // The overlay is checked separately, as the stage's own tree does not stand in for it.
            faults.merge(textFaults(engine::stage().overlay()));
            EXPECT_THAT(faults, IsEmpty()) << screen;
        });
        EXPECT_NO_THROW(tour.walk(guide)) << tour.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryLanguage, testing::ValuesIn(tour::kLanguages),
                         [](const auto& language) { return std::string(language.param); });

using Inspection = support::GameTest;

TEST_F(Inspection, NoticesEachKindOfFault) {
    launchVeteran();
    tap("btn_option");
    const auto popup = drive::findNode("Res_pop_option").value().object;
    auto& label = dynamic_cast<engine::TextField&>(*drive::findNode("btn_mute.tf").value().object);
    for (const auto& [text, fault] : {std::pair{"A label far too long for any button", "overflows"},
                                      {"☃", "font lacks"},
                                      {"Olé", "font lacks"}}) {
        label.setText(text);
        // Expects exactly one fault, so each text must set off its own check and no other. The new
        // text replaces the last, which clears the fault before.
        EXPECT_THAT(textFaults(*popup), ElementsAre(HasSubstr(fault))) << text;
    }

    const auto close = drive::findNode("Res_pop_option.btn_close").value().object;
    close->setScale(0.7);
    EXPECT_THAT(buttonFaults(), ElementsAre(HasSubstr("btn_close is only")));
    // Back to full size first, or the next check would find two faults instead of the overlap
    // alone.
    close->setScale(1);
    drive::findNode("btn_mute").value().object->x += 40;
    EXPECT_THAT(buttonFaults(), ElementsAre(HasSubstr("overlaps")));
}

}  // namespace
}  // namespace content
