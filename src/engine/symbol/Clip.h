#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

struct Definition;

/// A sprite with a timeline, made from a symbol. Frames count from 1 and play at 60 a second.
/// Children that exist only on some frames are built and removed as those frames come and go.
class Clip : public Sprite {
public:
    /// Empty for a group within a symbol.
    const std::string& symbolName() const { return symbolName_; }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The last label at or before the current frame.
    std::string_view currentLabel() const;
    int frameOf(std::string_view label) const;

    bool isPlaying() const { return animated; }
    void play() { animated = totalFrames() > 1; }
    void stop() { animated = false; }
    // A frame out of range means the nearest one. Going to the current frame runs no script.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    /// Plays the frames from a label up to the next label, over and over or once.
    void playSequence(std::string_view label, bool repeat = true);

    /// Runs each time that frame is entered; for the frame it is built on, right after setUp().
    void script(int frame, std::function<void()> action);

    Clip* asClip() override { return this; }
    void wake() override;

protected:
    void animate() override;

private:
    friend class Library;
    struct Sequence {
        int first;
        int last;
        bool repeat;
    };

    void load(const Definition& definition, Detail detail, int frame);
    Sequence wholeTimeline() const;
    void enter(int frame);
    /// Brings the children in line with the frame; appends those that were built.
    void arrange(int frame, Objects& built);
    std::size_t depthOf(std::size_t slot) const;
    void runScript();

    const Definition* definition_ = nullptr;
    std::string symbolName_;
    Detail detail_;
    Objects slots_;  // one for each child of the definition; null while it does not exist
    std::map<int, std::function<void()>> scripts_;
    Sequence sequence_{1, 1, true};
    int frame_ = 1;
    bool scriptPending_ = true;
};

}  // namespace engine
