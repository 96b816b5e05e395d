#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <memory>

#include "engine/render/GlCanvas.h"
#include "engine/symbol/Forecast.h"

namespace engine {

/// Fills the raster cache with what the app's forecast names, before it is shown.
class WarmUp {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    explicit WarmUp(RasterCache& cache) : cache_(cache) {}

    /// The cache has been emptied.
    void startOver();
    /// True once after each change of the forecast, and after startOver().
    bool takeNewForecast();
    /// All that is certain to be shown, however long it takes.
    void prepareCertain(GlCanvas& canvas);
    /// Goes on with what is likely to be shown. False when nothing is left.
    bool prepareLikely(GlCanvas& canvas, Deadline deadline);

private:
    /// One picture or text at one scale: a small piece of work.
    struct Task {
        Forecast::Part part;
        double scale;
        std::optional<std::string> text;
    };
    /// A large picture takes longer than a frame, so another thread makes it.
    struct Job {
        std::shared_ptr<const Drawing> drawing;
        int width;
        std::future<Bitmap> raster;
    };

    static std::deque<Task> tasksFor(const Forecast::Entry& entry);
    static void perform(const Task& task, GlCanvas& canvas);
    /// False when the task is small enough to be performed at once.
    bool handOff(const Task& task, const GlCanvas& canvas);

    RasterCache& cache_;
    std::optional<unsigned> revision_;
    std::deque<Forecast::Entry> entries_;
    std::deque<Task> tasks_;
    std::optional<Job> job_;
};

}  // namespace engine
