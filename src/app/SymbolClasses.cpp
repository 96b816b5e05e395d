#include "app/SymbolClasses.h"

#include "app/AppRoot.h"
#include "app/mc_logo_1.h"
#include "engine/symbol/Library.h"
#include "framework/LocalizingSprite.h"
#include "ui/widget/TouchButton.h"

namespace app {

void addSymbolClasses(engine::Library& library) {
    // The shell
    library.addClass<AppRoot>("AppRoot");
    library.addClass<mc_logo_1>("mc_logo_1");
    library.addClass<framework::LocalizingSprite>("LocalizingSprite");

    // Phone and web services

    // The run

    // The run's popups

    // Widgets and effects
    library.addClass<ui::TouchButton>("TouchButton");

    // Home

    // Characters, pickers and shop

    // Dialogs
}

}  // namespace app
