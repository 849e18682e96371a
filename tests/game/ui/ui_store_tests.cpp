// The store page as the scene builds it: the random unlock and its roulette, the unlock button's state,
// swiping between pages, the page dots, coins for an advert, selecting an owned tile (the walls and the
// preview follow), and the way back to the main menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/input/input.h"
#include "game/look/wall_materials.h"
#include "store_fixture.h"

namespace store_testing {
namespace {

using game::StoreController;

// Seconds per frame where a test counts time: ten frames make 0.5 s, and the 200 frames allowed to
// the roulette make 10 s.
constexpr float STEP = 0.05f;

// Adds to the store fixture the ways a player works the page. The helpers go through the real
// button handler and the real input, so selection, balance and tiles change as they would in play.
class UIStoreTest : public StoreFixture {
protected:
    /// Presses the unlock button and plays the roulette to its end, noting every highlight as it changes.
    std::vector<std::int32_t> UnlockRandom() {
        std::vector<std::int32_t> highlights;
        // A negative id means that no tile is highlighted and is left out. A tile that stays lit
        // over several frames gives one entry, so the list holds changes and not frames.
        auto note = [&] {
            const std::int32_t now = store->StoreState().highlightedProductId;
            if (now >= 0 && (highlights.empty() || highlights.back() != now)) highlights.push_back(now);
        };
        store->UnlockRandomButton();
        // The press itself may already light a tile, so the state is noted before the first frame
        // runs.
        note();
        // The cap keeps a roulette that never stops from hanging the test; the expectation after
        // the loop then reports it.
        for (int frame = 0; frame < 200 && store->IsAnimationRunning(); ++frame) {
            Frame(STEP);
            note();
        }
        EXPECT_FALSE(store->IsAnimationRunning());
        return highlights;
    }

    /// A tap on the tile of `id`, through the input as a finger gives it.
    void Tap(std::int32_t id) {
        // The layout is run by hand because a test may tap before a frame has placed the tiles;
        // the screen rectangle read next depends on it.
        game::UIController::MainCanvas()->Layout(context.screen.Width(), context.screen.Height());
        const engine::Vec2 centre =
            TileOf(id).productImage->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        // Down and up come at the same point with no move between them, so the page gets a tap and
        // not a swipe. The input acts on the events as they are fed: callers check the selection
        // without running a frame.
        context.input.Feed(engine::PointerEvent{1, engine::PointerPhase::Down, centre});
        context.input.Feed(engine::PointerEvent{1, engine::PointerPhase::Up, centre});
    }

    // Visibility is read from the button's parent object, apart from whether the button takes
    // presses. The two can differ: with everything owned and enough coins the button is hidden but
    // still interactable.
    bool UnlockButtonShown() const { return store->unlockRandomButton->GetObject().Parent()->ActiveSelf(); }
};

TEST_F(UIStoreTest, TheRouletteNeverRepeatsATileAndBuysTheLastOneItHighlightedAtTheExactPrice) {
    // Built once, outside the loop, so what one seed buys stays bought for the next. Product 1 is
    // owned from the start, which leaves five locked tiles for the first seed, then four, then
    // three.
    Build(Catalogue(6, 0));
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        context.random.SetSeed(seed);
        // Exactly one price, so a balance of 0 afterwards proves that the full price and no more
        // was taken, and the unlock button must then refuse presses.
        SetCoins(PRICE);
        OpenStore();
        // A copy, because the purchase shortens the store's own list and the two sizes are
        // compared below.
        const std::vector<std::int32_t> before = store->StoreState().closedProductIds;
        const std::vector<std::int32_t> highlights = UnlockRandom();

        // Asserted rather than expected, since the last highlight is read below and an empty list
        // has none.
        ASSERT_GT(highlights.size(), 10u) << "seed " << seed;
        for (std::size_t i = 1; i < highlights.size(); ++i) {
            EXPECT_NE(highlights[i], highlights[i - 1]) << "seed " << seed << ", highlight " << i;
        }
        const std::int32_t bought = highlights.back();
        EXPECT_EQ(game::GameController::Coins(), 0);
        EXPECT_TRUE(StoreController::IsProductUnlocked(bought));
        EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), bought);
        EXPECT_EQ(store->StoreState().closedProductIds.size(), before.size() - 1);
        EXPECT_EQ(TileOf(bought).outlineImage->color, TileOf(bought).outlineColorSelected);
        EXPECT_FALSE(TileOf(bought).lockedImage->GetObject().ActiveSelf());
        EXPECT_TRUE(store->getCoinsButton->Interactable());
        EXPECT_FALSE(store->unlockRandomButton->Interactable()) << "no coins left";
        // Hides the page so that the next seed opens the store afresh.
        game::UIController::HidePage(typeid(game::UIStore), true);
    }
}

TEST_F(UIStoreTest, TheLastLockedProductOfAPageIsBoughtAtOnceWithoutAHighlight) {
    Build(Catalogue(3, 2));
    // With product 1 owned and 2 unlocked here, only 3 stays locked on the first page. The
    // products of the second page do not enter the list, which covers the current page alone.
    StoreController::UnlockProduct(2);
    // The extra 5 coins tell a price taken off the balance from a balance set to zero.
    SetCoins(PRICE + 5);
    OpenStore();
    ASSERT_EQ(store->StoreState().closedProductIds, (std::vector<std::int32_t>{3}));
    std::vector<std::string> told;  // what every coin counter and the selection's followers hear, in order
    // Subscribed only after the coins are set and the store is open, so the record holds nothing
    // but what the purchase causes.
    game::GameController::OnCoinsChanged->Subscribe(
        [&] { told.push_back("coins " + std::to_string(game::GameController::Coins())); });
    StoreController::OnProductSelected().Subscribe(
        [&](game::StoreProduct& product) { told.push_back("selected " + std::to_string(product.id)); });
    store->UnlockRandomButton();
    // The order matters as well as the content: the coins are taken before the product is
    // selected, so whoever hears of the selection already sees the new balance. No frame has run
    // since the press, so all of it happened inside the call.
    EXPECT_EQ(told, (std::vector<std::string>{"coins 5", "selected 3"}));
    EXPECT_FALSE(store->IsAnimationRunning());
    // -1 stands for no highlight.
    EXPECT_EQ(store->StoreState().highlightedProductId, -1);
    EXPECT_TRUE(StoreController::IsProductUnlocked(3));
    EXPECT_EQ(game::GameController::Coins(), 5);
    EXPECT_FALSE(UnlockButtonShown()) << "nothing is left to unlock on this page";
}

TEST_F(UIStoreTest, TheUnlockButtonShowsWhileThePageHasLockedProductsAndTakesPressesWhenThePlayerCanPay) {
    struct Case {
        int coins;
        bool everythingOwned;
        bool shown;
        bool interactable;
    };
    // The order of the rows matters. Two of the three products start locked and the press in the
    // first row can buy only one, so the second row still finds a locked one. The last row unlocks
    // the rest for good and expects a hidden button that is still interactable, since that follows
    // from the balance alone.
    const Case cases[] = {
        {PRICE, false, true, true}, {PRICE - 1, false, true, false}, {PRICE * 5, true, false, true}};
    Build(Catalogue(3, 0));
    for (const Case& entry : cases) {
        if (entry.everythingOwned) {
            for (std::int32_t id : {2, 3}) StoreController::UnlockProduct(id);
        }
        SetCoins(entry.coins);
        OpenStore();
        EXPECT_EQ(UnlockButtonShown(), entry.shown) << entry.coins;
        EXPECT_EQ(store->unlockRandomButton->Interactable(), entry.interactable) << entry.coins;
        store->UnlockRandomButton();  // a press the player cannot pay for does nothing
        // Holds only the rows that cannot pay to starting no animation; a paid press may start the
        // roulette.
        EXPECT_FALSE(store->IsAnimationRunning() && !entry.interactable);
        Frames(20);
        game::UIController::HidePage(typeid(game::UIStore), true);
    }
}

/// Screen widths in pixels; the canvas is 1080 units wide on each, so a finger's pixels are scaled.
class StoreSwipe : public UIStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoreSwipe, TurnsThePageFromAFifthOfTheWidthButNotPastTheFirstOrLastOnAnyScreen) {
    const int width = GetParam();
    context.screen.SetSize(width, width * 16 / 9);
    // The canvas units that one pixel covers: 1 at 1080 pixels, 2 at 540 and 0.75 at 1440.
    const float unitsPerPixel = 1080.0f / static_cast<float>(width);
    Build(Catalogue(4, 4));
    OpenStore();
    ASSERT_EQ(store->PagesAmount(), 2);
    struct Case {
        float share;  // of the screen's width, finger moving left for a positive share
        int startPage;
        int endPage;
    };
    // In order: each case starts where the one before it ended.
    const Case cases[] = {{0.19f, 0, 0}, {-0.2f, 0, 0},  {0.2f, 0, 1},
                          {0.5f, 1, 1},  {-0.19f, 1, 1}, {-0.2f, 1, 0}};
    engine::Input& input = context.input;
    for (const Case& entry : cases) {
        // A wrong start page would make the remaining rows meaningless, so the test stops here.
        ASSERT_EQ(store->CurrentPageIndex(), entry.startPage);
        const engine::Vec2 press{0.5f * static_cast<float>(width), 700.0f / unitsPerPixel};  // over the tiles
        const float travel = entry.share * static_cast<float>(width);
        input.Feed(engine::PointerEvent{0, engine::PointerPhase::Down, press});
        input.Feed(engine::PointerEvent{0, engine::PointerPhase::Move, press - engine::Vec2(travel, 0.0f)});
        // At 540 pixels a share of 0.2 is 108 pixels or 216 units, and the pages move 172.8. The
        // rule also holds past the ends: a share of 0.5 from page 1 gives -1080 - 432 = -1512
        // until the finger lifts.
        EXPECT_NEAR(store->pagesHolderTransform->anchoredPosition.x,
                    -1080.0f * static_cast<float>(entry.startPage) - 0.8f * travel * unitsPerPixel, 0.01f)
            << "the pages follow the finger at 80 %";
        input.Feed(engine::PointerEvent{0, engine::PointerPhase::Up, press - engine::Vec2(travel, 0.0f)});
        // Two frames are enough for the pages to come to rest exactly on a page, whether the swipe
        // turned it or fell back.
        Frames(2);
        EXPECT_EQ(store->CurrentPageIndex(), entry.endPage)
            << entry.share << " from page " << entry.startPage;
        EXPECT_FLOAT_EQ(store->pagesHolderTransform->anchoredPosition.x,
                        -1080.0f * static_cast<float>(entry.endPage));
        EXPECT_EQ(store->PageDotsImagesList()[static_cast<std::size_t>(entry.endPage)]->color.a, 1.0f);
        // The other dot is 1 - endPage, which works only because there are exactly two pages, as
        // asserted above.
        EXPECT_EQ(store->PageDotsImagesList()[static_cast<std::size_t>(1 - entry.endPage)]->color.a, 0.4f);
    }
    // The list of locked products follows the page shown; product 1 is missing because it is
    // owned.
    EXPECT_EQ(store->StoreState().closedProductIds, (std::vector<std::int32_t>{2, 3, 4}))
        << "back on the first page";
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, StoreSwipe, ::testing::Values(1080, 540, 1440));

class PageDots : public UIStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageDots, ShowOnlyWhenTheTypeHasMoreThanOnePage) {
    // The parameter is the number of products on the second page; with none there is no second
    // page.
    const int secondPage = GetParam();
    Build(Catalogue(5, secondPage));
    OpenStore();
    const int pages = secondPage > 0 ? 2 : 1;
    EXPECT_EQ(store->PagesAmount(), pages);
    EXPECT_EQ(store->PageDotsImagesList().size(), pages > 1 ? 2u : 0u);
    // Counts only the active children of the holder, so a dot that exists but is switched off does
    // not matter.
    int activeDots = 0;
    for (engine::Transform* dot : store->pageDotsHolderTransform->GetTransform().Children()) {
        activeDots += dot->GetObject().ActiveSelf();
    }
    EXPECT_EQ(activeDots, pages > 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(OneOrTwoPages, PageDots, ::testing::Values(0, 2));

TEST_F(UIStoreTest, AnAdvertPaysTheStoreAmountOnlyWhenWatchedToTheEnd) {
    Build(Catalogue(3, 0));
    // Ten coins short, so the button is off until the reward lifts the balance over the price.
    SetCoins(PRICE - 10);
    OpenStore();
    EXPECT_EQ(store->coinsForAdsText->text, "GET\n150");
    EXPECT_FALSE(store->unlockRandomButton->Interactable());
    // The unrewarded answer has to come first: after a reward the player could already pay, and
    // the button would no longer be off.
    for (bool rewarded : {false, true}) {
        const int before = game::GameController::Coins();
        store->GetCoinsForAdsButton();
        ASSERT_EQ(ads->pending.size(), 1u);
        // The answer is moved out before the list is cleared, as clearing destroys what the list
        // holds. The empty list lets the next round find exactly one request again.
        auto answer = std::move(ads->pending.back());
        ads->pending.clear();
        answer(rewarded);
        EXPECT_EQ(game::GameController::Coins(), before + (rewarded ? COINS_FOR_ADS : 0));
        EXPECT_EQ(store->coinsText->text, std::to_string(game::GameController::Coins()));
        EXPECT_EQ(store->unlockRandomButton->Interactable(), rewarded)
            << "the button follows the new balance";
    }
}

TEST_F(UIStoreTest, TappingAnOwnedTileSelectsItsSkinForTheWallsAndThePreviewWhileALockedTileDoesNothing) {
    context.screen.SetSize(1080, 1920);
    Build(Catalogue(3, 0));
    StoreController::UnlockProduct(2);
    StoreController::TryToSelectProduct(1);
    OpenStore();
    // The material a product should give, worked out apart from the store. The cast to a reference
    // throws if the product is of another type, which fails the test instead of comparing a wrong
    // material.
    auto skinOf = [](std::int32_t id) {
        return game::look::WallMaterialFor(
            dynamic_cast<game::EnvironmentSkinProduct&>(*StoreController::GetProduct(id)));
    };
    EXPECT_EQ(store->productPreview->productSettings.skin[0]->GetMaterial(), skinOf(1));

    // The locked tile is tapped while product 1 is selected, so an unwanted selection would show
    // at once.
    Tap(3);
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 1);
    Tap(2);
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 2);
    EXPECT_EQ(walls->wallRenderers[0]->GetMaterial(), skinOf(2));
    EXPECT_EQ(store->productPreview->productSettings.skin[0]->GetMaterial(), skinOf(2));
    EXPECT_EQ(TileOf(2).outlineImage->color, TileOf(2).outlineColorSelected);
    EXPECT_EQ(TileOf(1).outlineImage->color, TileOf(1).outlineColorNeutral);
    EXPECT_TRUE(TileOf(3).lockedImage->GetObject().ActiveSelf());
}

TEST_F(UIStoreTest, ClosingShowsTheMainMenuAfterTheStoreHides) {
    Build(Catalogue(3, 0));
    game::UIController::ShowPage(typeid(game::UIStore));
    EXPECT_TRUE(store->IsPageDisplayed());
    EXPECT_TRUE(store->productPreview->previewCameraRenderer->Enabled());
    Frames(3);
    // The menu is hidden first, so that its showing up later can only come from closing the store.
    game::UIController::HidePage(typeid(MenuPage), true);

    store->CloseStoreButton();
    // Pins the delay from both sides: the menu is still hidden after ten frames and shown after
    // the eleventh.
    Frames(10, STEP);  // 0.5 s
    EXPECT_FALSE(menu->IsPageDisplayed());
    Frame(STEP);  // 0.55 s
    EXPECT_TRUE(menu->IsPageDisplayed());
    Frames(2, STEP);
    EXPECT_FALSE(store->IsPageDisplayed());
    EXPECT_FALSE(store->Canvas()->Enabled());
    EXPECT_FALSE(store->productPreview->previewCameraRenderer->Enabled()) << "a hidden store draws nothing";
}

}  // namespace
}  // namespace store_testing
