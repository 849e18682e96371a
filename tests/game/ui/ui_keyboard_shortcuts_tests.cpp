// The keyboard's way onto the pages: which button Space, Enter and Escape press, when a button does not
// count, and that a key acts as a finger does (press on down, release and click on up).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/keyboard_cover.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_keyboard_shortcuts.h"

namespace game {
namespace {

using engine::Key;

/// A page that opens and closes at once.
class InstantPage : public UIPage {
public:
    // Opening and closing finish inside the call, so a test can feed a key right after ShowPage or
    // HidePage without running a frame.
    void Show() override { OpenPage(); }
    void ShowImmediately() override { OpenPage(); }
    void Hide() override { ClosePage(); }
    void HideImmediately() override { ClosePage(); }
};

// Adds no behaviour: it exists to have a typeid of its own, since the controller is asked for
// pages by type.
class PopupPage : public InstantPage {};

/// The main canvas with the shortcuts, a menu (play and back buttons) and a popup drawn over it (a
/// continue button only); the menu is shown on the first frame.
struct Screens {
    // Builds the whole screen switched off, turns it on, then runs one frame. The order matters:
    // the pages must be in the controller's list before it starts, and the menu is displayed only
    // after that frame.
    Screens() {
        root = engine::Object::Create("UI");
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        // The type passed here is the menu's, the page displayed first.
        controller = &root->AddComponent<UIController>(typeid(InstantPage));
        root->AddComponent<UIKeyboardShortcuts>();
        menu = &AddPage<InstantPage>("Menu");
        // The fixture keeps the same button as play, so that cases can disable it or switch it
        // off.
        menu->mainButton = play = &AddButton(*menu, "Play");
        menu->backButton = &AddButton(*menu, "Back");
        menu->storeButton = &AddButton(*menu, "Store");
        popup = &AddPage<PopupPage>("Popup");
        // The popup gets no back or store button, so Escape and F have nothing to press there and
        // must not reach the menu below.
        popup->mainButton = &AddButton(*popup, "Continue");
        // An advert over the pages, on a canvas of its own, with its close button.
        advert = engine::Object::Create("Advert");
        // The advert is made outside the UI root and is not added to the controller's pages; its
        // KeyboardCover is what the shortcuts have to take into account.
        advert->AddComponent<engine::Canvas>();
        auto& cover = advert->AddComponent<KeyboardCover>();
        cover.backButton = &AddButton(*advert, "Close");
        // Off by default, so that only the cases that switch it on are covered.
        advert->SetActive(false);
        root->SetActive(true);
        context.loop.RunFrame(1.0f / 60.0f);
    }

    // Makes a full-size page with its own canvas under the root and adds it to the controller's
    // list. Called while the root is still inactive.
    template <typename Page>
    Page& AddPage(const char* name) {
        engine::Object* object = engine::Object::Create(name, root);
        object->AddComponent<engine::RectTransform>().StretchToParent();
        object->AddComponent<engine::Canvas>();
        Page& page = object->AddComponent<Page>();
        controller->pages.emplace_back(&page);
        return page;
    }
    engine::Button& AddButton(UIPage& page, const std::string& name) { return AddButton(page.GetObject(), name); }
    // The parent may be a page or the advert. All the buttons get the same rectangle, so the tests
    // tell them apart by the name in what was heard.
    engine::Button& AddButton(engine::Object& parent, const std::string& name) {
        engine::Object* object = engine::Object::Create(name, &parent);
        object->AddComponent<engine::RectTransform>().Place({0, 0}, {100, 100}, {200, 100});
        object->AddComponent<engine::UIImage>();
        auto& button = object->AddComponent<engine::Button>();
        // The name is captured by copy because the argument may be gone when the button fires. The
        // captured this means that a Screens must stay where it was built.
        button.onPress.Subscribe([this, name] { heard.push_back(name + " press"); });
        button.onRelease.Subscribe([this, name] { heard.push_back(name + " release"); });
        button.onClick.Subscribe([this, name] { heard.push_back(name + " click"); });
        return button;
    }
    // The tests read what was heard straight after this call, with no frame run, so a key has to
    // act while it is being fed.
    void Feed(Key key, bool down, bool repeat = false) {
        context.input.Feed(engine::KeyEvent{key, down, repeat});
    }

    engine::Context context;
    // These pointers refer to objects and components made through the engine; nothing here deletes
    // them.
    engine::Object* root = nullptr;
    UIController* controller = nullptr;
    InstantPage* menu = nullptr;
    PopupPage* popup = nullptr;
    engine::Object* advert = nullptr;
    engine::Button* play = nullptr;
    // Button events in the order they came, such as "Play press", "Play release", "Play click".
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// Each row arranges the screens, sends one key down and up, and compares everything heard. An
// empty list means that no button reacted at all, not merely that the click was missing.
TEST(UIKeyboardShortcuts, AKeyPressesTheTopmostDisplayedPagesButtonWhenItCounts) {
    const Heard playClicked{"Play press", "Play release", "Play click"};
    const struct {
        const char* name;
        std::function<void(Screens&)> arrange;
        Key key;
        Heard heard;
    } cases[] = {
        {"space on the menu", [](Screens&) {}, Key::Space, playClicked},
        {"enter on the menu", [](Screens&) {}, Key::Enter, playClicked},
        {"escape on the menu", [](Screens&) {}, Key::Escape, {"Back press", "Back release", "Back click"}},
        {"space on the popup over the menu",
         [](Screens&) { UIController::ShowPage(typeid(PopupPage)); },
         Key::Space,
         {"Continue press", "Continue release", "Continue click"}},
        {"escape on a popup without a back button",
         [](Screens&) { UIController::ShowPage(typeid(PopupPage)); },
         Key::Escape,
         {}},
        {"no page displayed", [](Screens&) { UIController::HidePage(typeid(InstantPage)); }, Key::Space, {}},
        {"a button not interactable", [](Screens& s) { s.play->SetInteractable(false); }, Key::Space, {}},
        {"a group not interactable",
         [](Screens& s) { s.menu->GetObject().AddComponent<engine::CanvasGroup>().interactable = false; },
         Key::Space,
         {}},
        {"a button switched off", [](Screens& s) { s.play->GetObject().SetActive(false); }, Key::Space, {}},
        {"a key with no button", [](Screens&) {}, Key::A, {}},
        {"f on the menu", [](Screens&) {}, Key::F, {"Store press", "Store release", "Store click"}},
        {"f on the popup over the menu",
         [](Screens&) { UIController::ShowPage(typeid(PopupPage)); },
         Key::F,
         {}},
        {"space under an advert", [](Screens& s) { s.advert->SetActive(true); }, Key::Space, {}},
        {"f under an advert", [](Screens& s) { s.advert->SetActive(true); }, Key::F, {}},
        {"escape under an advert closes it",
         [](Screens& s) { s.advert->SetActive(true); },
         Key::Escape,
         {"Close press", "Close release", "Close click"}},
        {"escape under a cover without a back button",
         [](Screens& s) {
             // With no button of its own the cover still holds the key back: Escape must not fall
             // through to the menu's Back.
             s.advert->GetComponent<KeyboardCover>()->backButton = nullptr;
             s.advert->SetActive(true);
         },
         Key::Escape,
         {}},
        {"escape once the advert has gone",
         [](Screens& s) {
             // Switched on and off again before the key: a cover that has gone must not go on
             // blocking, so Escape reaches Back and not Close.
             s.advert->SetActive(true);
             s.advert->SetActive(false);
         },
         Key::Escape,
         {"Back press", "Back release", "Back click"}},
    };
    for (const auto& run : cases) {
        // A new set for each row, so a hidden page or disabled button does not carry over to the
        // next.
        Screens screens;
        run.arrange(screens);
        screens.Feed(run.key, true);
        screens.Feed(run.key, false);
        EXPECT_EQ(screens.heard, run.heard) << run.name;
    }
}

TEST(UIKeyboardShortcuts, ThePressComesOnKeyDownAndTheClickOnKeyUpOnlyOverTheSameButton) {
    Screens held;
    held.Feed(Key::Space, true);
    // The repeated down is swallowed: one press is heard, and the button stays pressed until the
    // key comes up.
    held.Feed(Key::Space, true, true);  // auto-repeat
    EXPECT_EQ(held.heard, (Heard{"Play press"}));
    EXPECT_TRUE(held.play->IsPressed());
    held.Feed(Key::Space, false);
    EXPECT_EQ(held.heard, (Heard{"Play press", "Play release", "Play click"}));

    // The popup opens while the key is down: the key now stands for another button, so no click.
    Screens covered;
    // Enter goes down on Play and comes up when it stands for Continue. Play still gets its
    // release, so it is not left pressed, and Continue hears nothing.
    covered.Feed(Key::Enter, true);
    UIController::ShowPage(typeid(PopupPage));
    covered.Feed(Key::Enter, false);
    EXPECT_EQ(covered.heard, (Heard{"Play press", "Play release"}));

    // The window loses the focus with the key down: the key comes up unseen.
    Screens blurred;
    blurred.Feed(Key::Space, true);
    // No key up is fed here: losing the focus alone must release the button, and without a click.
    blurred.context.input.LoseFocus();
    EXPECT_EQ(blurred.heard, (Heard{"Play press", "Play release"}));
}

}  // namespace
}  // namespace game
