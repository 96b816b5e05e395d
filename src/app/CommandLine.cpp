/*
 * Turns the arguments into options, with checks that stop bad values before the app starts.
 * Nothing is thrown to the caller for a bad argument: parse() returns an exit code when the
 * program should end, and nothing when it should go on. Options not given keep the values they
 * had.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <map>
#include <sstream>

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;
constexpr double kLatestDate = 1e14;

Size readSize(const std::string& text) {
    std::istringstream in(text);
    Size size{};
    char cross = 0;
    in >> size.width >> cross >> size.height;
    // The whole text must be used up: "640x960" passes, while "640x" lacks a number, "640x960px"
    // leaves letters over and "63x960" is too small.
    if (!in || !in.eof() || cross != 'x' || std::min(size.width, size.height) < kSmallestSide ||
        std::max(size.width, size.height) > kLargestSide) {
        // Thrown while the arguments are parsed, so the catch in parse() reports it like the
        // library's own errors.
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 4096");
    }
    return size;
}

}  // namespace

std::optional<int> CommandLine::parse(int argc, const char* const* argv, const char* description) {
    using device::Model;
    const std::map<std::string, Model> models{
        {"android", Model::android}, {"ios", Model::ios}, {"desktop", Model::desktop}};

    CLI::App cli(description);
    cli.add_option("--data", options.data, "Folder for the saves")->option_text("DIR");
    // The membership check runs before this function, so models.at() finds the name.
    cli.add_option_function<std::string>(
           "--device", [&](const auto& name) { options.device = models.at(name); },
           "The phone to play: android (default), ios, or desktop, which has no services")
        ->check(CLI::IsMember(models))
        ->option_text("NAME");
    cli.add_option("--lang", options.lang, "The device's language: en, es, pt or ko")
        ->option_text("CODE");
    cli.add_option_function<std::string>(
           "--size", [&](const auto& text) { options.size = readSize(text); },
           "Size of the screen in pixels")
        ->option_text("WxH");
    cli.add_option("--seed", options.seed, "Seed of the random numbers")->option_text("N");
    cli.add_option("--settings", options.settings, "JSON laid over assets/settings.json")
        ->option_text("FILE");
    // The option exists only if the caller has put a value into date beforehand; that value stays
    // when the option is not given.
    if (date) {
        cli.add_option("--date", date, "Device time at launch, in ms since the epoch")
            ->check(CLI::Range(0.0, kLatestDate))
            ->option_text("MS");
    }

    try {
        cli.parse(argc, argv);
        // NaN slips through the range check, as it is neither below the minimum nor above the
        // maximum.
        if (date && std::isnan(*date)) throw CLI::ValidationError("--date", "expected a number");
    } catch (const CLI::ParseError& error) {
        // Prints the message and gives the exit code. A request for help arrives here as well,
        // with code 0.
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace app
