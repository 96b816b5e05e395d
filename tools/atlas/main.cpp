/*
 * Hands a manifest and an output folder to atlas::build, and turns a wrong argument count or a
 * std::exception into a message on stderr and EXIT_FAILURE.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "Atlas.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: burrowhen-atlas MANIFEST OUT_DIR\n");
        return EXIT_FAILURE;
    }
    try {
        atlas::build(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "burrowhen-atlas: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
