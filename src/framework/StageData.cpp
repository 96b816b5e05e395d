#include "framework/StageData.h"

#include "engine/display/Stage.h"

namespace framework {

// A stage that has no size yet counts as unscaled.
double StageData::moniterWidth() {
    const double width = engine::stage().stageWidth();
    return width > 0 ? width : stageWidth;
}

double StageData::moniterHeight() {
    const double height = engine::stage().stageHeight();
    return height > 0 ? height : fullHeight;
}

}  // namespace framework
