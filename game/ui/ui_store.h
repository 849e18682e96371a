#pragma once
/// UIStore: the store page. It shows the coins, the products of one type on pages of tiles swiped
/// sideways with a row of dots (one dot per page, none for a single page), a tab per product type, the
/// preview of the selected product, a button that buys a random locked product of the page shown after a
/// roulette of highlights, a button that pays coins for watching a rewarded advert, and a close button
/// back to the main menu. Tapping an owned tile selects it. Store state is read and changed only through
/// StoreController.
///
/// Showing rebuilds the pages from the pools ("StoreItem", "StorePage", "PageDot") for
/// `defaultStoreProductType`, opened on the page of the selected product, and slides the panel up from
/// PANEL_BOTTOM_OFFSET_Y past its place and back (0.4 s, then 0.2 s); hiding slides it up a little and
/// away (0.2 s, then 0.4 s) before the page switches off. While the roulette runs, swipes, tabs and a
/// second purchase are ignored.
///
/// While enabled the page follows the coins (GameController::OnCoinsChanged), the selection
/// (StoreController::OnProductSelected) and the loading of rewarded adverts (GameAds::OnRewardedAdLoaded).

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_ads.h"
#include "game/store/store_product.h"
#include "game/ui/product_preview.h"
#include "game/ui/store_page.h"
#include "game/ui/store_tab.h"
#include "game/ui/ui_controller.h"

namespace game {

class Pool;

class UIStore : public UIPage, public engine::PointerHandler {
public:
    static constexpr float HIDDED_PAGE_DELAY = 0.52f;
    static constexpr const char* STORE_ITEM_POOL_NAME = "StoreItem";
    static constexpr const char* PAGES_POOL_NAME = "StorePage";
    static constexpr const char* PAGE_DOT_POOL_NAME = "PageDot";
    static constexpr std::string_view GET_COINS_FOR_AD_LABEL = "GET\n";
    static constexpr float PANEL_BOTTOM_OFFSET_Y = -2000.0f;
    /// How far past its place the panel rises before it settles (canvas units).
    static constexpr float PANEL_OVERSHOOT = 100.0f;
    static constexpr float PANEL_LONG_SLIDE = 0.4f;
    static constexpr float PANEL_SHORT_SLIDE = 0.2f;
    /// The opacity of the dots of the pages not shown.
    static constexpr float PAGE_DOT_DIM_ALPHA = 0.4f;
    /// The share of the finger's travel the pages follow.
    static constexpr float SWIPE_FOLLOW = 0.8f;
    static constexpr float SWIPE_SNAP_TIME = 0.1f;
    /// The roulette: the wait between highlights grows from the first to the last over ROULETTE_TIME.
    static constexpr float ROULETTE_FIRST_WAIT = 0.05f;
    static constexpr float ROULETTE_LAST_WAIT = 0.5f;
    static constexpr float ROULETTE_TIME = 3.0f;

    /// `mainMenuPageType`: the page CloseStoreButton returns to.
    explicit UIStore(PageType mainMenuType) : mainMenuPageType(mainMenuType) {}

    /// The smallest swipe that turns the page, as a share of the canvas's reference width.
    float swipeThereshold = 0.2f;
    PageType mainMenuPageType;

    StoreProductType defaultStoreProductType = StoreProductType::EnvironmentSkin;
    /// Drawn under the page while it is shown.
    engine::Ref<engine::Canvas> backgroundCanvas;
    engine::Ref<engine::Text> coinsText;
    engine::Template storeItemTemplate;
    engine::Template pageDotTemplate;
    engine::Template pageTemplate;
    /// The strip that holds the pages side by side.
    engine::Ref<engine::RectTransform> pagesHolderTransform;
    /// Holds the dots in a horizontal layout.
    engine::Ref<engine::RectTransform> pageDotsHolderTransform;
    engine::Ref<ProductPreview> productPreview;
    /// The panel that slides in.
    engine::Ref<engine::RectTransform> storeAnimatedPanelRect;
    engine::Ref<engine::Button> unlockRandomButton;
    engine::Ref<engine::Text> unlockRandomPriceText;
    engine::Ref<engine::Button> getCoinsButton;
    /// Where the coins an advert pays fly from (the coins-for-advert button) and to (the coin counter).
    engine::Ref<engine::RectTransform> getCoinsRect;
    engine::Ref<engine::RectTransform> coinsRect;
    /// How many coins fly for an advert's payment.
    static constexpr int FLYING_COINS = 10;
    engine::Ref<engine::Text> coinsForAdsText;
    std::vector<engine::Ref<StoreTab>> tabsList;

    /// The product type the page shows now.
    static StoreProductType CurrentProductType();

    void Init() override;
    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    // Buttons.
    /// Starts the roulette over the page's locked products when the player can pay.
    void UnlockRandomButton();
    /// A rewarded advert; coinsForAdsAmount coins when it is watched to the end.
    void GetCoinsForAdsButton();
    /// Hides the store and shows the main menu HIDDED_PAGE_DELAY later.
    void CloseStoreButton();
    void OnTabPressed(StoreProductType type);

    // Event handlers.
    void OnCoinsAmountChanged();
    void OnNewSkinSelected(StoreProduct& product);
    /// A rewarded advert is ready: the unlock button takes presses again (a press still checks the coins).
    void UpdateGetCoinsButton();

    void InitStoreUI(StoreProductType type);
    void InitPages();
    void InitPage(int index);
    void UpdateCurrentPage(bool redrawStorePage);
    void UpdatePagePoints();
    void UpdateTabsState();
    void InitUnlockRandomButton(int price);
    /// Interactable when the player can pay, shown when the page has something to unlock.
    void UpdateUnlockRandomButton(bool isEnoughtMoney, bool isActive);
    void InitGetCoinsButton(std::string_view text);
    engine::Routine RandomUnlockAnimation();

    /// The pages follow the finger at SWIPE_FOLLOW of its travel; a release past the threshold (a share of
    /// the page width) turns the page. Both are worked out in canvas units, so they hold on any screen.
    void OnDrag(const engine::UiPointerEvent& event) override;
    void OnEndDrag(const engine::UiPointerEvent& event) override;
    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return true; }

    /// What the state dump shows of the store.
    struct State {
        StoreProductType productType = StoreProductType::EnvironmentSkin;
        int pageIndex = 0;
        int pagesAmount = 0;
        /// Ids of the locked, buyable products of the page shown.
        std::vector<std::int32_t> closedProductIds;
        bool animationRunning = false;
        /// Id of the product the roulette highlights now; -1 when none.
        std::int32_t highlightedProductId = -1;
    };
    State StoreState() const;

    int CurrentPageIndex() const { return currentPageIndex; }
    int PagesAmount() const { return pagesAmount; }
    bool IsAnimationRunning() const { return isAnimationRunning; }
    const std::vector<engine::Ref<StorePage>>& PagesList() const { return pagesList; }
    const std::vector<engine::Ref<engine::UIImage>>& PageDotsImagesList() const { return pageDotsImagesList; }
    /// The strip's resting position (anchored, canvas units).
    engine::Vec2 PagesHolderLocalPosition() const { return pagesHolderLocalPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Canvas units per screen pixel of the main canvas now (its scaler's factor for the screen's size).
    float UnitsPerPixel() const;
    /// The distance between two pages, in canvas units: the screen's width, at least the canvas's reference
    /// width.
    float PageWidth() const;
    /// How far the finger has moved left since the press, in canvas units.
    float SwipeTravel(const engine::UiPointerEvent& event) const;
    bool CanAfford() const;
    void SetCoinsText();
    /// The coins, the background and the pages: what both ways of showing do.
    void OpenElements();
    void SlidePanel(float firstY, float secondY, float firstTime, float secondTime, TweenCallback onDone);
    void HighlightOnly(int tileIndex);
    StorePage* CurrentPage() const;
    /// Follows the ads port's rewarded-ad loading, once the game controller exists.
    void SubscribeToAds();
    /// Ends a running roulette (its routine and its easing wait) without buying, and gives the panel's
    /// buttons back. Hiding the page does it.
    void StopRoulette();

    std::map<StorePageName, std::vector<StoreProduct*>> productsByGroupDictionary;
    std::vector<engine::Ref<engine::UIImage>> pageDotsImagesList;
    std::vector<engine::Ref<StorePage>> pagesList;
    std::vector<StoreProduct*> skinsOnCurrentPageList;
    std::vector<int> closedSkinsOnCurrentPageIndexes;
    std::vector<int> pagesAmountForEachProductType;
    Pool* storeItemPool = nullptr;
    Pool* pagesPool = nullptr;
    Pool* pageDotsPool = nullptr;
    engine::Vec2 pagesHolderLocalPosition{0.0f, 0.0f};
    bool isAnimationRunning = false;
    float canvasWidth = 0.0f;
    float startedStorePanelRectPositionY = 0.0f;
    int currentPageIndex = 0;
    int pagesAmount = 0;
    /// The tile the roulette highlights now, -1 when none.
    int highlightedTile_ = -1;

    engine::RoutineId rouletteRoutine_ = 0;
    std::shared_ptr<TweenCase> rouletteWaitCase_;
    /// The roulette's wait between highlights, eased by rouletteWaitCase_.
    float rouletteWait_ = ROULETTE_FIRST_WAIT;
    std::weak_ptr<GameAds> adsPort_;
    std::shared_ptr<TweenCase> panelCase_;
    std::shared_ptr<TweenCase> stripCase_;
    engine::Event<>::Token coinsToken_ = 0;
    engine::Event<StoreProduct&>::Token selectionToken_ = 0;
    engine::Event<>::Token adLoadedToken_ = 0;
};

}  // namespace game
