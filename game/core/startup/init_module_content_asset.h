#pragma once
/// Content assets that must be set up at start, and the module that sets them up.
///
/// A content asset that other content names (the start-up list does) derives from ContentAsset and is
/// registered by whoever reads it (ContentAssets::Register), so the name resolves in the current context.

#include <memory>
#include <string>
#include <vector>

#include "game/core/startup/init_module.h"

namespace game {

/// Something set up once before use: content assets at start, props each time a level places them.
class IInitialized {
public:
    virtual ~IInitialized() = default;
    virtual void Init() = 0;
};

/// A named, read-only data object from content.
class ContentAsset {
public:
    explicit ContentAsset(std::string assetName) : name(std::move(assetName)) {}
    virtual ~ContentAsset() = default;
    ContentAsset(const ContentAsset&) = delete;
    ContentAsset& operator=(const ContentAsset&) = delete;

    std::string name;
};

/// The current context's content assets by name.
class ContentAssets {
public:
    /// Makes `asset` known under its name, replacing an earlier asset of that name.
    static void Register(std::shared_ptr<ContentAsset> asset);
    /// The asset of that name, or nullptr.
    static std::shared_ptr<ContentAsset> Find(const std::string& name);
};

/// Calls Init() on every listed asset, in list order. A name that resolves to nothing, or to an asset that
/// is not IInitialized, logs an error and the loop goes on.
class ContentAssetInitModule : public InitModule {
public:
    ContentAssetInitModule() : InitModule("Content Asset") {}

    /// Names of registered content assets.
    std::vector<std::string> initObjects;

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace game
