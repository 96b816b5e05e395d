#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Easing.h"

namespace engine {

/// One property of a child over the frames of its clip.
struct Track {
    enum class Property { x, y, scaleX, scaleY, rotation, alpha, visible, width, height };
    struct Key {
        int frame;
        double value;
        Easing easing;  ///< of the way to this key
    };

    double valueAt(int frame) const;

    Property property;
    std::vector<Key> keys;  ///< by frame
};

/// A symbol or one of its children, as read from a symbol file; see docs/symbols.md.
struct Definition {
    enum class Kind { clip, instance, picture, quad, text };
    struct Label {
        std::string name;
        int first;
        int last;
    };
    struct Span {
        int first;
        int last;
    };

    bool existsOn(int frame) const;
    /// The scale at which it comes to rest.
    double restingScale() const;
    Detail detailWithin(Detail outer) const;

    Kind kind = Kind::clip;
    std::string where;  ///< file and key, for errors
    std::string name;

    // Placement.
    Point at;
    Point scale{1, 1};
    Point pivot;
    double rotation = 0;
    double alpha = 1;
    Color tint;
    bool visible = true;
    bool touchable = true;
    bool additive = false;
    std::optional<Rect> mask;
    std::optional<double> detail;
    std::vector<Span> on;  ///< empty for every frame
    std::vector<Track> tracks;

    // Clips and instances.
    std::string symbol;
    std::string className;
    int frames = 0;  ///< 0 for a group, which follows the timeline it stands in
    bool loop = true;
    bool play = true;
    bool seeThrough = false;
    std::vector<Label> labels;  ///< by frame
    std::vector<Definition> children;

    // Pictures, quads and texts.
    std::optional<Point> size;
    std::optional<Point> anchor;
    std::shared_ptr<const Drawing> drawing;
    Color color;
    std::string text;
    TextStyle textStyle;
    double padding = 0;
    int inputLength = 0;
};

}  // namespace engine
