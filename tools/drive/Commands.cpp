/*
 * Turns one line of text into a call on the Driver and a JSON answer. execute takes the first
 * word, finds its handler in a table and passes on the same Words, from which the handler pulls
 * its arguments in order. Handlers report failure by throwing, and execute turns that into an
 * answer whose ok is false.
 */
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "drive/Driver.h"
#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"

namespace drive {
namespace {

using nlohmann::json;

class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}

    // Reads one word as a T and insists that the word ends where the value does. For an int, "12"
    // passes, while "12x" and "1.5" throw, because the character after the digits is neither a
    // space nor the end of the line.
    template <class T = std::string>
    T next() {
        T value{};
        if (!(in_ >> value) || !(in_.eof() || std::isspace(in_.peek()))) {
            throw std::invalid_argument("an argument is missing or malformed");
        }
        return value;
    }
    double milliseconds() {
        constexpr double kCenturyMs = 3.2e12;
        const auto ms = next<double>();
        if (std::abs(ms) > kCenturyMs) throw std::invalid_argument("that is too long a time");
        return ms;
    }
    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no fixed order.
    engine::Point point() { return {next<double>(), next<double>()}; }
    // Takes the remainder of the line, spaces included, after dropping the one separator that
    // next() left in the stream. With nothing left it returns an empty string.
    std::string rest() {
        std::string text;
        in_.ignore(1);
        std::getline(in_, text);
        return text;
    }

private:
    std::istringstream in_;
};

using Command = std::function<void(Driver&, Words&, json& answer)>;

void key(Driver& driver, Words& words, json&) {
    const auto way = words.next();
    if (way != "down" && way != "up") throw std::invalid_argument("expected down or up");
    driver.key(words.next(), way == "down");
}

// The value is JSON, so a text needs its quotes; a value that does not parse throws before the
// driver is touched.
void set(Driver& driver, Words& words, json&) {
    const auto field = words.next();
    driver.set(field, json::parse(words.rest()));
}

void log(Driver& driver, Words&, json& answer) {
    const auto [sounds, events, calls] = driver.takeLog();
    answer = {{"sounds", sounds}, {"events", events}, {"calls", calls}};
}

void shot(Driver& driver, Words& words, json& answer) {
    const auto file = words.rest();
    if (!driver.shot().savePng(file)) throw std::runtime_error("cannot write " + file);
    answer["draw_calls"] = driver.renderer().drawCalls();
}

template <void (Driver::*Action)(int, engine::Point)>
void finger(Driver& driver, Words& words, json&) {
    // Read in a statement of its own, since the order in which call arguments are evaluated is
    // unspecified and the id must come before the point.
    const int id = words.next<int>();
    (driver.*Action)(id, words.point());
}

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table{
        {"step", [](Driver& d, Words& w, json&) { d.step(w.next<int>()); }},
        {"away", [](Driver& d, Words& w, json&) { d.away(w.milliseconds()); }},
        {"tap", [](Driver& d, Words& w, json&) { d.tap(w.next()); }},
        {"press", finger<&Driver::press>},
        {"move", finger<&Driver::move>},
        {"release", [](Driver& d, Words& w, json&) { d.release(w.next<int>()); }},
        {"key", key},
        {"type", [](Driver& d, Words& w, json&) { d.type(w.rest()); }},
        {"tree", [](Driver& d, Words&, json& answer) { answer["nodes"] = d.tree(); }},
        {"state", [](Driver& d, Words&, json& answer) { answer = d.state(); }},
        {"log", log},
        {"set", set},
        {"free", [](Driver& d, Words& w, json&) { d.free(w.milliseconds()); }},
        {"item", [](Driver& d, Words& w, json&) { d.item(w.next<int>()); }},
        {"open", [](Driver& d, Words& w, json&) { d.open(w.next()); }},
        {"shot", shot},
        {"quit", [](Driver&, Words&, json& answer) { answer["quit"] = true; }},
    };
    return table;
}

}  // namespace

// AssetError has to be caught ahead of std::exception, or a broken asset would become an ordinary
// answer instead of ending the session.
json execute(Driver& driver, const std::string& line) try {
    Words words(line);
    const auto name = words.next();
    const auto command = commands().find(name);
    if (command == commands().end()) throw std::invalid_argument("no command " + name);

    json answer = json::object();
    command->second(driver, words, answer);
    // Set after the handler has run, because handlers such as log and state replace the whole
    // answer.
    answer["ok"] = true;
    if (driver.hasQuit()) answer["quit"] = true;
    return answer;
} catch (const engine::AssetError&) {
    throw;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

}  // namespace drive
