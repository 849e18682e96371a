/*
 * Keeps the scene's pages in a map from class to page and drives them through it. OnCreate fills
 * the map and sets the canvas scaling, OnStart prepares the pages and opens the default one, and
 * from then on the static functions find a page by type, so they work only after OnCreate. The
 * state is static per engine context and outlives a single controller.
 */
#include "game/ui/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/ui/ui_game.h"

namespace game {

engine::ContextStatic<std::optional<PageType>> UIController::currentPage;
engine::ContextStatic<std::map<PageType, engine::Ref<UIPage>>> UIController::pagesLink;
engine::ContextStatic<bool> UIController::isTablet;
engine::ContextStatic<engine::Ref<engine::Canvas>> UIController::mainCanvas;
engine::ContextStatic<engine::Ref<engine::CanvasScaler>> UIController::mainCanvasScaler;
engine::ContextStatic<UIController::OnPageOpenedCallback> UIController::OnPageOpenedEvent;
engine::ContextStatic<UIController::OnPageClosedCallback> UIController::OnPageClosedEvent;

void UIController::OnCreate() {
    mainCanvas = GetComponent<engine::Canvas>();
    mainCanvasScaler = GetComponent<engine::CanvasScaler>();
    isTablet = GetTabletStage();
    if (engine::CanvasScaler* scaler = MainCanvasScaler()) scaler->matchWidthOrHeight = isTablet ? 1.0f : 0.0f;

    auto& link = pagesLink.Get();
    // Entries of an earlier controller in this context would otherwise remain and make the same
    // page classes look like duplicates.
    link.clear();
    for (const engine::Ref<UIPage>& page : pages) {
        // Takes the dynamic class of the page, not UIPage, which is why each page needs its own
        // class. An empty reference throws std::bad_typeid here.
        const PageType type = typeid(*page.Get());
        if (!link.emplace(type, page).second) {
            throw std::logic_error(std::string("[UIController] two pages of class ") + type.name() +
                                   " in the scene's pages");
        }
    }
}

void UIController::OnStart() {
    // All pages are initialised before the first is shown; ShowPage then turns the default page's
    // canvas back on.
    for (const engine::Ref<UIPage>& page : pages) {
        page->Init();
        if (engine::Canvas* canvas = page->Canvas()) canvas->SetEnabled(false);
    }
    ShowPage(defaultPage, false);
}

void UIController::ShowPage(PageType pageType, bool immediately) {
    UIPage& page = *pagesLink->at(pageType).Get();
    if (engine::Canvas* canvas = page.Canvas()) canvas->SetEnabled(true);
    if (immediately) {
        page.ShowImmediately();
    } else {
        page.Show();
    }
    OnPageOpenedEvent->Invoke(&page, pageType);
    // Set after the event, so listeners still read the previous page here. That page is not
    // hidden; the caller does it.
    currentPage = pageType;
}

void UIController::HidePage(PageType pageType, bool immediately) {
    UIPage& page = *pagesLink->at(pageType).Get();
    if (immediately) {
        page.HideImmediately();
    } else {
        page.Hide();
    }
    OnPageClosedEvent->Invoke(&page, pageType);
}

bool UIController::GetTabletStage() {
    const engine::Screen& screen = engine::Context::Current().screen;
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // Long side over short side, so rotation does not matter. 1536 by 2048 at 264 dpi gives 9.7
    // inches and 1.33, a tablet; 1080 by 1920 at 400 dpi gives 5.5 inches and 1.78, a phone.
    const float aspect = std::max(width, height) / std::min(width, height);
    return GetDeviceDiagonalSizeInInches() > TABLET_MIN_DIAGONAL_INCHES && aspect < TABLET_MAX_ASPECT;
}

float UIController::GetDeviceDiagonalSizeInInches() {
    const engine::Screen& screen = engine::Context::Current().screen;
    const float dpi = screen.Dpi();
    if (dpi <= 0.0f) return std::numeric_limits<float>::infinity();
    return std::hypot(static_cast<float>(screen.Width()) / dpi, static_cast<float>(screen.Height()) / dpi);
}

UIGame* UIController::GamePage() {
    return GetPage<UIGame>();
}

}  // namespace game
