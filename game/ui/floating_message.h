#pragma once
/// FloatingMessage: a short notice in a small panel that pops up, stays a moment and fades away; a tap on
/// the text dismisses it early. It lives on a canvas of its own that the start-up module copies under the
/// start-up object, so it survives scene changes; the module calls Init() once to publish it.
///
/// A message with time factor t: scale 0 to 1.1 over 0.2 t s (CircOut), to 1 over 0.05 t s, a wait of
/// 0.4 t s, then a fade to nothing over 0.5 t s (CircOut) and the window is switched off. A tap fades it out
/// over 0.3 s instead. A new message cuts the running one short and starts over. Every step runs on
/// unscaled time, so a paused game still shows and hides messages.
///
/// The published panel also tells the player, once each way, when the game's files stop being saved
/// and when they are saved again (engine::DataFiles::OnSavingChanged).

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/tween/case.h"

namespace game {

class FloatingMessage : public engine::Behaviour {
public:
    static constexpr const char* SAVE_FAILED_MESSAGE = "Progress cannot be saved";
    static constexpr const char* SAVED_AGAIN_MESSAGE = "Progress is saved again";
    static constexpr const char* LINK_NOT_OPENED_MESSAGE = "This link cannot be opened here";
    /// Long enough to read while playing.
    static constexpr float SAVE_MESSAGE_TIME_FACTOR = 3.0f;

    /// The window, switched on while a message shows.
    engine::Ref<engine::RectTransform> windowRectTransform;
    /// Its opacity fades the message out.
    engine::Ref<engine::CanvasGroup> windowCanvasGroup;
    engine::Ref<engine::Text> floatingText;
    /// The background, sized to the text plus panelPadding.
    engine::Ref<engine::UIImage> panelImage;
    engine::Vec2 panelPadding{0.0f, 0.0f};
    /// The step of the message running now.
    std::shared_ptr<TweenCase> animationTweenCase;

    /// Publishes this panel and makes a tap on its text dismiss the message.
    void Init();
    /// Shows `message`, every duration times `timeMultiplier`. Before Init the message and an error go to
    /// the log and nothing shows.
    static void ShowMessage(const std::string& message, float timeMultiplier);
    /// The published panel, or nullptr.
    static FloatingMessage* Published();
    /// Fades the message out (a tap on the text).
    void OnPanelClick();

protected:
    void OnDestroy() override;

private:
    void FitBackground();
    void Pop(float t);
    void Settle(float t);
    void Wait(float t);
    void FadeOut(float duration);

    engine::Event<bool>::Token savingToken_ = 0;
};

/// The name the floating-message canvas's template is registered under.
inline constexpr const char* FLOATING_MESSAGE_TEMPLATE = "FloatingMessageCanvas";

/// Builds the floating-message canvas: its FloatingMessage on the root, the window switched off.
engine::Object* BuildFloatingMessageCanvas();

/// Opens `url` in the system browser; where none can be started (or the address is no web address), a
/// floating message says so, so a tapped link never does nothing visible.
void OpenLink(const std::string& url);

}  // namespace game
