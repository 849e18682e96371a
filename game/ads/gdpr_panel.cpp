/*
 * Shows the consent page and passes the player's choice to AdsManager. The static functions find
 * the panel through a per-context reference that OnCreate sets, so before a panel exists they do
 * nothing. Opening and closing switch the page object under the canvas and leave the canvas root,
 * which carries the component, as it is.
 */
#include "game/ads/gdpr_panel.h"

#include "engine/core/context.h"
#include "engine/ui/icons.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_pages.h"
#include "game/ui/floating_message.h"

namespace game {

namespace {

using namespace ui_kit;

// The panel the static functions act on. Creating another panel replaces it.
engine::ContextStatic<engine::Ref<GDPRPanel>> instance;

/// Above the placeholder adverts, below the start-up object's fade.
constexpr int GDPR_CANVAS_SORT_ORDER = 600;
constexpr float CARD_HEIGHT = 1320.0f;
constexpr float LINK_WIDTH = 380.0f;
constexpr float ANSWER_WIDTH = 640.0f;

}  // namespace

void GDPRPanel::OpenWindow() {
    if (GDPRPanel* panel = instance->Get()) panel->SetOpened(true);
}

void GDPRPanel::CloseWindow() {
    if (GDPRPanel* panel = instance->Get()) panel->SetOpened(false);
}

bool GDPRPanel::IsPanelOpened() {
    const GDPRPanel* panel = instance->Get();
    // Reads the page's own active flag, the same one SetOpened writes, so no separate open state
    // can drift from it.
    return panel && panel->panelObject && panel->panelObject->ActiveSelf();
}

void GDPRPanel::PrivacyButton() {
    // The settings may be absent, in which case the press does nothing. The local pointer keeps
    // them alive while the link is read.
    if (const auto settings = AdsManager::Settings()) OpenLink(settings->PrivacyLink());
}

void GDPRPanel::TermsOfUseButton() {
    if (const auto settings = AdsManager::Settings()) OpenLink(settings->TermsOfUseLink());
}

void GDPRPanel::SetGDPRStateButton(bool state) {
    AdsManager::SetGDPR(state);
    CloseWindow();
}

void GDPRPanel::OnCreate() {
    instance = this;
    const auto settings = AdsManager::Settings();
    // Opens when consent is asked for and no answer is stored. With an answer stored, yes or no,
    // or with no settings at all, the page is closed.
    SetOpened(settings && settings->IsGDPREnabled() && !AdsManager::IsGDPRStateExist());
}

void GDPRPanel::SetOpened(bool opened) {
    if (engine::Object* page = panelObject.Get()) page->SetActive(opened);
}

engine::Object* BuildGDPRPanel() {
    engine::Object* root = engine::Object::Create("GDPRPanel");
    OverlayCanvas(*root, GDPR_CANVAS_SORT_ORDER);
    auto& panel = root->AddComponent<GDPRPanel>();
    ads_pages::CardPage page = ads_pages::BuildCardPage(
        root, "Consent", CARD_HEIGHT, palette::SKY_DEEP, &engine::icons::Lock, "Your privacy",
        "Adverts keep this game free. May our partners use your data to show you adverts that suit you?");
    engine::RectTransform& card = *page.card;
    // The two link buttons share a row: their positions are 410 apart (-205 to 205) and each is
    // 380 wide, which leaves a gap of 30.
    ads_pages::CardButton(card, "Privacy", "Privacy", {palette::BLUE, palette::BLUE_DARK}, {-205.0f, 460.0f},
                          LINK_WIDTH)
        .onClick.Subscribe([&panel] { panel.PrivacyButton(); });
    ads_pages::CardButton(card, "Terms", "Terms", {palette::BLUE, palette::BLUE_DARK}, {205.0f, 460.0f},
                          LINK_WIDTH)
        .onClick.Subscribe([&panel] { panel.TermsOfUseButton(); });
    ads_pages::CardButton(card, "Accept", "Accept", {palette::GREEN, palette::GREEN_DARK}, {0.0f, 280.0f},
                          ANSWER_WIDTH)
        .onClick.Subscribe([&panel] { panel.SetGDPRStateButton(true); });
    ads_pages::CardButton(card, "Decline", "No, thanks", {palette::INK_SOFT, palette::INK}, {0.0f, 110.0f},
                          ANSWER_WIDTH)
        .onClick.Subscribe([&panel] { panel.SetGDPRStateButton(false); });
    // SetOpened works through this reference; unset, the page would stay hidden whatever OnCreate
    // decided.
    panel.panelObject = page.root;
    // The page starts hidden so that it is not seen before OnCreate has checked the settings.
    page.root->SetActive(false);
    return root;
}

}  // namespace game
