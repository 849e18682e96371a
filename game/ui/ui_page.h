#pragma once
/// UIPage: the base of every screen (main menu, in-game, level complete, game over, store).
///
/// A page is a scene object under the main UI canvas with a canvas of its own, enabled only while the page
/// is shown or animating out, so a hidden page costs nothing to draw. Every page keeps the same protocol:
/// - Show(): nothing while displayed; otherwise displayed, canvas on, entry animations.
/// - ShowImmediately(): the same with the elements put in their shown state at once.
/// - Hide(): nothing unless displayed; otherwise exit animations, and once the page's hide time has passed
///   the canvas goes off and the page stops counting as displayed. Until then a Show() does nothing.
/// - HideImmediately(): if displayed, canvas off and no longer displayed.
/// The protected helpers below hold that bookkeeping, so a page writes only its animations.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/tween/case.h"

namespace game {

class UIPage : public engine::Behaviour {
public:
    bool IsPageDisplayed() const { return isPageDisplayed; }
    /// Displayed, with its animated hide under way: the player sees the page go.
    bool IsPageHiding() const { return isPageDisplayed && pendingClose_ != nullptr; }
    engine::Canvas* Canvas() const { return canvas.Get(); }

    /// The keyboard's way onto the page for a desktop player: Space and Enter press `mainButton` (play,
    /// launch, continue), Escape presses `backButton` (back or close), F presses `storeButton` (the way to
    /// the store). Pages set the ones they have; an unset one leaves the key to nothing.
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> storeButton;

    /// Stores the page's own canvas; every page calls this first from its own Init.
    virtual void Init();
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;

protected:
    /// The opening of Show and ShowImmediately: false while the page is displayed; otherwise marks it
    /// displayed, enables its canvas and answers true, and the page then shows its elements.
    bool OpenPage();
    /// The opening of an animated Hide: false unless the page is displayed; otherwise answers true (the
    /// page then starts its exit animations) and, `hideTime` seconds later (scaled time), disables the
    /// canvas and clears the displayed flag.
    bool ClosePageAfter(float hideTime);
    /// HideImmediately's bookkeeping: if displayed, disables the canvas, clears the flag and drops a
    /// pending animated close (which would otherwise switch off a page shown again meanwhile); answers
    /// whether the page was displayed.
    bool ClosePage();

    bool isPageDisplayed = false;
    engine::Ref<engine::Canvas> canvas;

private:
    void SetCanvasEnabled(bool enabled);

    std::shared_ptr<TweenCase> pendingClose_;
};

}  // namespace game
