#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// A pooled piece of debris on the vector list: it spins, falls and shrinks away.
class FxBlock : public engine::Clip {
public:
    static std::shared_ptr<FxBlock> create(double x, double y, int kind = 0, double scale = 1);

private:
    void fly();

    double dx = 0;
    double dy = 0;
    double size_ = 1;
    int framesLeft_ = 0;
};

}  // namespace ui
