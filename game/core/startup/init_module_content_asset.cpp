/*
 * Keeps a per-context table of content assets by name and, at start-up, sets up the ones a module
 * lists. Names are resolved when CreateComponent runs, not when the list is read, so assets must
 * be registered before then.
 */
#include "game/core/startup/init_module_content_asset.h"

#include <map>

#include "engine/core/context.h"

namespace game {

namespace {
engine::ContextStatic<std::map<std::string, std::shared_ptr<ContentAsset>, std::less<>>> contentAssets;
}

void ContentAssets::Register(std::shared_ptr<ContentAsset> asset) {
    // Copied before the call because asset is moved from there; the asset keeps its own name.
    std::string name = asset->name;
    contentAssets->insert_or_assign(std::move(name), std::move(asset));
}

std::shared_ptr<ContentAsset> ContentAssets::Find(const std::string& name) {
    const auto found = contentAssets->find(name);
    return found != contentAssets->end() ? found->second : nullptr;
}

void ContentAssetInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    for (std::size_t i = 0; i < initObjects.size(); ++i) {
        const std::string& name = initObjects[i];
        const std::shared_ptr<ContentAsset> asset = ContentAssets::Find(name);
        if (!asset) {
            // The index in the message tells which list entry is wrong, even if a name occurs
            // twice.
            engine::GetLog().Error("[Initialiser]: initObjects[" + std::to_string(i) + "]: content asset \"" +
                                   name + "\" is missing");
        } else if (auto* initialized = dynamic_cast<IInitialized*>(asset.get())) {
            initialized->Init();
        } else {
            engine::GetLog().Error("[Initialiser]: Object " + name +
                                   " should implement IInitialized interface!");
        }
    }
}

}  // namespace game
