/*
 * Holds either a plain text or a key to translate, and lays it out only when needed. The setters
 * mark the layout as stale, and layout(), which paint() calls, computes it again if the text,
 * typography, box or style has changed. Typing and erasing work on code points and end in
 * setText().
 */
#include "engine/display/TextField.h"

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"
#include "engine/text/Typography.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kCaretBlinkMs = 500;
constexpr double kCaretWidth = 3;

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// What was typed stays readable: the front gives way, since the caret is at the end.
TextLayout tailOf(std::string_view text, const TextStyle& style, const Rect& box) {
    std::u32string codes = decodeUtf8(text);
    TextLayout layout;
    // "hello" is tried as an ellipsis with "ello", then with "llo", until it fits or only the
    // ellipsis is left.
    do {
        codes.erase(0, 1);
        layout = TextLayout::of(encodeUtf8(U"\u2026" + codes), style, box);
    } while (layout.overflows && !codes.empty());
    return layout;
}

}  // namespace

TextField::TextField(double width, double height, TextStyle textStyle, Detail detail)
    : Shape(width, height), style(std::move(textStyle)), detail_(detail) {}

std::string TextField::text() const {
    return key_.empty() ? text_ : shared<Typography>().translate(key_);
}

void TextField::setText(std::string text) {
    if (key_.empty() && text == text_) return;
    text_ = std::move(text);
    key_.clear();
    // Setting does not include the text, so revision 0 marks the layout as out of date.
    laidOutFor_.revision = 0;
}

void TextField::setKey(std::string key) {
    text_.clear();
    key_ = std::move(key);
    laidOutFor_.revision = 0;
}

void TextField::type(std::string_view typed) {
    // With a key set, text_ is empty, so typing replaces the translation instead of adding to it.
    std::u32string codes = decodeUtf8(text_);
    for (const char32_t code : decodeUtf8(typed)) {
        if (!isControl(code) && codes.size() < inputLength) codes += code;
    }
    setText(encodeUtf8(codes));
}

void TextField::erase() {
    std::u32string codes = decodeUtf8(text_);
    if (!codes.empty()) codes.pop_back();
    setText(encodeUtf8(codes));
}

const TextLayout& TextField::layout() const {
    Rect inner = box().moved(padding, 0);
    // A box 100 wide with a padding of 5 leaves 90, starting 5 further right.
    inner.width -= 2 * padding;
    const unsigned revision = shared<Typography>().revision();
    if (laidOutFor_.revision != revision || laidOutFor_.box != inner ||
        laidOutFor_.style != style) {
        layout_ = TextLayout::of(text(), style, inner);
        if (inputLength > 0 && layout_.overflows) layout_ = tailOf(text(), style, inner);
        laidOutFor_ = {revision, inner, style};
    }
    return layout_;
}

void TextField::paint(Canvas& canvas, const Paint& paint) const {
    // Comes before layout(), so a field outside the clip costs no typesetting.
    if (paint.clip.intersection(paint.matrix.apply(box())).empty()) return;
    const TextLayout& set = layout();
    canvas.text(paint, set, style, detail_);
    // Shown from 0 to 499 ms, hidden from 500 to 999, and so on.
    if (inputLength > 0 && stage().focus() == this && clock().millis() / kCaretBlinkMs % 2 == 0) {
        canvas.fill(paint, {set.end.x + 1, set.end.y - set.size / 2, kCaretWidth, set.size},
                    style.color);
    }
}

}  // namespace engine
