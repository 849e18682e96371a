#pragma once
/// The builders shared by the placeholder adverts and the consent panel: a full-screen page holding one
/// card, in the house style (game/ui/ui_kit.h). Each lies on an overlay canvas (ui_kit::OverlayCanvas) and
/// takes the keyboard while it is shown (KeyboardCover): Escape presses its close button, if it has one.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_shapes.h"
#include "game/ui/ui_kit.h"

namespace game::ads_pages {

struct CardPage {
    /// The page: a dimmed backdrop over the whole screen that takes every press.
    engine::Object* root = nullptr;
    /// The card centred on it; buttons go on it.
    engine::RectTransform* card = nullptr;
};

/// A page named `name` under `parent`: a card of `cardHeight` with a picture band of `accent` (showing
/// `picture`), `title` and `body`.
CardPage BuildCardPage(engine::Object* parent, const char* name, float cardHeight, engine::Color accent,
                       engine::IconPainter picture, const std::string& title, const std::string& body);

/// A round red close button at the card's top right corner; Escape presses it too.
engine::Button& CloseButton(engine::RectTransform& card);

/// A raised button with a caption on the card, its centre at `centre` from the middle of the card's
/// bottom edge.
engine::Button& CardButton(engine::RectTransform& card, const char* name, const std::string& caption,
                           const ui_kit::Look& look, engine::Vec2 centre, float width);

}  // namespace game::ads_pages
