/*
 * Counts launches and events in a store, and checks after each count whether the prompt is due.
 * The same store holds the dates of the first run, a postponement, a refusal and a rating, which
 * decide when to ask again or to stop asking. `create` must come before the counting, since it
 * sets the conditions and texts used there. The player's answer arrives in `onAnswer`, which
 * records it before sending the event.
 */
#include "device/standin/RatingStandIn.h"

#include "device/standin/Sheet.h"
#include "device/standin/TraceCall.h"
#include "engine/display/TextField.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

constexpr double kDayMs = 24 * 60 * 60 * 1000.0;

engine::Store& record() {
    return engine::store("standin.Rating");
}

std::optional<double> recorded(const std::string& name) {
    return record().number(name, 0, engine::kLastDate);
}

void stamp(const std::string& name) {
    record().setNumber(name, engine::clock().date());
}

/// True also when it never happened.
bool daysHavePassed(const std::string& since, int days) {
    const auto date = recorded(since);
    // Measured in elapsed time, not calendar dates: 2 days need 172,800,000 ms. The test for 0
    // lets a condition be switched off.
    return days == 0 || !date || engine::clock().date() - *date >= days * kDayMs;
}

}  // namespace

void RatingStandIn::create(const std::string& storeId, const Texts& texts,
                           const Conditions& conditions) {
    traceCall("rating create {} {} {} {} {}", storeId, conditions.launches, conditions.events,
              conditions.days, conditions.reminderDays);
    storeId_ = storeId;
    texts_ = texts;
    conditions_ = conditions;
    // Stamped only if absent; a new date at each launch would keep the days from adding up.
    if (!recorded("first")) stamp("first");
}

void RatingStandIn::countLaunch() {
    count("launches");
}

void RatingStandIn::countEvent() {
    count("events");
}

void RatingStandIn::count(const std::string& what) {
    traceCall("rating count {}", what);
    // Saved before the check, so the current call counts: with a condition of 3 launches, the
    // third can already prompt.
    record().setNumber(what, recorded(what).value_or(0) + 1);
    if (isDue()) prompt(texts_);
}

bool RatingStandIn::isDue() const {
    return !hasRated() && !recorded("declined") &&
           recorded("launches").value_or(0) >= conditions_.launches &&
           recorded("events").value_or(0) >= conditions_.events &&
           daysHavePassed("first", conditions_.days) &&
           daysHavePassed("postponed", conditions_.reminderDays);
}

bool RatingStandIn::hasRated() const {
    return recorded("rated").has_value();
}

void RatingStandIn::reset() {
    traceCall("rating reset");
    record().clear();
    // Without a new date, `daysHavePassed` would take the missing one as long ago and the waiting
    // time would be skipped.
    stamp("first");
}

void RatingStandIn::prompt(const Texts& texts) {
    // Leaves before `prompting_` is set and records nothing, so a later call can still prompt.
    if (offline) return dispatchEvent(NO_NETWORK);
    if (std::exchange(prompting_, true)) return;
    traceCall("rating prompt");

    // The system's own alert: the app is inactive under it on both phones, so a run pauses.
    Sheet& sheet = Sheet::show("standin_rating", Sheet::Mode::away);
    sheet.setText("tf_title", texts.title);
    sheet.setText("tf_description", texts.description);
    for (const auto& [button, label] : {std::pair{"btn_rate", texts.rate},
                                        {"btn_later", texts.later},
                                        {"btn_never", texts.never}}) {
        sheet.view().child<engine::Sprite>(button).child<engine::TextField>("tf").setText(label);
        sheet.closeOn({button});
    }
    sheet.then(*this, [this](auto button) { onAnswer(button); });
    dispatchEvent(SHOWN);
}

void RatingStandIn::onAnswer(std::string_view button) {
    // Cleared before the events go out, so a listener may prompt again.
    prompting_ = false;
    if (button == "btn_rate") {
        // Stamps the rating itself, so `hasRated` is already true when RATE is heard.
        openStorePage();
        dispatchEvent(RATE);
    } else if (button == "btn_never") {
        stamp("declined");
        dispatchEvent(NEVER);
    } else {
        // The back key gives an empty button and ends up here too, so it postpones like the later
        // button.
        stamp("postponed");
        dispatchEvent(LATER);
    }
}

void RatingStandIn::openStorePage() {
    traceCall("rating open store page");
    stamp("rated");
    store_->open("https://store.example/app/" + storeId_ + "/reviews");
}

}  // namespace device
