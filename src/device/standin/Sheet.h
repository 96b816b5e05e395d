#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/symbol/Clip.h"

namespace device {

/// A symbol that a stand-in draws over the app, laid out on 640 x 1050 points. Timers and tweens
/// stand still while the app is deactivated, so a sheet counts frames instead.
class Sheet : public engine::Sprite {
public:
    enum class Mode {
        notice,  ///< the game goes on as if it were not there
        dialog,  ///< takes every key, and the back key closes it
        away,    ///< a dialog that keeps the app deactivated, as another app would
    };
    using Answer = std::function<void(std::string_view button)>;

    static Sheet& show(std::string_view symbol, Mode mode);
    /// Android leaves the app for its services' screens; iOS lays them over it.
    static Mode screenMode(bool android) { return android ? Mode::away : Mode::dialog; }

    engine::Clip& view() { return *view_; }
    void setText(std::string_view field, std::string text);

    /// Each of these buttons closes it.
    Sheet& closeOn(std::initializer_list<const char*> buttons);
    /// `answer` gets the button that closed it, or nothing for any other way. The app is still
    /// deactivated then.
    Sheet& then(engine::Owner& owner, Answer answer);
    void closeAfter(int frames);
    void close(std::string_view button = {});

private:
    void open(std::string_view symbol, Mode mode);
    void fit();
    void onKey(engine::Event& event);

    engine::Clip* view_ = nullptr;
    Mode mode_ = Mode::notice;
    std::string button_;
};

}  // namespace device
