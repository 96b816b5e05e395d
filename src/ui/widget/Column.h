#pragma once

#include <vector>

#include "engine/symbol/Clip.h"

namespace ui {

/// A column of buttons that closes up: its shown children take the places laid out for the first
/// of them, in order, so that one that hides itself leaves no gap.
class Column : public engine::Clip {
protected:
    void setUp() override;

private:
    void closeUp();

    std::vector<double> places;
};

}  // namespace ui
