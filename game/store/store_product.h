#pragma once
/// The products of the store catalogue: environment skins (a material for the walls of the room) and
/// placeholder tiles that announce products to come.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

enum class StoreProductType : std::int32_t { EnvironmentSkin = 0 };
enum class StorePageName : std::int32_t { Page1 = 0, Page2 = 1 };
enum class BehaviourType : std::int32_t { Default = 0, Dummy = 1 };

inline constexpr int STORE_PRODUCT_TYPE_COUNT = 1;
inline constexpr int STORE_PAGE_COUNT = 2;

/// A free name/value pair of an authored product.
struct SpecialField {
    std::string name;
    std::string value;
};

/// Base of all products. Content: loaded from the store catalogue, read-only at run time.
class StoreProduct {
public:
    virtual ~StoreProduct() = default;

    /// The product's identity in the save file; unique within the catalogue.
    std::int32_t id = 0;
    std::string productName;
    /// Name of the picture shown on the product's tile.
    std::string unlockedIcon;
    StorePageName page = StorePageName::Page1;
    StoreProductType type = StoreProductType::EnvironmentSkin;
    /// Dummy marks a placeholder that can never be bought.
    BehaviourType behaviourType = BehaviourType::Default;
    /// Unlocked and selected on the first launch.
    bool isDefault = false;
    std::vector<SpecialField> specialFields;

    virtual void Init() {}
    virtual bool IsAvailable() const { return true; }
    virtual bool IsUnlocked() const { return false; }
    virtual bool CanBeUnlocked() const { return false; }
    virtual void Unlock() {}

    /// Replaces the value of the first field of this name, or appends a field.
    void SetSpecialFieldValue(std::string_view name, std::string_view value);
    /// The value of the first field of this name, or `defaultValue` when there is none or it is empty.
    std::string GetSpecialFieldValue(std::string_view name, std::string_view defaultValue) const;
};

/// How the walls look with a skin: a base colour and a pattern drawn over it in a second colour.
struct WallMaterial {
    engine::Color color = engine::Color::White();
    /// One of WALL_PATTERNS.
    std::string pattern = "plain";
    engine::Color patternColor = engine::Color::White();
};

inline constexpr std::string_view WALL_PATTERNS[] = {"plain", "stripes", "checker",
                                                     "dots",  "bricks",  "waves"};

/// A skin for the walls of the room, bought with coins.
class EnvironmentSkinProduct : public StoreProduct {
public:
    EnvironmentSkinProduct() {
        type = StoreProductType::EnvironmentSkin;
        behaviourType = BehaviourType::Default;
    }

    WallMaterial wallMaterial;
    /// Authored; not read by the game.
    bool rotateOnCreate = false;

    /// Whether the store has unlocked this id.
    bool IsUnlocked() const override;
    /// The player's coins are at least the catalogue's skin price (equal is enough).
    bool CanBeUnlocked() const override;
    /// Pays the skin price from the player's coins.
    void Unlock() override;
};

/// A placeholder tile announcing a future product: counts as unlocked, can never be bought.
class CommingSoonProduct : public StoreProduct {
public:
    CommingSoonProduct() { behaviourType = BehaviourType::Dummy; }

    bool IsUnlocked() const override { return true; }
    bool CanBeUnlocked() const override { return false; }
};

}  // namespace game
