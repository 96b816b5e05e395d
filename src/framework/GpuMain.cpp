/*
 * Fits the GPU layer's root to the screen, at start and on each resize, and blocks touches with a
 * clear quad. Locks are counted, so nested callers can each lock and unlock without knowing of one
 * another.
 */
#include "framework/GpuMain.h"

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"
#include "framework/StageData.h"

namespace framework {

void GpuMain::init() {
    GpuMain& main = getInst();
    engine::stage().gpuLayer().addChild(sharedOf(main));
    main.listen(engine::stage(), engine::Event::RESIZE, [&main] { main.fit(); });
    main.fit();
}

GpuMain& GpuMain::getInst() {
    return engine::shared<GpuMain>();
}

void GpuMain::fit() {
    scaleX = StageData::scaleX();
    scaleY = StageData::scaleY();
    mask = engine::Rect{0, 0, StageData::stageWidth * scaleX, StageData::stageHeight * scaleY};
}

void GpuMain::clickLock() {
    // One quad is made at the first lock and reused for later ones.
    if (!quad_) {
        quad_ = engine::make<engine::Quad>(StageData::stageWidth, StageData::stageHeight,
                                           engine::Color{0, 0, 0, 0});
    }
    if (!quad_->parent()) addChild(quad_);
    ++m_count;
}

void GpuMain::clickUnlock() {
    // After two locks, the first unlock leaves the count at 1 and returns; the second takes the
    // quad away.
    if (--m_count > 0 || !quad_ || !quad_->parent()) return;
    removeChild(*quad_);
    m_count = 0;
}

}  // namespace framework
