#pragma once
/// UIController: knows every page of the scene by its class, shows the default page on the first frame and
/// shows, hides and looks up pages by type. It sits on the main UI canvas object, next to its CanvasScaler,
/// and decides there whether the screen is a tablet: phones scale the UI with the screen width, tablets
/// with its height.
///
/// A page type is the page's class, `typeid(UIMainMenu)`. Showing, hiding or getting a type that has no
/// page throws std::out_of_range: every page type the game uses must be among `pages`.

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_page.h"

namespace game {

using PageType = std::type_index;

class UIGame;

class UIController : public engine::Behaviour {
public:
    using OnPageOpenedCallback = engine::Event<UIPage*, PageType>;
    using OnPageClosedCallback = engine::Event<UIPage*, PageType>;

    /// A screen is a tablet when its diagonal is over this many inches...
    static constexpr float TABLET_MIN_DIAGONAL_INCHES = 6.5f;
    /// ...and its long side is less than this many times its short side.
    static constexpr float TABLET_MAX_ASPECT = 1.7f;

    explicit UIController(PageType defaultPageType) : defaultPage(defaultPageType) {}

    /// Shown on the first frame, with animation.
    PageType defaultPage;
    /// Every page of the scene, one per class; set before the controller's object becomes active.
    std::vector<engine::Ref<UIPage>> pages;

    /// The type last passed to ShowPage (none before the first).
    static engine::ContextStatic<std::optional<PageType>> currentPage;
    static engine::ContextStatic<std::map<PageType, engine::Ref<UIPage>>> pagesLink;
    static engine::ContextStatic<bool> isTablet;
    static engine::ContextStatic<engine::Ref<engine::Canvas>> mainCanvas;
    static engine::ContextStatic<engine::Ref<engine::CanvasScaler>> mainCanvasScaler;
    /// Raised after a page is shown / told to hide.
    static engine::ContextStatic<OnPageOpenedCallback> OnPageOpenedEvent;
    static engine::ContextStatic<OnPageClosedCallback> OnPageClosedEvent;

    /// Enables the page's canvas, shows the page (at once or animated), raises OnPageOpenedEvent and makes
    /// the type the current page.
    static void ShowPage(PageType pageType, bool immediately = false);
    /// Hides the page (at once or animated; the page itself switches its canvas off) and raises
    /// OnPageClosedEvent, also when the page was not displayed.
    static void HidePage(PageType pageType, bool immediately = false);
    /// The page registered under T, as a T (nullptr when that page is not a T).
    template <typename T>
    static T* GetPage() {
        return dynamic_cast<T*>(pagesLink->at(typeid(T)).Get());
    }

    /// The in-game page (throws std::out_of_range when the scene has none).
    static UIGame* GamePage();
    static bool IsTablet() { return isTablet; }
    static engine::Canvas* MainCanvas() { return mainCanvas->Get(); }
    static engine::CanvasScaler* MainCanvasScaler() { return mainCanvasScaler->Get(); }

    /// Whether the context's screen is a tablet: diagonal over 6.5 inches and aspect under 1.7.
    static bool GetTabletStage();
    /// The screen's diagonal from its pixel size and dots per inch; infinite when the dpi is unknown (0),
    /// so that the aspect alone decides.
    static float GetDeviceDiagonalSizeInInches();

protected:
    /// Registers the pages and sets the scaler's match for phone or tablet.
    void OnCreate() override;
    /// Initialises every page, switches every page's canvas off and shows the default page.
    void OnStart() override;
};

}  // namespace game
