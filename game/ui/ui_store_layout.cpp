/*
 * Builds the store page's object tree under the main canvas and hands its parts to a UIStore,
 * which runs the page afterwards. BuildStorePage creates the page object and the store component
 * first, because the helpers below write the elements they make into the store's fields and bind
 * button presses to its methods. Tiles, pages and dots are not placed here: they are described as
 * templates whose lambdas build one object per call. Siblings are drawn in the order they are
 * created, so the order of the build calls decides what covers what: background, title and close
 * button, preview, panel, coin counter.
 */
#include "game/ui/ui_store_layout.h"

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icons.h"
#include "engine/ui/layout.h"
#include "engine/ui/shadow.h"
#include "game/ui/product_preview_scene.h"
#include "game/ui/store_icons.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_store.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;

/// The panel: how much of it shows above the banner's strip (its buttons stay clear of the banner), and how
/// far it reaches below the screen's edge so that its rise past its place never shows a gap under it.
constexpr float PANEL_VISIBLE = 1130.0f;
// Has to stay larger than UIStore::PANEL_OVERSHOOT: with an overshoot of 100, 50 units of panel
// are still below the screen's edge at the top of the rise.
constexpr float PANEL_BELOW = 150.0f;
constexpr float TILE = 220.0f;
constexpr float TILE_SPACING = 26.0f;
constexpr int TILE_COLUMNS = 3;
// The side of a square page of tiles: 3 * 220 + 2 * 26 = 712. It serves as the height of the strip
// too, so a change of tile size or spacing moves the strip's lower edge towards the dots, whose
// place is a fixed number.
constexpr float PAGE_EXTENT = TILE_COLUMNS * TILE + (TILE_COLUMNS - 1) * TILE_SPACING;
constexpr float DOT = 28.0f;
constexpr float PREVIEW = 400.0f;
constexpr int PREVIEW_PIXELS = 512;

constexpr Color PANEL = Color::FromBytes(58, 132, 214);
constexpr Color OUTLINE_NEUTRAL = Color(1.0f, 1.0f, 1.0f, 0.22f);
constexpr Color OUTLINE_SELECTED = Color::FromBytes(255, 208, 70);
// Partly transparent, so the product's picture still shows through on a locked tile.
constexpr Color LOCK_VEIL = Color(0.08f, 0.1f, 0.22f, 0.55f);

/// An element anchored at the top centre of its parent, its centre `y` below the top.
engine::RectTransform& FromTop(Object* parent, const char* name, float y, Vec2 size) {
    auto& rect = Element(parent, name, {0.5f, 1.0f}, {0.0f, y}, size);
    // With the pivot in the middle, `y` names the element's centre whatever its height: the tab,
    // at -75 and 90 high, covers 30 to 120 below the panel's top.
    rect.pivot = {0.5f, 0.5f};
    return rect;
}

// An element that fills its parent less `inset` on each side. Under stretched anchors sizeDelta is
// added to the parent's size, hence the minus and the factor of two: an inset of 12 in a 220 tile
// gives 196. A negative inset makes the element larger than its parent.
engine::RectTransform& Inset(Object* parent, const char* name, float inset) {
    auto& rect = Element(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.StretchToParent();
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return rect;
}

// The pill is 300 wide and its centre lies 150 past EDGE_MARGIN, so its left edge sits on the
// margin. The text returned must stay a direct child of the pill, because BuildStorePage takes the
// text's parent as the target of the flying coins.
engine::Text& CoinPill(Object* page) {
    auto& coins = Element(page, "Coins", {0.0f, 1.0f}, {EDGE_MARGIN + 150.0f, -88.0f}, {300.0f, 96.0f});
    coins.pivot = {0.5f, 0.5f};
    Panel(coins, palette::PILL, 48.0f);
    auto& coin = Element(&coins.GetObject(), "Coin", {0.0f, 0.5f}, {6.0f, 0.0f}, {84.0f, 84.0f});
    coin.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Coin);
    auto& amount = Element(&coins.GetObject(), "Amount", {0.0f, 0.5f}, {104.0f, 2.0f}, {180.0f, 80.0f});
    auto& text = Label(amount, "0", 48.0f, Color::White());
    text.alignment = engine::TextAlign::Left;
    return text;
}

// The outline is created first and the card, inset by 12, covers all but a rim of it, so
// recolouring the outline image marks the selected tile. The lock comes after the picture and lies
// over it, and the badge is a child of the lock, so hiding the lock's object hides both.
engine::Template TileTemplate() {
    return engine::Template(UIStore::STORE_ITEM_POOL_NAME, [] {
        Object* tile = Object::Create("StoreItem");
        tile->AddComponent<engine::RectTransform>().sizeDelta = Vec2(TILE);
        auto& item = tile->AddComponent<StoreItemUI>();
        item.outlineColorNeutral = OUTLINE_NEUTRAL;
        item.outlineColorSelected = OUTLINE_SELECTED;
        auto& outline = Inset(tile, "Outline", 0.0f);
        item.outlineImage = &Panel(outline, OUTLINE_NEUTRAL, 40.0f);
        auto& card = Inset(tile, "Card", 12.0f);
        Panel(card, Color::White(), 30.0f).raycastTarget = true;
        card.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, -6.0f), 10.0f);
        // The handler holds a reference to the item, which is on the root of the same tile, so the
        // button and the item have to live and go together.
        card.GetObject().AddComponent<engine::Button>().onClick.Subscribe([&item] { item.OnClick(); });
        auto& picture = Inset(&card.GetObject(), "Picture", 18.0f);
        item.productImage = &picture.GetObject().AddComponent<engine::UIImage>(Color::White(), false);
        auto& lock = Inset(&card.GetObject(), "Lock", 18.0f);
        item.lockedImage = &lock.GetObject().AddComponent<engine::UIImage>(LOCK_VEIL, false);
        auto& badge = Element(&lock.GetObject(), "Badge", {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(86.0f));
        item.lockBadge = &badge;
        // Half of the badge's 86, which makes it a circle.
        Panel(badge, Color(0.0f, 0.0f, 0.0f, 0.35f), 43.0f);
        IconIn(badge, &engine::icons::Lock, 52.0f);
        return tile;
    });
}

// The page's root is a square of PAGE_EXTENT with a grid of TILE_COLUMNS columns, which leaves
// room for three rows of three tiles. The cell size and spacing must match the constants
// PAGE_EXTENT is worked out from, or the tiles no longer fill the page exactly.
engine::Template PageTemplate() {
    return engine::Template(UIStore::PAGES_POOL_NAME, [] {
        Object* page = Object::Create("StorePage");
        auto& rect = page->AddComponent<engine::RectTransform>();
        rect.Place({0.5f, 1.0f}, {0.0f, 0.0f}, Vec2(PAGE_EXTENT));
        auto& grid = page->AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = Vec2(TILE);
        grid.spacing = TILE_SPACING;
        grid.constraintCount = TILE_COLUMNS;
        page->AddComponent<StorePage>();
        return page;
    });
}

engine::Template DotTemplate() {
    return engine::Template(UIStore::PAGE_DOT_POOL_NAME, [] {
        Object* dot = Object::Create("PageDot");
        dot->AddComponent<engine::RectTransform>().sizeDelta = Vec2(DOT);
        dot->AddComponent<engine::UIImage>(Color::White(), false).cornerRadius = DOT * 0.5f;
        return dot;
    });
}

// Adds one tab, for the same product type the store opens on by default. The colours for both
// states are stored in the tab, while the panel and shadow start in the neutral pair; the caption
// starts empty, with its wording kept in tabName. A further tab needs its own place and its own
// entry in tabsList.
void Tabs(Object* panel, UIStore& store) {
    auto& rect = FromTop(panel, "Tab Walls", -75.0f, {300.0f, 90.0f});
    auto& tab = rect.GetObject().AddComponent<StoreTab>();
    tab.type = StoreProductType::EnvironmentSkin;
    tab.tabName = "WALLS";
    tab.frontSelectedColor = palette::ORANGE;
    tab.backSelectedColor = palette::ORANGE_DARK;
    tab.frontNeutralColor = Color(1.0f, 1.0f, 1.0f, 0.25f);
    tab.backNeutralColor = Color(0.0f, 0.0f, 0.0f, 0.12f);
    tab.frontPanelImage = &Panel(rect, tab.frontNeutralColor, 45.0f);
    tab.frontPanelImage->raycastTarget = true;
    tab.shadow = &rect.GetObject().AddComponent<engine::Shadow>(tab.backNeutralColor, Vec2(0.0f, -8.0f));
    rect.GetObject().AddComponent<engine::Button>().onClick.Subscribe([&tab] { tab.OnClick(); });
    auto& caption = Inset(&rect.GetObject(), "Text", 0.0f);
    tab.tabText = &Label(caption, "", 44.0f, Color::White());
    store.tabsList.emplace_back(&tab);
}

// Shares a row with the coins-for-advert button: this one spans -455 to 145 from the panel's
// centre and the other 170 to 470, which leaves a gap of 25. Widening either means moving both.
void UnlockRandomButton(Object* panel, UIStore& store) {
    auto& rect = Element(panel, "UnlockRandom", {0.5f, 1.0f}, {-155.0f, -1010.0f}, {600.0f, 150.0f});
    rect.pivot = {0.5f, 0.5f};
    engine::Button& button = Button(rect, {palette::GREEN, palette::GREEN_DARK}, 75.0f);
    // Captures the store by reference, so the store has to outlive the button; both belong to the
    // page's object tree.
    button.onClick.Subscribe([&store] { store.UnlockRandomButton(); });
    store.unlockRandomButton = &button;
    auto& caption = Element(&rect.GetObject(), "Caption", {0.5f, 0.5f}, {0.0f, 30.0f}, {560.0f, 56.0f});
    Label(caption, "UNLOCK RANDOM", 42.0f, Color::White());
    auto& coin = Element(&rect.GetObject(), "Coin", {0.5f, 0.5f}, {-72.0f, -30.0f}, Vec2(58.0f));
    coin.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&engine::icons::Coin);
    auto& price = Element(&rect.GetObject(), "Price", {0.5f, 0.5f}, {52.0f, -28.0f}, {150.0f, 60.0f});
    auto& priceText = Label(price, "0", 52.0f, Color::White());
    priceText.alignment = engine::TextAlign::Left;
    store.unlockRandomPriceText = &priceText;
}

void GetCoinsButton(Object* panel, UIStore& store) {
    auto& rect = Element(panel, "GetCoins", {0.5f, 1.0f}, {320.0f, -1010.0f}, {300.0f, 150.0f});
    rect.pivot = {0.5f, 0.5f};
    engine::Button& button = Button(rect, {palette::PURPLE, palette::PURPLE_DARK}, 75.0f);
    button.onClick.Subscribe([&store] { store.GetCoinsForAdsButton(); });
    store.getCoinsButton = &button;
    // The flying coins start from the whole button, so its rect is kept beside the button itself.
    store.getCoinsRect = &rect;
    auto& icon = Element(&rect.GetObject(), "Advert", {0.0f, 0.5f}, {32.0f, 4.0f}, Vec2(92.0f));
    icon.GetObject().AddComponent<engine::UIImage>(Color::White(), false).SetIcon(&store_icons::Advert);
    auto& label = Element(&rect.GetObject(), "Label", {0.0f, 0.5f}, {136.0f, 2.0f}, {150.0f, 120.0f});
    auto& text = Label(label, "GET\n0", 42.0f, Color::White());
    // The label has its own line break after GET. Without wrapping, a long amount runs on along
    // the second line instead of breaking into a third.
    text.wrap = false;
    store.coinsForAdsText = &text;
}

void SlidingPanel(Object* page, UIStore& store) {
    // The bottom edge lies PANEL_BELOW under the parent's, and the height adds the same amount
    // back, so the top edge ends up PANEL_VISIBLE + BANNER_SAFE_HEIGHT above the parent's bottom.
    auto& panel =
        Element(page, "Panel", {0.5f, 0.0f}, {0.0f, -PANEL_BELOW},
                {0.0f, PANEL_VISIBLE + BANNER_SAFE_HEIGHT + PANEL_BELOW});
    // The anchors now span the parent's width, and the zero width given above becomes a difference
    // from it: the panel is as wide as its parent on any screen.
    panel.anchorMin = {0.0f, 0.0f};
    panel.anchorMax = {1.0f, 0.0f};
    panel.pivot = {0.5f, 0.0f};
    // Out to the screen's sides and bottom, past the insets; its buttons stay inside them.
    panel.bleeds = true;
    Panel(panel, PANEL, 72.0f);
    panel.GetObject().AddComponent<engine::Shadow>(palette::DROP, Vec2(0.0f, 8.0f), 24.0f);
    store.storeAnimatedPanelRect = &panel;
    Object* inside = &panel.GetObject();
    // The panel's contents are placed from its top edge.
    Tabs(inside, store);
    // The strip rests at the origin of its area, so the swipe's moves are all in x.
    auto& area = Element(inside, "PagesArea", {0.5f, 1.0f}, {0.0f, -146.0f}, {REFERENCE_WIDTH, PAGE_EXTENT});
    // The area stays still and the strip inside it is what the store moves.
    auto& strip =
        Element(&area.GetObject(), "Pages", {0.5f, 1.0f}, {0.0f, 0.0f}, {REFERENCE_WIDTH, PAGE_EXTENT});
    store.pagesHolderTransform = &strip;
    // The 28 high dots cover 870 to 898 below the panel's top, and the buttons, centred at 1010
    // and 150 high, begin at 935. The buttons end at 1085, 45 above the banner's strip.
    auto& dots = FromTop(inside, "PageDots", -884.0f, {400.0f, DOT});
    auto& layout = dots.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 22.0f;
    layout.childAlignment = engine::TextAlign::Center;
    store.pageDotsHolderTransform = &dots;
    UnlockRandomButton(inside, store);
    GetCoinsButton(inside, store);
}

// Shows a separately built scene through a picture in the page. The ProductPreview component goes
// on the scene's root, not on the window, and gets the window as its holder.
void Preview(Object* page, UIStore& store, std::initializer_list<engine::Camera*> worldCameras) {
    ProductPreviewScene scene = BuildProductPreviewScene(PREVIEW_PIXELS);
    // The preview's model stands in the same world as the game, so its layer's bit is cleared from
    // each world camera's mask and the other bits are kept. Null cameras are skipped. A world
    // camera left out of the list keeps its mask and could draw the model.
    for (engine::Camera* camera : worldCameras) {
        if (camera) camera->SetCullingMask(camera->CullingMask() & ~(1u << PRODUCT_PREVIEW_LAYER));
    }
    // The offset is to the centre, so half the height is added: the centre lies at -420 and the
    // window covers 220 to 620 below the page's top.
    auto& window = FromTop(page, "Preview", -220.0f - 0.5f * PREVIEW, Vec2(PREVIEW));
    auto& halo = Inset(&window.GetObject(), "Halo", -20.0f);
    Panel(halo, Color(1.0f, 1.0f, 1.0f, 0.28f), PREVIEW);
    auto& picture = Inset(&window.GetObject(), "Picture", 0.0f);
    auto& image = picture.GetObject().AddComponent<engine::UIImage>(Color::White(), false);
    image.sprite = std::make_shared<engine::Sprite>();
    image.sprite->texture = std::make_shared<engine::Texture>(scene.picture);

    auto& preview = scene.root->AddComponent<ProductPreview>();
    preview.viewMode = StoreViewMode::View3D;
    preview.previewHolderTransform = &window.GetObject();
    preview.preview3DModel = scene.model;
    preview.previewCameraRenderer = scene.camera;
    preview.preview2D = scene.flat;
    preview.productSettings = scene.dressing;
    store.productPreview = &preview;
}

}  // namespace

// Returns the store component, which belongs to the new page object under `mainCanvas`. This only
// builds and connects the page; Init and Show are left to the caller's side.
UIStore& BuildStorePage(Object& mainCanvas, PageType mainMenuPageType,
                        std::initializer_list<engine::Camera*> worldCameras) {
    Object* page = Object::Create("UIStore", &mainCanvas);
    page->AddComponent<engine::RectTransform>().StretchToParent();
    page->AddComponent<engine::Canvas>();
    auto& store = page->AddComponent<UIStore>(mainMenuPageType);
    store.storeItemTemplate = TileTemplate();
    store.pageTemplate = PageTemplate();
    store.pageDotTemplate = DotTemplate();

    // First, so it lies under everything and takes the presses and drags between the elements.
    Object* background = Object::Create("Background", page);
    auto& backgroundRect = background->AddComponent<engine::RectTransform>();
    backgroundRect.StretchToParent();
    backgroundRect.bleeds = true;
    store.backgroundCanvas = &background->AddComponent<engine::Canvas>();
    background->AddComponent<engine::UIImage>(palette::SKY, true);

    auto& title = FromTop(page, "Title", -88.0f, {440.0f, 110.0f});
    Label(title, "STORE", 80.0f, Color::White());
    title.GetObject().AddComponent<engine::Shadow>(Color(0.1f, 0.25f, 0.5f, 0.45f), Vec2(0.0f, -6.0f));

    // Half the button's width is added to the margin because the pivot is central, which puts its
    // right edge on EDGE_MARGIN, opposite the coin pill. The pill, title and button share the
    // height -88 and form one row.
    auto& close = Element(page, "Close", {1.0f, 1.0f}, {-EDGE_MARGIN - ROUND_BUTTON * 0.5f, -88.0f},
                          Vec2(ROUND_BUTTON));
    close.pivot = {0.5f, 0.5f};
    engine::Button& closeButton = Button(close, {palette::RED, palette::RED_DARK}, ROUND_BUTTON * 0.5f);
    closeButton.onClick.Subscribe([&store] { store.CloseStoreButton(); });
    IconIn(close, &engine::icons::Close, 60.0f);
    store.backButton = &closeButton;

    // Before the panel, so the panel passes over the preview when it rises beyond its place.
    Preview(page, store, worldCameras);
    SlidingPanel(page, store);
    // After the panel, so the coins an advert pays fly over it into the counter.
    store.coinsText = &CoinPill(page);
    // The text's parent is the pill itself, so the coins fly to the whole counter and not to its
    // digits.
    store.coinsRect = store.coinsText->GetObject().Parent()->GetComponent<engine::RectTransform>();
    return store;
}

}  // namespace game
