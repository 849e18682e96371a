/*
 * Runs the store screen: a sliding panel with a strip of product pages, tabs, coins for adverts
 * and a roulette that buys a random locked product. Opening goes through OpenElements to
 * InitStoreUI, which rebuilds the page for one product type; InitPages lays out the strip, and
 * UpdateCurrentPage derives the locked list that the unlock button and the roulette use.
 * isAnimationRunning is the shared lock: while the roulette runs, tabs and swipes are refused, so
 * its indexes stay valid. Init must run before the first show, as it makes the pools and records
 * the panel's resting height.
 */
#include "game/ui/ui_store.h"

#include <algorithm>
#include <string>

#include "engine/core/context.h"
#include "engine/core/format_line.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/tween/ease.h"
#include "game/core/pool/manager.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/ui_targets.h"
#include "game/flow/game_controller.h"
#include "game/store/store_controller.h"
#include "game/ui/button_sound.h"
#include "game/ui/currency_cloud_controller.h"

namespace game {

namespace {

// Kept per context rather than in the page, so the static CurrentProductType() can answer without
// an instance; InitStoreUI alone writes it.
engine::ContextStatic<StoreProductType> currentProductType;

/// ui_kit buttons sit on the child "Face" of their element; the element is what shows and hides.
void SetButtonShown(engine::Button& button, bool shown) {
    engine::Object* face = &button.GetObject();
    engine::Object* element = face->Parent() ? face->Parent() : face;
    element->SetActive(shown);
}

const char* TypeName(StoreProductType type) {
    switch (type) {
        case StoreProductType::EnvironmentSkin:
            return "EnvironmentSkin";
    }
    return "Unknown";
}

}  // namespace

StoreProductType UIStore::CurrentProductType() {
    return currentProductType;
}

void UIStore::Init() {
    UIPage::Init();
    const engine::CanvasScaler* scaler = UIController::MainCanvasScaler();
    canvasWidth = scaler ? scaler->referenceResolution.x : engine::CanvasScaler().referenceResolution.x;
    // Read before any slide has moved the panel: Show and Hide measure from this resting height,
    // so taking it later could record a place in mid-slide.
    startedStorePanelRectPositionY = storeAnimatedPanelRect->anchoredPosition.y;
    storeItemPool = PoolManager::AddPool(PoolSettings(STORE_ITEM_POOL_NAME, storeItemTemplate, 10, true));
    pagesPool = PoolManager::AddPool(
        PoolSettings(PAGES_POOL_NAME, pageTemplate, 3, true, &pagesHolderTransform->GetTransform()));
    pageDotsPool = PoolManager::AddPool(
        PoolSettings(PAGE_DOT_POOL_NAME, pageDotTemplate, 3, true, &pageDotsHolderTransform->GetTransform()));
    pagesAmountForEachProductType = StoreController::Database().GetPagesAmountPerProducts();
    if (backgroundCanvas) backgroundCanvas->SetEnabled(false);
    if (productPreview) productPreview->HidePreviewMode(true);
    SubscribeToAds();  // the game controller may have come after this page's object
}

void UIStore::OnEnable() {
    coinsToken_ = GameController::OnCoinsChanged->Subscribe([this] { OnCoinsAmountChanged(); });
    selectionToken_ = StoreController::OnProductSelected().Subscribe(
        [this](StoreProduct& product) { OnNewSkinSelected(product); });
    SubscribeToAds();
}

void UIStore::OnDisable() {
    GameController::OnCoinsChanged->Unsubscribe(coinsToken_);
    StoreController::OnProductSelected().Unsubscribe(selectionToken_);
    if (std::shared_ptr<GameAds> ads = adsPort_.lock()) ads->OnRewardedAdLoaded.Unsubscribe(adLoadedToken_);
    // Forgetting the port lets the next OnEnable subscribe again, because SubscribeToAds backs out
    // while the port is still held.
    adsPort_.reset();
    StopRoulette();
}

void UIStore::SubscribeToAds() {
    GameController* controller = GameController::Instance();
    // Init and OnEnable both call this, so a live port means the subscription is already made and
    // a second would run the handler twice. Once the ads object is destroyed the weak reference
    // expires and a new one can be taken.
    if (!controller || !controller->ads || !adsPort_.expired()) return;
    adsPort_ = controller->ads;
    adLoadedToken_ = controller->ads->OnRewardedAdLoaded.Subscribe([this] { UpdateGetCoinsButton(); });
}

void UIStore::Show() {
    if (!OpenPage()) return;
    OpenElements();
    storeAnimatedPanelRect->anchoredPosition.y = PANEL_BOTTOM_OFFSET_Y;
    SlidePanel(startedStorePanelRectPositionY + PANEL_OVERSHOOT, startedStorePanelRectPositionY,
               PANEL_LONG_SLIDE, PANEL_SHORT_SLIDE, {});
    if (productPreview) productPreview->Init();
}

void UIStore::ShowImmediately() {
    if (!OpenPage()) return;
    OpenElements();
    KillIfActive(panelCase_);
    storeAnimatedPanelRect->anchoredPosition.y = startedStorePanelRectPositionY;
    if (productPreview) productPreview->Init();
}

void UIStore::Hide() {
    // The close time is the sum of the two legs below, so the canvas goes off about when the panel
    // has reached the bottom.
    if (!ClosePageAfter(PANEL_SHORT_SLIDE + PANEL_LONG_SLIDE)) return;
    StopRoulette();  // a purchase the player did not stay to see is not made
    SlidePanel(startedStorePanelRectPositionY + PANEL_OVERSHOOT, PANEL_BOTTOM_OFFSET_Y, PANEL_SHORT_SLIDE,
               PANEL_LONG_SLIDE, [this] {
                   if (backgroundCanvas) backgroundCanvas->SetEnabled(false);
               });
    if (productPreview) productPreview->HidePreviewMode(false);
}

void UIStore::HideImmediately() {
    if (!ClosePage()) return;
    StopRoulette();
    KillIfActive(panelCase_);
    if (backgroundCanvas) backgroundCanvas->SetEnabled(false);
    if (productPreview) productPreview->HidePreviewMode(true);
}

void UIStore::OpenElements() {
    if (backgroundCanvas) backgroundCanvas->SetEnabled(true);
    SetCoinsText();
    InitStoreUI(defaultStoreProductType);
}

void UIStore::SlidePanel(float firstY, float secondY, float firstTime, float secondTime,
                         TweenCallback onDone) {
    KillIfActive(panelCase_);
    engine::RectTransform& panel = *storeAnimatedPanelRect;
    const float x = panel.anchoredPosition.x;
    panelCase_ = DOAnchoredPosition(panel, {x, firstY}, firstTime);
    panelCase_->SetEasing(Ease::Type::SineInOut);
    // panelCase_ is handed from the first leg to the second, so one KillIfActive stops the slide
    // in either leg. onDone waits for the second leg; Show passes an empty one.
    panelCase_->OnComplete([this, x, secondY, secondTime, onDone = std::move(onDone)] {
        panelCase_ = DOAnchoredPosition(*storeAnimatedPanelRect, {x, secondY}, secondTime);
        panelCase_->SetEasing(Ease::Type::SineInOut);
        if (onDone) panelCase_->OnComplete([onDone]() mutable { onDone.Invoke(); });
    });
}

void UIStore::SetCoinsText() {
    if (coinsText) coinsText->SetText(std::to_string(GameController::Coins()));
}

bool UIStore::CanAfford() const {
    return GameController::Coins() >= StoreController::Database().GetProductPrice(CurrentProductType());
}

float UIStore::UnitsPerPixel() const {
    // Pointer positions come in screen pixels, while the panel works in canvas units. At a scale
    // of 0.5 a pixel is 1 / 0.5 = 2 units; a scale of zero or below falls back to 1 rather than
    // dividing.
    const float scale = engine::CanvasFrame::OnScreen(UIController::MainCanvasScaler()).scale;
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

float UIStore::PageWidth() const {
    // At least as wide as the screen, so the neighbouring pages rest outside it. With a canvas
    // width of 1080, a 1600-pixel screen at scale 0.8 gives 1600 x 1.25 = 2000 units, and 2000
    // wins.
    return std::max(canvasWidth, static_cast<float>(engine::Context::Current().screen.Width()) * UnitsPerPixel());
}

float UIStore::SwipeTravel(const engine::UiPointerEvent& event) const {
    // Press minus current position: a finger moving left gives a positive travel, which means
    // towards the next page.
    return (event.pressPosition.x - event.position.x) * UnitsPerPixel();
}

StorePage* UIStore::CurrentPage() const {
    if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pagesList.size())) return nullptr;
    return pagesList[static_cast<std::size_t>(currentPageIndex)].Get();
}

void UIStore::InitStoreUI(StoreProductType type) {
    // Stopped first, while the old pages, locked list and product type are still in place, since
    // clearing the highlight and restoring the buttons read them.
    StopRoulette();
    currentProductType = type;
    storeItemPool->ReturnToPoolEverything();
    pageDotsImagesList.clear();
    isAnimationRunning = false;
    const StoreDatabase& database = StoreController::Database();
    InitGetCoinsButton(std::string(GET_COINS_FOR_AD_LABEL) + std::to_string(database.CoinsForAdsAmount()));
    // Opens on the page that holds the selected product; InitPages clamps the number to the pages
    // there are.
    currentPageIndex =
        static_cast<int>(StoreController::GetProduct(StoreController::GetSelectedProductSkinID(type))->page);
    InitPages();
    UpdateCurrentPage(false);
    UpdateTabsState();
    InitUnlockRandomButton(database.GetProductPrice(type));
}

void UIStore::InitPages() {
    pagesPool->ReturnToPoolEverything();
    pageDotsPool->ReturnToPoolEverything();
    pagesList.clear();
    pagesAmount = pagesAmountForEachProductType.at(static_cast<std::size_t>(CurrentProductType()));
    productsByGroupDictionary = StoreController::Database().GetProductsByPageDictionary(CurrentProductType());
    // With no pages the upper bound becomes max(-1, 0) = 0, so clamp still gets a valid range and
    // the index is 0.
    currentPageIndex = std::clamp(currentPageIndex, 0, std::max(pagesAmount - 1, 0));

    const float width = PageWidth();
    // The strip moves, not the pages: page p rests at p x width inside it. For page 2 at width
    // 1080 the holder stands at -2160, which brings that page to 0.
    pagesHolderLocalPosition = {-width * static_cast<float>(currentPageIndex), 0.0f};
    pagesHolderTransform->anchoredPosition = pagesHolderLocalPosition;
    for (int p = 0; p < pagesAmount; ++p) {
        engine::Object* page = pagesPool->GetPooledObject();
        if (!page) break;
        page->GetComponent<engine::RectTransform>()->anchoredPosition.x = width * static_cast<float>(p);
        pagesList.emplace_back(page->GetComponent<StorePage>());
        if (pagesAmount > 1) {
            if (engine::Object* dot = pageDotsPool->GetPooledObject()) {
                auto* image = dot->GetComponent<engine::UIImage>();
                image->color =
                    engine::Color::White().WithAlpha(p == currentPageIndex ? 1.0f : PAGE_DOT_DIM_ALPHA);
                pageDotsImagesList.emplace_back(image);
            }
        }
        InitPage(p);
    }
}

void UIStore::InitPage(int index) {
    if (StorePage* page = pagesList.at(static_cast<std::size_t>(index)).Get()) {
        page->Init(productsByGroupDictionary[static_cast<StorePageName>(index)]);
    }
}

void UIStore::UpdateCurrentPage(bool redrawStorePage) {
    UpdatePagePoints();
    skinsOnCurrentPageList = productsByGroupDictionary[static_cast<StorePageName>(currentPageIndex)];
    closedSkinsOnCurrentPageIndexes.clear();
    for (std::size_t i = 0; i < skinsOnCurrentPageList.size(); ++i) {
        const StoreProduct& product = *skinsOnCurrentPageList[i];
        // The list holds positions on the page, not product ids, and leaves out dummies, which the
        // roulette must not draw. Unlocked, locked, dummy, locked gives {1, 3}.
        if (!product.IsUnlocked() && product.behaviourType != BehaviourType::Dummy) {
            closedSkinsOnCurrentPageIndexes.push_back(static_cast<int>(i));
        }
    }
    UpdateUnlockRandomButton(CanAfford(), !closedSkinsOnCurrentPageIndexes.empty());
    // InitStoreUI and a page turn pass false, as InitPages has already filled the pages; the
    // roulette passes true because a purchase changes a tile.
    if (redrawStorePage) {
        if (StorePage* page = CurrentPage()) page->UpdatePage();
    }
}

void UIStore::UpdatePagePoints() {
    for (std::size_t i = 0; i < pageDotsImagesList.size(); ++i) {
        if (engine::UIImage* dot = pageDotsImagesList[i].Get()) {
            dot->color.a = static_cast<int>(i) == currentPageIndex ? 1.0f : PAGE_DOT_DIM_ALPHA;
        }
    }
}

void UIStore::UpdateTabsState() {
    for (const engine::Ref<StoreTab>& tab : tabsList) {
        if (tab) tab->SetActiveState(tab->Type() == CurrentProductType());
    }
}

void UIStore::InitUnlockRandomButton(int price) {
    if (unlockRandomPriceText) unlockRandomPriceText->SetText(std::to_string(price));
}

void UIStore::UpdateUnlockRandomButton(bool isEnoughtMoney, bool isActive) {
    if (!unlockRandomButton) return;
    unlockRandomButton->SetInteractable(isEnoughtMoney);
    SetButtonShown(*unlockRandomButton, isActive);
}

void UIStore::InitGetCoinsButton(std::string_view text) {
    if (coinsForAdsText) coinsForAdsText->SetText(text);
}

void UIStore::OnTabPressed(StoreProductType type) {
    // A tab change would replace the lists the roulette is still indexing, and pressing the open
    // tab would rebuild it for nothing.
    if (isAnimationRunning || type == CurrentProductType()) return;
    InitStoreUI(type);
    engine::GetLog().Info(std::string("productType = ") + TypeName(type));
}

void UIStore::OnCoinsAmountChanged() {
    SetCoinsText();
}

void UIStore::OnNewSkinSelected(StoreProduct& /*product*/) {
    for (const engine::Ref<StorePage>& page : pagesList) {
        if (page) page->UpdatePage();
    }
}

void UIStore::UpdateGetCoinsButton() {
    // An advert is ready to be watched: its button takes presses again, except while the roulette has
    // every button of the panel waiting for its end.
    if (getCoinsButton && !isAnimationRunning) getCoinsButton->SetInteractable(true);
}

void UIStore::GetCoinsForAdsButton() {
    PlayButtonSound();
    // The advert may end after the store is gone, so the callback keeps a Ref: the coins are
    // credited either way and only the display part needs the store.
    GameController::Ads().ShowRewardBasedVideo(
        [self = engine::Ref<UIStore>(this)](bool hasReward) {
            if (!hasReward) return;
            const int amount = StoreController::Database().CoinsForAdsAmount();
            GameController::AddCoins(amount);
            if (UIStore* store = self.Get()) {
                // Credited at once (the balance is safe whatever happens next); the coins fly to show it.
                if (store->getCoinsRect && store->coinsRect) {
                    CurrencyCloudController::SpawnCurrency(CurrencyCloudController::StringToHash("Coins"),
                                                           *store->getCoinsRect, *store->coinsRect, FLYING_COINS,
                                                           "+" + std::to_string(amount));
                }
                store->UpdateUnlockRandomButton(store->CanAfford(),
                                                !store->closedSkinsOnCurrentPageIndexes.empty());
            }
        },
        true);
}

void UIStore::CloseStoreButton() {
    // A tap that reaches the button of a store already closing (a second finger, a hidden page) would show
    // the menu a second time, over whatever the player opened from it meanwhile.
    if (!TakesButtons()) return;
    Hide();
    PlayButtonSound();
    Tween::DelayedCall(HIDDED_PAGE_DELAY, [menu = mainMenuPageType] { UIController::ShowPage(menu); });
}

void UIStore::OnDrag(const engine::UiPointerEvent& event) {
    if (isAnimationRunning) return;
    KillIfActive(stripCase_);
    // Set from the resting place and the whole travel since the press, not added up event by
    // event, so no error builds up. Dragging left has positive travel, hence the minus.
    pagesHolderTransform->anchoredPosition =
        pagesHolderLocalPosition + engine::Vec2(-SWIPE_FOLLOW * SwipeTravel(event), 0.0f);
}

void UIStore::OnEndDrag(const engine::UiPointerEvent& event) {
    if (isAnimationRunning) return;
    // The swipe as a share of the page: 270 units left on a 1080 page give 0.25, which turns it
    // only if that reaches swipeThereshold and a next page exists. At either end the strip just
    // snaps back.
    const float share = SwipeTravel(event) / PageWidth();
    const int direction = share >= 0.0f ? 1 : -1;
    const bool turns =
        std::abs(share) >= swipeThereshold &&
        ((direction < 0 && currentPageIndex > 0) || (direction > 0 && currentPageIndex < pagesAmount - 1));
    if (turns) {
        currentPageIndex += direction;
        UpdateCurrentPage(false);
        // Formatted on the stack (%f is how std::to_string writes a float), so a page turn allocates nothing.
        char line[96];
        engine::GetLog().Info(engine::FormatLine(line, "screen width: %d can width: %f   %d",
                                                 engine::Context::Current().screen.Width(),
                                                 static_cast<double>(canvasWidth), currentPageIndex));
        // The new resting place is taken at once, so a drag during the short snap starts from the new page.
        pagesHolderLocalPosition += engine::Vec2(-static_cast<float>(direction) * PageWidth(), 0.0f);
    }
    KillIfActive(stripCase_);
    stripCase_ = DOAnchoredPosition(*pagesHolderTransform, pagesHolderLocalPosition, SWIPE_SNAP_TIME);
}

void UIStore::UnlockRandomButton() {
    PlayButtonSound();
    if (closedSkinsOnCurrentPageIndexes.empty()) return;
    if (CanAfford() && !isAnimationRunning) rouletteRoutine_ = StartRoutine(RandomUnlockAnimation());
}

void UIStore::HighlightOnly(int tileIndex) {
    // An index of -1 matches no tile, so it clears the highlight of the whole page.
    highlightedTile_ = tileIndex;
    StorePage* page = CurrentPage();
    if (!page) return;
    const auto& tiles = page->StoreItemsList();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]) tiles[i]->SetHighlightState(static_cast<int>(i) == tileIndex);
    }
}

void UIStore::StopRoulette() {
    // The purchase comes after the last wait, so stopping the routine during a wait leaves the
    // product unbought and the coins unspent.
    if (rouletteRoutine_) StopRoutine(rouletteRoutine_);
    rouletteRoutine_ = 0;
    KillIfActive(rouletteWaitCase_);
    if (!isAnimationRunning) {
        highlightedTile_ = -1;
        return;
    }
    // The buttons the roulette locked come back, as at its end.
    HighlightOnly(-1);
    isAnimationRunning = false;
    if (getCoinsButton) getCoinsButton->SetInteractable(true);
    UpdateUnlockRandomButton(CanAfford(), !closedSkinsOnCurrentPageIndexes.empty());
}

engine::Routine UIStore::RandomUnlockAnimation() {
    isAnimationRunning = true;
    getCoinsButton->SetInteractable(false);
    unlockRandomButton->SetInteractable(false);
    // A reference to the member, not a copy: UpdateCurrentPage refills it after the purchase, and
    // the last test below sees the new list.
    std::vector<int>& closed = closedSkinsOnCurrentPageIndexes;
    engine::Random& random = engine::Context::Current().random;
    int current = closed[static_cast<std::size_t>(random.Range(0, static_cast<int>(closed.size())))];
    // With one locked product left there is nothing to spin, and it is bought without a wait. Two
    // or more also guarantee that the erase below leaves a tile to draw.
    if (closed.size() >= 2) {
        HighlightOnly(-1);
        // Set by hand so the first test and wait have a value before the tween's first update; the
        // tween then lengthens the wait until it reaches ROULETTE_LAST_WAIT and ends the loop.
        rouletteWait_ = ROULETTE_FIRST_WAIT;
        rouletteWaitCase_ = Tween::DoFloat(ROULETTE_FIRST_WAIT, ROULETTE_LAST_WAIT, ROULETTE_TIME,
                                           [this](float wait) { rouletteWait_ = wait; });
        while (rouletteWait_ < ROULETTE_LAST_WAIT) {
            // Never the same tile twice in a row: the next one is drawn from the others.
            std::erase(closed, current);
            // With {1, 3, 4} and 3 lit, the draw is from {1, 4}. The 3 is put back before the
            // wait, so a roulette stopped there leaves the list whole for StopRoulette's test.
            const int next =
                closed[static_cast<std::size_t>(random.Range(0, static_cast<int>(closed.size())))];
            closed.push_back(current);
            current = next;
            HighlightOnly(current);
            co_await engine::WaitForSeconds{rouletteWait_};
        }
        co_await engine::WaitForSeconds{rouletteWait_ * 0.5f};
    }
    StoreController::TryToBuyProduct(*skinsOnCurrentPageList[static_cast<std::size_t>(current)]);
    // Redrawn whatever the purchase answered, so no roulette highlight is left behind on a locked tile.
    UpdateCurrentPage(true);
    rouletteRoutine_ = 0;
    highlightedTile_ = -1;
    isAnimationRunning = false;
    getCoinsButton->SetInteractable(true);
    UpdateUnlockRandomButton(CanAfford(), !closed.empty());
}

// Turns page positions into product ids, so the caller needs no knowledge of the page's order; the
// highlighted id keeps its default while no tile is lit.
UIStore::State UIStore::StoreState() const {
    State state;
    state.productType = CurrentProductType();
    state.pageIndex = currentPageIndex;
    state.pagesAmount = pagesAmount;
    for (int index : closedSkinsOnCurrentPageIndexes) {
        state.closedProductIds.push_back(skinsOnCurrentPageList[static_cast<std::size_t>(index)]->id);
    }
    state.animationRunning = isAnimationRunning;
    if (highlightedTile_ >= 0)
        state.highlightedProductId = skinsOnCurrentPageList[static_cast<std::size_t>(highlightedTile_)]->id;
    return state;
}

}  // namespace game
