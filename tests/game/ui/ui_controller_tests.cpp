// The page controller: the tablet test on the context's screen, the page protocol through ShowPage and
// HidePage (the hide delay, a show while the page animates out), and the scene errors it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <typeindex>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/page_widgets.h"
#include "game/ui/ui_controller.h"
#include "tests/game/core/tween_fixture.h"

namespace game {
namespace {

/// A page made of one pop element, with the pop's duration as its hide time.
class PopPage : public UIPage {
public:
    UIScalableObject panel;
    // Counts only the animated shows that OpenPage accepted, so a test can tell a refused show
    // from a restarted one.
    int entryAnimations = 0;

    void Show() override {
        // OpenPage returns false while the page is still displayed, even if it is animating out.
        // Leaving here keeps the running pop from being restarted.
        if (!OpenPage()) return;
        ++entryAnimations;
        panel.Show(false, 1.1f);
    }
    void ShowImmediately() override {
        if (OpenPage()) panel.Show(true, 1.1f);
    }
    void Hide() override {
        // The close is delayed by the pop's own duration, so the canvas stays on until the element
        // has vanished. The pop starts only if the close was accepted.
        if (ClosePageAfter(panel.ShowHideDuration())) panel.Hide(false, 1.05f);
    }
    void HideImmediately() override {
        if (ClosePage()) panel.Hide(true, 1.05f);
    }
};

// Pages are looked up by their class, so a second page needs a type of its own even though it
// behaves the same.
class StorePage : public PopPage {};

class UIControllerTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        root = engine::Object::Create("UI");
        // Kept inactive while the tree is built, because the controller registers its pages on
        // activation. Each test adds its pages first and then activates the root.
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        scaler = &root->AddComponent<engine::CanvasScaler>();
        controller = &root->AddComponent<UIController>(typeid(PopPage));
    }

    // Call it before the root is activated, with PopPage or a class derived from it. The panel is
    // a child object, so the pop scales the panel and leaves the page object alone. Two frames of
    // duration let a test look at the state halfway.
    template <typename Page>
    Page& AddPage(const char* name) {
        engine::Object* object = engine::Object::Create(name, root);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Canvas>();
        Page& page = object->AddComponent<Page>();
        engine::Object* panel = engine::Object::Create("Panel", object);
        page.panel.rect = &panel->AddComponent<engine::RectTransform>();
        page.panel.showHideDuration = 2 * FRAME;
        controller->pages.emplace_back(&page);
        return page;
    }

    engine::Object* root = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    UIController* controller = nullptr;
};

TEST_F(UIControllerTest, AHiddenPageStaysDrawnUntilItsHideTimeAndAShowMeanwhileDoesNotRestartIt) {
    PopPage& menu = AddPage<PopPage>("Menu");
    StorePage& store = AddPage<StorePage>("Store");
    int closedEvents = 0;
    // Counts every close event, whichever page it is for.
    UIController::OnPageClosedEvent->Subscribe([&](UIPage*, PageType) { ++closedEvents; });
    root->SetActive(true);
    Frame();  // first frame: every canvas off, then the default page shown with animation
    EXPECT_TRUE(menu.IsPageDisplayed());
    EXPECT_TRUE(menu.Canvas()->Enabled());
    EXPECT_FALSE(store.Canvas()->Enabled());
    EXPECT_EQ(UIController::currentPage.Get(), PageType(typeid(PopPage)));
    Frame();
    EXPECT_EQ(menu.panel.Rect()->GetTransform().LocalScale().x, 1.0f);

    UIController::HidePage(typeid(PopPage));
    Frame();
    EXPECT_TRUE(menu.IsPageDisplayed());
    EXPECT_TRUE(menu.Canvas()->Enabled());
    // One frame of the two-frame hide has passed, so the page still counts as displayed and this
    // show is refused.
    UIController::ShowPage(typeid(PopPage));
    EXPECT_EQ(menu.entryAnimations, 1);
    Frame();  // the pending hide still ends the page
    EXPECT_FALSE(menu.IsPageDisplayed());
    EXPECT_FALSE(menu.Canvas()->Enabled());
    EXPECT_EQ(menu.panel.Rect()->GetTransform().LocalScale().x, 0.0f);

    UIController::HidePage(typeid(StorePage), true);  // not displayed: nothing but the event
    EXPECT_FALSE(store.Canvas()->Enabled());
    // One event came from the menu's hide and one from the store's, although the store was never
    // displayed.
    EXPECT_EQ(closedEvents, 2);

    UIController::ShowPage(typeid(StorePage), true);
    EXPECT_TRUE(store.IsPageDisplayed());
    EXPECT_EQ(store.panel.Rect()->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(UIController::GetPage<StorePage>(), &store);
    EXPECT_EQ(UIController::currentPage.Get(), PageType(typeid(StorePage)));
}

TEST_F(UIControllerTest, AnImmediateHideDropsThePendingAnimatedOne) {
    PopPage& menu = AddPage<PopPage>("Menu");
    root->SetActive(true);
    Frames(2);
    UIController::HidePage(typeid(PopPage));
    // If the first hide stayed pending, it would close the page two frames later, after the show
    // below. Three frames run past that moment to prove it was dropped.
    UIController::HidePage(typeid(PopPage), true);
    UIController::ShowPage(typeid(PopPage), true);
    Frames(3);
    EXPECT_TRUE(menu.IsPageDisplayed());
    EXPECT_TRUE(menu.Canvas()->Enabled());
}

TEST_F(UIControllerTest, TwoPagesOfOneClassAndATypeWithoutAPageAreRefused) {
    AddPage<PopPage>("Menu");
    AddPage<PopPage>("Second menu");
    // The duplicate is found on activation, when the pages are registered by class, and not when
    // they are added to the list.
    EXPECT_THROW(root->SetActive(true), std::logic_error);
    // StorePage was never added in this test, so both lookups by type fail with an exception and
    // do not return null.
    EXPECT_THROW(UIController::ShowPage(typeid(StorePage)), std::out_of_range);
    EXPECT_THROW(UIController::GetPage<StorePage>(), std::out_of_range);
}

// One screen in pixels with its diagonal in inches, and whether it should count as a tablet.
struct ScreenCase {
    int width;
    int height;
    float inches;
    bool tablet;
};

class UIControllerScreenTest : public UIControllerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UIControllerScreenTest, TabletsMatchTheHeightAndPhonesTheWidth) {
    const ScreenCase& screen = GetParam();
    context.screen.SetSize(screen.width, screen.height);
    // Works the dpi back from the wanted diagonal. For 1920 x 1080 the diagonal is about 2203
    // pixels, so 5.5 inches gives about 400 dpi, and the controller should arrive at 5.5 again.
    context.screen.SetDpi(std::hypot(float(screen.width), float(screen.height)) / screen.inches);
    // Neither of the two expected results, so the check below fails if the controller leaves the
    // value untouched.
    scaler->matchWidthOrHeight = 0.5f;
    AddPage<PopPage>("Menu");
    // No frame follows, so the match value must already be set during activation.
    root->SetActive(true);
    EXPECT_NEAR(UIController::GetDeviceDiagonalSizeInInches(), screen.inches, 1e-3f);
    EXPECT_EQ(UIController::IsTablet(), screen.tablet);
    EXPECT_EQ(scaler->matchWidthOrHeight, screen.tablet ? 1.0f : 0.0f);
}

// Size alone does not decide: 7.0 inches at 16:9 is no tablet, while 6.6 inches at 4:3 is one. The
// last two cases are portrait, so the shape must be judged the same either way up.
INSTANTIATE_TEST_SUITE_P(Screens, UIControllerScreenTest,
                         ::testing::Values(ScreenCase{1920, 1080, 5.5f, false},  // a phone
                                           ScreenCase{2048, 1536, 9.7f, true},   // 4:3 tablet
                                           ScreenCase{1080, 1920, 7.0f, false},  // large, but 16:9
                                           ScreenCase{1536, 2048, 6.6f, true}));

}  // namespace
}  // namespace game
