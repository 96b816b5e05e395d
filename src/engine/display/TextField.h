#pragma once

#include <string>
#include <string_view>

#include "engine/display/Shape.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text that always fits its box.
class TextField : public Shape {
public:
    TextField(double width, double height, TextStyle textStyle, Detail detail = {});

    TextStyle style;
    double padding = 0;  ///< kept free at the left and right
    /// Above 0, a tap gives it the keyboard, and the player can type this many characters.
    std::size_t inputLength = 0;

    std::string text() const;
    void setText(std::string text);
    /// Shows the text of that key in whatever the language is, now and later.
    void setKey(std::string key);
    const std::string& key() const { return key_; }

    void type(std::string_view typed);
    void erase();

    const TextLayout& layout() const;
    void paint(Canvas& canvas, const Paint& paint) const override;

private:
    /// All that a layout depends on besides the text.
    struct Setting {
        unsigned revision = 0;
        Rect box;
        TextStyle style;
    };

    std::string text_;
    std::string key_;
    Detail detail_;
    mutable TextLayout layout_;
    mutable Setting laidOutFor_;
};

}  // namespace engine
