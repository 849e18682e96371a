#pragma once
// A page that keeps only the page protocol's bookkeeping: the main menu's stand-in in tests of the pages
// that lead to it.

#include "game/ui/ui_page.h"

namespace ui_testing {

class MenuPage : public game::UIPage {
public:
    void Show() override { OpenPage(); }
    void ShowImmediately() override { OpenPage(); }
    void Hide() override { ClosePageAfter(0.0f); }
    void HideImmediately() override { ClosePage(); }
};

}  // namespace ui_testing
