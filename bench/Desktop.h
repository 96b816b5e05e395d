#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/image/Color.h"

namespace bench {

/// A program from the benchmark's own folder, which runs for as long as this lives.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
};

// The X display, which the game's window must fill.
engine::Color pixelAt(int x, int y);
void clickAt(int x, int y);
void takeFocusAway();

}  // namespace bench
