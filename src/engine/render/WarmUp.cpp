/*
 * Turns the forecast into tasks, each a part at one scale, and fills the raster cache by painting
 * them. Entries become tasks only when their turn comes, and a large picture passes through a
 * single background job whose result the calling thread puts into the cache. Certain parts are
 * done in one go, likely ones until a deadline.
 */
#include "engine/render/WarmUp.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/display/TextField.h"
#include "engine/image/Drawing.h"
#include "engine/symbol/Shapes.h"

namespace engine {
namespace {

constexpr double kSmallestShare = 0.25;  // of its detail; no raster is made for less
constexpr int kWidestAtOnce = 96;        // pixels
constexpr Rect kEverywhere{-1e6, -1e6, 2e6, 2e6};

}  // namespace

void WarmUp::startOver() {
    revision_.reset();
    // Dropping a future from std::async waits for its thread, so this can block until a running
    // job is done. Its raster is then discarded.
    job_.reset();
}

bool WarmUp::takeNewForecast() {
    const auto& forecast = shared<Forecast>();
    // An empty revision equals no number, which is how startOver() forces a refill. A running job
    // is left alone and its raster still kept.
    if (std::exchange(revision_, forecast.revision) == forecast.revision) return false;
    entries_.assign(forecast.likely.begin(), forecast.likely.end());
    tasks_.clear();
    return true;
}

void WarmUp::prepareCertain(GlCanvas& canvas) {
    for (const auto& entry : shared<Forecast>().certain) {
        for (const Task& task : tasksFor(entry)) perform(task, canvas);
    }
}

bool WarmUp::prepareLikely(GlCanvas& canvas, Deadline deadline) {
    // The deadline is checked between steps, so a task performed here can overrun it.
    while (std::chrono::steady_clock::now() < deadline) {
        if (job_) {
            if (job_->raster.wait_until(deadline) != std::future_status::ready) break;
            cache_.keep(*job_->drawing, job_->width, job_->raster.get());
            job_.reset();
        } else if (!tasks_.empty()) {
            // The task stays in front while its job runs. Once the raster is kept, handOff() finds
            // it in the cache and refuses, and the task is performed after all.
            if (handOff(tasks_.front(), canvas)) continue;
            perform(tasks_.front(), canvas);
            tasks_.pop_front();
        } else if (!entries_.empty()) {
            tasks_ = tasksFor(entries_.front());
            entries_.pop_front();
        } else {
            return false;
        }
    }
    return true;
}

// Rasters lie an octave apart, so halving the scale meets every one.
std::deque<WarmUp::Task> WarmUp::tasksFor(const Forecast::Entry& entry) {
    std::deque<Task> tasks;
    for (auto& part : shared<Forecast>().partsOf(entry)) {
        // Taken out first, so that the tasks' copies of the part do not each carry all the texts.
        const auto texts = std::exchange(part.texts, {});
        const double least = std::max(part.least, part.detail.scale * kSmallestShare);
        // Halves down to the least scale and ends exactly on it: from 1 with a least of 0.3 come
        // 1, 0.5 and 0.3. With a least of 0 only the first scale is made, as halving would not
        // reach it.
        for (double scale = part.most;; scale = std::max(scale / 2, least)) {
            tasks.push_back({part, scale, {}});
            for (const auto& text : texts) tasks.push_back({part, scale, text});
            if (scale <= least || least == 0) break;
        }
    }
    return tasks;
}

// Painting is the one sure way to ask for the very rasters that showing it will.
void WarmUp::perform(const Task& task, GlCanvas& canvas) {
    const Definition& definition = *task.part.definition;
    const auto shape = makeShape(definition, task.part.detail);
    if (task.text) static_cast<TextField&>(*shape).setText(*task.text);
    const double scale = task.scale * canvas.pixelsPerPoint();
    shape->paint(canvas, {.matrix = {scale, 0, 0, scale}, .clip = kEverywhere});
    if (definition.drawing && task.part.touchable) definition.drawing->prepareForTouches();
}

bool WarmUp::handOff(const Task& task, const GlCanvas& canvas) {
    const auto& drawing = task.part.definition->drawing;
    if (!drawing) return false;
    const Rect box = makeShape(*task.part.definition, task.part.detail)->box();
    const int width =
        canvas.rasterWidth(*drawing, box, task.scale * canvas.pixelsPerPoint(), task.part.detail);
    if (width <= kWidestAtOnce || cache_.holds(*drawing, width)) return false;

    // Captures copies, because a new forecast may clear the tasks while the thread still runs.
    const auto rasterise = [drawing, width, touchable = task.part.touchable] {
        if (touchable) drawing->prepareForTouches();
        return drawing->rasterise(width);
    };
    // Without the explicit policy the work could be deferred, and waiting on it would never report
    // ready.
    job_ = {drawing, width, std::async(std::launch::async, rasterise)};
    return true;
}

}  // namespace engine
