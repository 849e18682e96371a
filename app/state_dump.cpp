#include "app/state_dump.h"

#include <fstream>
#include <variant>

#include "engine/core/context.h"
#include "game/scene/game_content.h"
#include "game/store/store_controller.h"

namespace app {

nlohmann::json CollectState() {
    engine::Context& context = engine::Context::Current();
    nlohmann::json preferences = nlohmann::json::object();
    for (const auto& [key, value] : context.preferences.Entries()) {
        std::visit([&](const auto& held) { preferences[key] = held; }, value);
    }
    nlohmann::json store = nullptr;
    if (game::StoreController::IsInitialized()) {
        const game::StoreSaveData& saved = game::StoreController::SavedData();
        store = {{"unlockedProductsIds", saved.unlockedProductsIds},
                 {"selectedEnvironmentSkinId", saved.selectedEnvironmentSkinId}};
    }
    const auto& levels = game::CurrentGameContent().levels;
    return {
        {"scene", context.scenes.ActiveSceneName()},
        {"frame", context.time.FrameCount()},
        {"sceneTime", context.time.SceneTime()},
        {"preferences", preferences},
        {"levelCount", levels ? levels->LevelsAmount() : 0},
        {"store", store},
    };
}

std::string WriteStateDump(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + file.string() + " for writing";
    out << CollectState().dump(2) << '\n';
    out.flush();
    if (!out) return "cannot write " + file.string();
    return {};
}

}  // namespace app
