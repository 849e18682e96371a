#pragma once
/// GDPRPanel: the consent panel, on a canvas of its own kept for the whole run (a template copied under
/// the start-up object). It opens by itself when it is created, if the settings ask for consent and the
/// player has not answered yet, and again from the settings column (OpenWindow).
///
/// Its buttons: the privacy and terms links (opened in the system browser, web addresses only), and the
/// two answers, which store the answer through AdsManager::SetGDPR and close the panel.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace game {

class GDPRPanel : public engine::Behaviour {
public:
    /// The page shown while the panel is open.
    engine::Ref<engine::Object> panelObject;

    static void OpenWindow();
    static void CloseWindow();
    /// Whether the panel is shown (false when there is no panel).
    static bool IsPanelOpened();

    /// The buttons.
    void PrivacyButton();
    void TermsOfUseButton();
    void SetGDPRStateButton(bool state);

protected:
    void OnCreate() override;

private:
    void SetOpened(bool opened);
};

/// The name the panel's template is registered under.
inline constexpr const char* GDPR_PANEL_TEMPLATE = "GDPRPanel";

/// Builds the consent panel (closed until it is created).
engine::Object* BuildGDPRPanel();

}  // namespace game
