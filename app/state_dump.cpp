/*
 * Gathers a snapshot of the running game into one JSON document and writes it to a file.
 * WriteStateDump calls CollectState, which reads the current engine context and the game's
 * controllers and asks one helper for each larger section. The controllers are reached through
 * static accessors and may not exist yet, so the helpers test for them first and mostly answer
 * null, which keeps the key in the document whatever stage the game has reached.
 */
#include "app/state_dump.h"

#include <algorithm>
#include <variant>

#include "engine/core/context.h"
#include "game/core/audio/controller.h"
#include "game/core/startup/scene_loader.h"
#include "game/ads/ads_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/flow/ghost_behavior.h"
#include "game/rover/rover_behavior.h"
#include "game/rover/rover_part_behavior.h"
#include "game/rover/snap_point.h"
#include "game/scene/game_content.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_page.h"
#include "game/ui/ui_store.h"
#include "game/store/store_controller.h"

namespace app {

namespace {

// Null when no page is current, when the current type has no entry in pagesLink, or when that
// entry's reference is empty.
nlohmann::json CurrentPage() {
    const std::optional<game::PageType>& current = game::UIController::currentPage.Get();
    if (!current) return nullptr;
    const auto found = game::UIController::pagesLink->find(*current);
    if (found == game::UIController::pagesLink->end() || !found->second.Get()) return nullptr;
    return found->second->GetObject().Name();
}

/// Every displayed page by name, in the page controller's order.
nlohmann::json DisplayedPages() {
    // Starts as an array, so a missing canvas or controller gives [] here and not null.
    nlohmann::json names = nlohmann::json::array();
    const engine::Canvas* canvas = game::UIController::MainCanvas();
    const game::UIController* controller = canvas ? canvas->GetComponent<game::UIController>() : nullptr;
    if (!controller) return names;
    for (const engine::Ref<game::UIPage>& page : controller->pages) {
        if (page.Get() && page->IsPageDisplayed()) names.push_back(page->GetObject().Name());
    }
    return names;
}

// The order of the tests decides the answer: a rover that has crashed or finished is reported so
// even if IsRunning still holds, and "assembling" is what remains when none of the three is true.
const char* RoverState(const game::RoverBehavior& rover) {
    if (rover.IsCrashed()) return "crashed";
    if (rover.IsFinished()) return "finished";
    return rover.IsRunning() ? "running" : "assembling";
}

// Null without a ghost object; with one, "best" alone is null when there is no level or the store
// has no run for it.
nlohmann::json Ghost() {
    game::GhostBehavior* ghost = game::GhostBehavior::Instance();
    const game::Level* level = game::LevelController::GetLevel();
    if (!ghost) return nullptr;
    const game::GhostRun* best = level ? ghost->store.Best(*level) : nullptr;
    nlohmann::json kept = nullptr;
    if (best) {
        kept = {{"finished", best->finished}, {"time", best->time}, {"distance", best->distance},
                {"samples", best->SampleCount()}};
    }
    return {{"shown", game::GhostStore::Shown()}, {"playing", ghost->Playing()}, {"best", kept}};
}

nlohmann::json Rover() {
    const game::RoverBehavior* rover = game::LevelController::Rover();
    if (!rover) return nullptr;
    nlohmann::json parts = nlohmann::json::array();
    for (const game::RoverPartBehavior* part : rover->parts) {
        // Entries without a part or its data are skipped, so the array can be shorter than
        // rover->parts.
        if (!part || !part->Data()) continue;
        const game::SnapPoint* snap = part->SnapPoint();
        // A part without a snap point stays in the list with a null "snap". The explicit json
        // gives both branches of the conditional a common type.
        parts.push_back({{"part", part->Data()->name}, {"snap", snap ? nlohmann::json(snap->Id()) : nullptr}});
    }
    const engine::Vec3 position = rover->GetTransform().Position();
    // The JSON library makes an object of a brace list only when each element is a pair led by a
    // string, so the two coordinates become an array: x 1.5 and y 2 give [1.5, 2.0].
    return {{"state", RoverState(*rover)}, {"position", {position.x, position.y}}, {"parts", parts}};
}

nlohmann::json StorePage() {
    // Looked up before GetPage, so the page is asked for only once its type is registered.
    if (!game::UIController::pagesLink->contains(typeid(game::UIStore))) return nullptr;
    const game::UIStore* page = game::UIController::GetPage<game::UIStore>();
    if (!page) return nullptr;
    const game::UIStore::State state = page->StoreState();
    // The product type is written as its enum number. A negative highlighted id means none and
    // becomes null, while 0 is kept as a real id.
    return {{"displayed", page->IsPageDisplayed()},
            {"productType", static_cast<int>(state.productType)},
            {"pageIndex", state.pageIndex},
            {"pagesAmount", state.pagesAmount},
            {"closedProductIds", state.closedProductIds},
            {"animationRunning", state.animationRunning},
            {"highlightedProductId", state.highlightedProductId >= 0 ? nlohmann::json(state.highlightedProductId) : nullptr}};
}

nlohmann::json Music() {
    const game::AudioController* controller = game::AudioController::Instance();
    if (!controller) return nullptr;
    // One playing source is enough; empty entries in the list count as silent.
    const bool playing = std::any_of(controller->activeMusic.begin(), controller->activeMusic.end(),
                                     [](const auto& source) { return source && source->IsPlaying(); });
    return {{"made", game::AudioController::Music().gameMusic != nullptr}, {"playing", playing}};
}

}  // namespace

nlohmann::json CollectState() {
    engine::Context& context = engine::Context::Current();
    nlohmann::json preferences = nlohmann::json::object();
    for (const auto& entry : context.preferences.Entries()) {
        // Visiting the variant stores each preference under its own JSON type, so a number stays a
        // number and is not turned into text.
        std::visit([&](const auto& held) { preferences[entry.first] = held; }, entry.second);
    }
    nlohmann::json store = nullptr;
    if (game::StoreController::IsInitialized()) {
        const game::StoreSaveData& saved = game::StoreController::SavedData();
        store = {{"unlockedProductsIds", saved.unlockedProductsIds},
                 {"selectedEnvironmentSkinId", saved.selectedEnvironmentSkinId}};
    }
    const auto& levels = game::CurrentGameContent().levels;
    const game::SceneLoader* loader = game::SceneLoader::Instance();
    const engine::UIImage* fade = loader ? loader->FadePanelImage() : nullptr;
    // "covered" needs a fade panel that is both active and catching raycasts. Level and coins are
    // read only once the game controller exists. The library's default object sorts its keys, so
    // the order here does not set the order in the file.
    return {
        {"scene", context.scenes.ActiveSceneName()},
        {"covered", fade && fade->GetObject().ActiveInHierarchy() && fade->raycastTarget},
        {"frame", context.time.FrameCount()},
        {"sceneTime", context.time.SceneTime()},
        {"preferences", preferences},
        {"levelCount", levels ? levels->LevelsAmount() : 0},
        {"store", store},
        {"page", CurrentPage()},
        {"pages", DisplayedPages()},
        {"storePage", StorePage()},
        {"ads", game::AdsManager::DescribeState()},
        {"music", Music()},
        {"rover", Rover()},
        {"ghost", Ghost()},
        {"level", game::GameController::Instance() ? nlohmann::json(game::GameController::CurrentLevelNumber()) : nullptr},
        {"coins", game::GameController::Instance() ? nlohmann::json(game::GameController::Coins()) : nullptr},
    };
}

std::string WriteStateDump(const std::filesystem::path& file) {
    // Written whole or not at all, and never through a link planted at its name.
    engine::DataFiles& files = engine::GetDataFiles();
    // The document is built in full before the file is touched, and an empty string tells the
    // caller that the write succeeded.
    return files.WriteOnce(file, CollectState().dump(2) + '\n') ? std::string() : files.LastError();
}

}  // namespace app
