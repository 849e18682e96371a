/*
 * Builds the store catalogue from its content file. LoadStoreDatabase opens the file and logs the
 * errors, ReadStoreDatabase reads the prices and products, and ReadProduct and ReadWallMaterial
 * fill in one entry each. Reading carries on past a bad field with a fallback value, so one load
 * can report many problems; a catalogue with any error is then thrown away whole.
 */
#include "game/store/store_database_content.h"

#include <map>

#include "engine/core/context.h"

namespace game {

namespace {

// Chooses which C++ class is built for an entry. It is separate from StoreProductType, which is
// read from its own field.
enum class ProductClass { EnvironmentSkin, CommingSoon };

// The strings are the spellings used in content files, so changing one here means changing the
// files as well.
constexpr engine::ContentName<ProductClass> PRODUCT_CLASSES[] = {
    {"EnvironmentSkinProduct", ProductClass::EnvironmentSkin},
    {"CommingSoonProduct", ProductClass::CommingSoon},
};
constexpr engine::ContentName<StorePageName> PAGES[] = {{"Page1", StorePageName::Page1},
                                                        {"Page2", StorePageName::Page2}};
constexpr engine::ContentName<StoreProductType> TYPES[] = {
    {"EnvironmentSkin", StoreProductType::EnvironmentSkin}};

WallMaterial ReadWallMaterial(const engine::ContentNode& node) {
    WallMaterial material;
    material.color = node.GetColor("color");
    engine::ContentNode pattern = node.OptionalField("pattern");
    if (pattern.Exists()) {
        // A negative index means no pattern matched; the material then keeps its default pattern.
        const int index = pattern.AsChoice(WALL_PATTERNS);
        if (index >= 0) material.pattern = WALL_PATTERNS[index];
    }
    // Without its own colour the pattern takes the wall's colour.
    material.patternColor = node.ColorOr("patternColor", material.color);
    return material;
}

// Returns a product even when fields are wrong; the errors stay with the file, and
// ReadStoreDatabase decides what to do with them.
std::unique_ptr<StoreProduct> ReadProduct(const engine::ContentNode& node) {
    const ProductClass productClass =
        node.Enum<ProductClass>("class", PRODUCT_CLASSES, ProductClass::EnvironmentSkin);
    std::unique_ptr<StoreProduct> product;
    if (productClass == ProductClass::EnvironmentSkin) {
        // The skin's own fields are filled in before the move, since `product` gives access only
        // to the base class.
        auto skin = std::make_unique<EnvironmentSkinProduct>();
        skin->wallMaterial = ReadWallMaterial(node.Field("wallMaterial"));
        skin->rotateOnCreate = node.BoolOr("rotateOnCreate", false);
        product = std::move(skin);
    } else {
        product = std::make_unique<CommingSoonProduct>();
    }
    // Negative ids are refused, which keeps -1 free as the "no selection" answer of
    // GetSelectedProductSkinID.
    product->id = node.Int("id", {.min = 0});
    product->productName = node.String("productName");
    product->unlockedIcon = node.String("unlockedIcon");
    product->page = node.Enum<StorePageName>("page", PAGES, StorePageName::Page1);
    product->type = node.EnumOr<StoreProductType>("type", TYPES, StoreProductType::EnvironmentSkin);
    product->isDefault = node.BoolOr("isDefault", false);
    // StoreController::LoadSave unlocks and selects each default product on a first launch, so the
    // mistake is caught here.
    if (product->isDefault && productClass == ProductClass::CommingSoon) {
        node.Field("isDefault").Error("a placeholder cannot be a default product (it would be selected)");
    }
    for (const engine::ContentNode& field : node.ArrayOrEmpty("specialFields")) {
        product->specialFields.push_back(
            {field.String("name"), field.String("value", engine::TextRule::MayBeEmpty)});
    }
    return product;
}

}  // namespace

// Gives nullptr if the file has any error, so callers must test the result before handing it to a
// StoreController.
std::shared_ptr<StoreDatabase> ReadStoreDatabase(engine::ContentFile& file) {
    const engine::ContentNode root = file.Root();
    const int price = root.Int("environmentSkinPrice", {.min = 0});
    const int coinsForAds = root.Int("coinsForAdsAmount", {.min = 0});
    std::vector<std::unique_ptr<StoreProduct>> products;
    std::map<std::int32_t, std::string> pathOfId;
    for (const engine::ContentNode& node : root.Array("products", 1)) {
        products.push_back(ReadProduct(node));
        // emplace leaves an existing entry alone, so `first` points to the earliest holder of the
        // id. With ids 3, 7, 3 the third product is reported along with the path of the first.
        auto [first, added] = pathOfId.emplace(products.back()->id, node.Path());
        if (!added) {
            node.Field("id").Error("id " + std::to_string(products.back()->id) + " is also the id of " +
                                   first->second);
        }
    }
    // Comes after all the reads and before the error test, so that stray fields also reject the
    // catalogue.
    file.ReportUnknownFields();
    if (file.HasErrors()) return nullptr;
    return std::make_shared<StoreDatabase>(std::move(products), price, coinsForAds);
}

std::shared_ptr<StoreDatabase> LoadStoreDatabase() {
    engine::ContentFile file =
        engine::ContentFile::Load(engine::GetPaths().contentFolder / STORE_CATALOGUE_FILE);
    std::shared_ptr<StoreDatabase> database = ReadStoreDatabase(file);
    // Runs whether or not a database was built; after a clean read there is nothing to log.
    for (const std::string& line : file.Errors()) engine::GetLog().Error(line);
    return database;
}

}  // namespace game
