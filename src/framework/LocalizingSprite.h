#pragma once

#include "engine/symbol/Clip.h"

namespace framework {

/// The class of a symbol with words drawn into its art. When the language's library,
/// "lang/<code>.json", has a symbol "<code>_<this symbol's name>", that is shown in its place.
class LocalizingSprite : public engine::Clip {
public:
    /// Before the first language is selected.
    static void init();
    /// Sends COMPLETE when a language's library becomes ready, or is found ready.
    static engine::EventDispatcher& dispatcher();

protected:
    void setUp() override;

private:
    void update();
    void showOwnContent();

    std::string clss;
    std::shared_ptr<engine::DisplayObject> spr;
    Objects ownContent_;  // set aside while `spr` shows
    bool wasPlaying_ = false;
};

}  // namespace framework
