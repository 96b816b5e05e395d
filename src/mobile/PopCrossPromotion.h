#pragma once

#include "engine/display/Image.h"
#include "engine/symbol/Clip.h"
#include "mobile/CrossPromotion.h"

namespace mobile {

/// Another app's picture, over everything on the stage. It is not on the stack of popups.
class PopCrossPromotion : public engine::Clip {
public:
    /// Shows the popup once the entry's picture has loaded.
    static void create(const CrossPromotion::Entry& data);

private:
    void open(const CrossPromotion::Entry& data, std::shared_ptr<engine::Image> picture);
    void hang(std::shared_ptr<engine::Image> picture);
    void fit();
    void onKey(engine::Event& event);
};

}  // namespace mobile
