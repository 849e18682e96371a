#pragma once
/// The pieces the level-complete and game-over pages share, in the house style (ui_kit.h): the dimmed
/// backdrop that fades, the ribbon behind a page title, the advert button's icon, a light burst behind a
/// prize, and the plain "No thanks" text button. Sizes are canvas units of the 1080 x 1920 reference.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_kit.h"

namespace game::end_page_kit {

/// A video screen with a play mark: buttons that cost an advert wear it. White, tint it like any icon.
engine::Color AdvertIcon(const engine::Vec2& p, float pixel);
/// Soft rays of light fanning out from the centre, fading towards the rim.
engine::Color LightBurst(const engine::Vec2& p, float pixel);

/// A full-screen veil of `tint` over the game, catching every touch so nothing beneath reacts; its group
/// fades it.
engine::CanvasGroup& DimmedBackdrop(engine::Object* page, engine::Color tint);

/// A title on a raised ribbon of `look`, popping about its centre, `centre` from the middle of the page.
engine::RectTransform& RibbonTitle(engine::Object* page, const char* name, const char* title,
                                   const ui_kit::Look& look, engine::Vec2 centre);

/// A line of text that is a button ("No thanks"), darkening while held; its group fades it. The text,
/// the button and the group sit on the returned element.
struct TextButton {
    engine::RectTransform* rect = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
    engine::CanvasGroup* group = nullptr;
};
TextButton NoThanksButton(engine::Object* page, engine::Vec2 centre);

/// An element under `parent` popping about its centre, `centre` from the middle of the parent.
engine::RectTransform& Centred(engine::Object* parent, const char* name, engine::Vec2 centre,
                               engine::Vec2 size);

}  // namespace game::end_page_kit
