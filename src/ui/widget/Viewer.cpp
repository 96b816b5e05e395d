#include "ui/widget/Viewer.h"

#include "engine/display/TextField.h"
#include "progress/GoldManager.h"

namespace ui {

using progress::GoldManager;

void Viewer::follow(std::string_view field, engine::EventType change, Amount amount) {
    const auto show = [&text = child<engine::TextField>(field), amount] {
        text.setText(std::to_string((GoldManager::getInstance().*amount)()));
    };
    show();
    listen(GoldManager::getInstance(), change, show);
}

void ViewerGold::setUp() {
    follow("tf_gold", GoldManager::CHANGE_GOLD, &GoldManager::gold);
}

void ViewerGem::setUp() {
    follow("tf_gem", GoldManager::CHANGE_GEM, &GoldManager::gem);
}

}  // namespace ui
