#pragma once
// A fresh context with what the store page needs: the settings, a data folder, the pool manager, a store
// controller over a small catalogue, a game controller with an ads port the test answers by hand, walls
// that wear the selected skin, and the page controller with a stand-in main menu and the store page as
// the scene builds it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/pool/manager.h"
#include "game/flow/game_controller.h"
#include "game/look/walls_behaviour.h"
#include "game/store/store_controller.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_store.h"
#include "game/ui/ui_store_layout.h"
#include "tests/game/core/published_settings.h"
#include "tests/game/core/tween_fixture.h"
#include "tests/game/ui/stand_in_page.h"
#include "tests/support/temp_folder.h"

namespace store_testing {

constexpr std::int32_t PRICE = 300;
constexpr std::int32_t COINS_FOR_ADS = 150;
constexpr std::int32_t COMING_SOON_ID = 100;

using ui_testing::MenuPage;

/// Keeps every rewarded-video request for the test to answer.
class HandAnsweredAds : public game::GameAds {
public:
    void ShowRewardBasedVideo(RewardedVideoCallback callback, bool /*showErrorMessage*/) override {
        pending.push_back(std::move(callback));
    }
    std::vector<RewardedVideoCallback> pending;
};

/// Skins `firstPage` on Page1 (ids 1..), then `secondPage` on Page2 and a placeholder there when any;
/// skin 1 is the default.
inline std::shared_ptr<game::StoreDatabase> Catalogue(int firstPage, int secondPage) {
    std::vector<std::unique_ptr<game::StoreProduct>> products;
    for (int id = 1; id <= firstPage + secondPage; ++id) {
        auto skin = std::make_unique<game::EnvironmentSkinProduct>();
        skin->id = id;
        skin->page = id <= firstPage ? game::StorePageName::Page1 : game::StorePageName::Page2;
        skin->isDefault = id == 1;
        skin->wallMaterial.color = engine::Color(0.1f * static_cast<float>(id % 10), 0.5f, 0.9f);
        products.push_back(std::move(skin));
    }
    if (secondPage > 0) {
        auto placeholder = std::make_unique<game::CommingSoonProduct>();
        placeholder->id = COMING_SOON_ID;
        placeholder->page = game::StorePageName::Page2;
        products.push_back(std::move(placeholder));
    }
    return std::make_shared<game::StoreDatabase>(std::move(products), PRICE, COINS_FOR_ADS);
}

class StoreFixture : public game::TweenFixture {
protected:
    /// Builds the scene over the catalogue and runs the page controller's first frame.
    void Build(std::shared_ptr<game::StoreDatabase> catalogue) {
        engine::GetPaths().dataFolder = data.Path();
        prefs_testing::PublishGameSettings();
        engine::Object::Create("PoolManager")->AddComponent<game::PoolManager>();
        engine::Object::Create("StoreController")->AddComponent<game::StoreController>(std::move(catalogue));
        auto& controller = engine::Object::Create("GameController")
                               ->AddComponent<game::GameController>(std::make_shared<game::LevelDatabase>());
        controller.ads = ads;
        engine::Object* room = engine::Object::Create("Room");
        room->AddComponent<engine::MeshRenderer>();
        walls = &room->AddComponent<game::WallsBehaviour>();
        walls->wallRenderers.emplace_back(room->GetComponent<engine::MeshRenderer>());

        engine::Object* root = engine::Object::Create("UI");
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        auto& pages = root->AddComponent<game::UIController>(typeid(MenuPage));
        engine::Object* menuObject = engine::Object::Create("Menu", root);
        menuObject->AddComponent<engine::RectTransform>().StretchToParent();
        menuObject->AddComponent<engine::Canvas>();
        menu = &menuObject->AddComponent<MenuPage>();
        store = &game::BuildStorePage(*root, typeid(MenuPage));
        pages.pages = {menu, store};
        root->SetActive(true);
        Frame();  // the page controller's first frame: pages initialised, the menu shown
    }

    void SetCoins(int coins) { game::GameController::SetCoins(coins); }

    /// Shows the store and lets its panel settle.
    void OpenStore() {
        game::UIController::ShowPage(typeid(game::UIStore));
        Frames(3);
    }

    /// The tiles of the page shown.
    const std::vector<engine::Ref<game::StoreItemUI>>& Tiles() const {
        return store->PagesList().at(static_cast<std::size_t>(store->CurrentPageIndex()))->StoreItemsList();
    }
    game::StoreItemUI& TileOf(std::int32_t id) const {
        for (const auto& tile : Tiles()) {
            if (tile->ProductRef()->id == id) return *tile;
        }
        throw std::out_of_range("no tile shows that product on this page");
    }

    testing_support::TempFolder data;
    std::shared_ptr<HandAnsweredAds> ads = std::make_shared<HandAnsweredAds>();
    game::WallsBehaviour* walls = nullptr;
    MenuPage* menu = nullptr;
    game::UIStore* store = nullptr;
};

}  // namespace store_testing
