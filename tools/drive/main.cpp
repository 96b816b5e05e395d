/*
 * Runs a Driver from stdin: each line goes through execute, and its answer is printed as one line
 * of JSON. The loop ends with the input or with an answer that has a quit key.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"

int main(int argc, char** argv) try {
    app::CommandLine commandLine{.date = drive::kDefaultDate};
    if (const auto code = commandLine.parse(
            argc, argv, "Plays Burrow Hen without a window, one command a line from stdin.")) {
        return *code;
    }
    // Never the player's own saves, unless asked.
    std::optional<drive::TempFolder> scratch;
    // scratch is declared before the driver and so destroyed after it, keeping the folder in place
    // until the app is gone.
    if (commandLine.options.data.empty()) commandLine.options.data = scratch.emplace().path();

    drive::Driver driver(commandLine.options, commandLine.date.value_or(drive::kDefaultDate));
    for (std::string line; std::getline(std::cin, line);) {
        const auto answer = drive::execute(driver, line);
        // Invalid UTF-8 is replaced, where dump would otherwise throw. The flush lets a program on
        // a pipe wait for each answer before it sends more.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                  << std::flush;
        if (answer.contains("quit")) break;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "burrowhen-drive: {}\n", error.what());
    return 1;
}
