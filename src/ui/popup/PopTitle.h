#pragma once

#include <functional>
#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// The banner that opens every run. It is built once, and keeps the art chosen then.
class PopTitle : public engine::Clip {
public:
    /// Sends COMPLETE, which calls `func`, when it has faded out.
    static std::shared_ptr<PopTitle> create(std::function<void()> func);

protected:
    void setUp() override;

private:
    void init();
    void onEnterFrame();

    unsigned count = 0;
};

}  // namespace ui
