#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Takes back the bought can-speed item, and refunds its gems.
class PopRecall : public engine::Clip {
public:
    static void create();

protected:
    void setUp() override;

private:
    void recall();

    int type = 0;  // the saved can-speed level
};

}  // namespace ui
