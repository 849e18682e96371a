/*
 * Shows one message at a time as a chain of tweens: ShowMessage resets the window and starts Pop,
 * whose completion leads to Settle, then Wait, then FadeOut. Each step stores itself in
 * animationTweenCase, so killing that one handle stops the whole chain. Init has to run before
 * ShowMessage can display anything, because the static call finds its panel through the handle
 * Init publishes. BuildFloatingMessageCanvas wires the references that Init and the steps rely on.
 */
#include "game/ui/floating_message.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/platform/system_browser.h"
#include "engine/ui/button.h"
#include "engine/ui/shadow.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/transform.h"
#include "game/core/tween/ui_targets.h"
#include "game/ui/keyboard_cover.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

// The handle empties when the panel is destroyed, so Published() then returns nullptr and
// ShowMessage falls back to the log.
engine::ContextStatic<engine::Ref<FloatingMessage>> floatingMessage;

constexpr float POP_SCALE = 1.1f;
constexpr float POP_TIME = 0.2f;
constexpr float SETTLE_TIME = 0.05f;
constexpr float WAIT_TIME = 0.4f;
constexpr float FADE_TIME = 0.5f;
constexpr float TAP_FADE_TIME = 0.3f;

/// Over every other canvas but the start-up object's fade.
constexpr int CANVAS_SORT_ORDER = 700;
constexpr float TEXT_WIDTH = 820.0f;
constexpr float TEXT_SIZE = 48.0f;

}  // namespace

void FloatingMessage::Init() {
    floatingMessage = this;
    // A token of 0 means not subscribed, so calling Init again does not add a second subscription.
    // The handler captures no panel: it goes through the static ShowMessage and reaches whichever
    // panel is published at that moment.
    if (savingToken_ == 0) {
        savingToken_ = engine::GetDataFiles().OnSavingChanged().Subscribe([](bool saving) {
            ShowMessage(saving ? SAVED_AGAIN_MESSAGE : SAVE_FAILED_MESSAGE, SAVE_MESSAGE_TIME_FACTOR);
        });
    }
    engine::Text* text = floatingText.Get();
    if (!text) return;
    text->raycastTarget = true;
    // A button that keeps the text's look, so that Escape can dismiss the message as a tap does.
    auto& dismiss = text->GetObject().AddComponent<engine::Button>();
    dismiss.pressedTint = engine::Color::White();
    dismiss.disabledTint = engine::Color::White();
    dismiss.onClick.Subscribe([panel = engine::Ref<FloatingMessage>(this)] {
        if (panel) panel->OnPanelClick();
    });
    if (engine::RectTransform* window = windowRectTransform.Get()) {
        // The cover sits on the window itself, so it joins the list of shown covers when a message
        // switches the window on and leaves it when the window goes off.
        window->GetObject().AddComponent<KeyboardCover>().backButton = &dismiss;
    }
}

void FloatingMessage::OnDestroy() {
    // The event belongs to the data files, not to this panel, so the subscription has to be ended
    // here by its token.
    if (savingToken_ != 0) engine::GetDataFiles().OnSavingChanged().Unsubscribe(savingToken_);
}

FloatingMessage* FloatingMessage::Published() {
    return floatingMessage->Get();
}

void FloatingMessage::ShowMessage(const std::string& message, float timeMultiplier) {
    FloatingMessage* panel = Published();
    if (!panel) {
        engine::GetLog().Info("[Floating Message]: " + message);
        engine::GetLog().Error(
            "[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add Floating "
            "Message module to Project Init Settings.");
        return;
    }
    // The old step must stop before the new message starts, or its completion would carry the old
    // chain on, and a finishing fade would switch the window off under the new text.
    if (panel->animationTweenCase) panel->animationTweenCase->Kill();
    if (engine::Text* text = panel->floatingText.Get()) text->SetText(message);
    Tween::NextFrame(
        [ref = engine::Ref<FloatingMessage>(panel)] {
            if (ref) ref->FitBackground();
        },
        1, true);
    engine::RectTransform* window = panel->windowRectTransform.Get();
    if (!window) return;
    window->GetObject().SetActive(true);
    // The previous message may have been cut at any point, so both scale and alpha are reset; an
    // interrupted fade would otherwise leave the new message half transparent.
    window->GetTransform().SetLocalScale(engine::Vec3(0.0f));
    if (engine::CanvasGroup* group = panel->windowCanvasGroup.Get()) group->SetAlpha(1.0f);
    panel->Pop(timeMultiplier);
}

void FloatingMessage::OnPanelClick() {
    // Without this, the interrupted step would still complete and start the next one on top of the
    // fade.
    if (animationTweenCase) animationTweenCase->Kill();
    FadeOut(TAP_FADE_TIME);
}

void FloatingMessage::FitBackground() {
    engine::Text* text = floatingText.Get();
    engine::UIImage* background = panelImage.Get();
    if (!text || !background) return;
    auto* textRect = text->GetComponent<engine::RectTransform>();
    auto* backgroundRect = background->GetComponent<engine::RectTransform>();
    // Measured against the text's current width (820 as built), and only the height is written
    // back, so the next message gets the same width limit. With the built padding of 100 x 60, a
    // text of 500 x 62 gets a background of 600 x 122.
    const engine::Vec2 size = text->Measure(textRect->sizeDelta.x);
    textRect->sizeDelta.y = size.y;
    backgroundRect->anchoredPosition = textRect->anchoredPosition;
    backgroundRect->sizeDelta = size + panelPadding;
}

void FloatingMessage::Pop(float t) {
    // Needs a live window; ShowMessage checks for one before calling.
    engine::Transform& window = windowRectTransform->GetTransform();
    animationTweenCase =
        DOScale(window, POP_SCALE, POP_TIME * t, true)->SetEasing(Ease::Type::CircOut)->OnComplete([this, t] {
            Settle(t);
        });
}

void FloatingMessage::Settle(float t) {
    engine::Transform& window = windowRectTransform->GetTransform();
    animationTweenCase = DOScale(window, 1.0f, SETTLE_TIME * t, true)->OnComplete([this, t] { Wait(t); });
}

void FloatingMessage::Wait(float t) {
    // The wait is kept in the same handle as the scaling steps, so a tap or a new message can cut
    // it short too.
    animationTweenCase = Tween::DelayedCall(
        WAIT_TIME * t,
        [ref = engine::Ref<FloatingMessage>(this), t] {
            if (ref) ref->FadeOut(FADE_TIME * t);
        },
        true);
}

void FloatingMessage::FadeOut(float duration) {
    engine::CanvasGroup* group = windowCanvasGroup.Get();
    if (!group) return;
    animationTweenCase =
        DOFade(*group, 0.0f, duration, true)->SetEasing(Ease::Type::CircOut)->OnComplete([this] {
            if (engine::RectTransform* window = windowRectTransform.Get()) {
                window->GetObject().SetActive(false);
            }
        });
}

engine::Object* BuildFloatingMessageCanvas() {
    using namespace ui_kit;
    engine::Object* root = engine::Object::Create("FloatingMessageCanvas");
    OverlayCanvas(*root, CANVAS_SORT_ORDER);
    // The component goes on the root, not on the window, so switching the window off between
    // messages leaves the component itself active.
    auto& message = root->AddComponent<FloatingMessage>();

    auto& window = Element(root, "Window", {0.5f, 0.5f}, {0.0f, 0.0f}, {TEXT_WIDTH, 200.0f});
    message.windowRectTransform = &window;
    message.windowCanvasGroup = &window.GetObject().AddComponent<engine::CanvasGroup>();
    auto& background =
        Element(&window.GetObject(), "Background", {0.5f, 0.5f}, {0.0f, 0.0f}, {TEXT_WIDTH, 120.0f});
    message.panelImage = &Panel(background, palette::INK, 40.0f);
    background.GetObject().AddComponent<engine::Shadow>(palette::DROP, engine::Vec2(0.0f, -10.0f), 16.0f);
    auto& text =
        Element(&window.GetObject(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {TEXT_WIDTH, TEXT_SIZE * 1.3f});
    message.floatingText = &Label(text, "", TEXT_SIZE, engine::Color::White());
    message.panelPadding = {100.0f, 60.0f};
    window.GetObject().SetActive(false);
    return root;
}

void OpenLink(const std::string& url) {
    if (!engine::SystemBrowser::Open(url)) FloatingMessage::ShowMessage(FloatingMessage::LINK_NOT_OPENED_MESSAGE, 1.0f);
}

}  // namespace game
