/*
 * Hands the start-up code the ads layer's canvas builders and module readers, each under the name
 * content refers to it by. Order matters against the reading of init.json:
 * ReadFloatingMessageInitModule looks its template up while an entry is read, so a template
 * registered later would be reported as missing.
 */
#include "game/ads/ads_startup.h"

#include "engine/core/context.h"
#include "game/ads/ads_dummy_controller.h"
#include "game/ads/ads_manager_init_module.h"
#include "game/ads/floating_message_init_module.h"
#include "game/ads/gdpr_panel.h"
#include "game/core/startup/initialiser_content.h"
#include "game/ui/floating_message.h"

namespace game {

void RegisterAdsStartup() {
    engine::Templates& templates = engine::Context::Current().templates;
    templates.Register(ADS_DUMMY_CANVAS_TEMPLATE, BuildAdsDummyCanvas);
    templates.Register(GDPR_PANEL_TEMPLATE, BuildGDPRPanel);
    templates.Register(FLOATING_MESSAGE_TEMPLATE, BuildFloatingMessageCanvas);
    RegisterInitModuleKind("AdsManagerInitModule", ReadAdsManagerInitModule);
    RegisterInitModuleKind("FloatingMessageInitModule", ReadFloatingMessageInitModule);
}

}  // namespace game
