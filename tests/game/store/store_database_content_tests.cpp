// The store catalogue as content: the shipped file, and one error line per violation.
#include "game/store/store_database_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"

namespace game {
namespace {

// Builds store catalogues from JSON and checks either the resulting database or the errors
// reported. The shipped catalogue is loaded through the context's content folder, while the faulty
// ones are parsed from text in memory and passed to ReadStoreDatabase, which collects its
// complaints in the ContentFile. In these cases a single error is enough for the result to be
// null.
TEST(StoreDatabaseContentTest, TheShippedCatalogueIsWhole) {
    engine::Context context;
    // The folder has to be set before loading, since LoadStoreDatabase takes no path.
    engine::GetPaths().contentFolder = CONTENT_FOLDER;
    engine::LogCapture log;
    const std::shared_ptr<StoreDatabase> database = LoadStoreDatabase();
    // The first log line explains a failed load; the check for an empty log keeps the index valid.
    ASSERT_NE(database, nullptr) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    int skins = 0, placeholders = 0;
    for (const auto& product : database->Products()) {
        (product->behaviourType == BehaviourType::Dummy ? placeholders : skins) += 1;
    }
    // A lower bound leaves room for more skins, whereas the placeholder must be exactly one.
    EXPECT_GE(skins, 12);
    EXPECT_EQ(placeholders, 1);
    EXPECT_FALSE(database->GetDefaultSkinsIDs().empty());
    EXPECT_EQ(database->GetPagesAmountPerProducts(), std::vector<int>{2});
    EXPECT_GT(database->EnvironmentSkinPrice(), 0);
    EXPECT_GT(database->CoinsForAdsAmount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(StoreDatabaseContentTest, EveryViolationIsOneLineNamingItsPlace) {
    engine::Context context;
    // A valid product shared by several cases. Pasted in twice, it yields the duplicate id, which
    // is reported against the second entry and names the first.
    const std::string skin =
        R"({"class": "EnvironmentSkinProduct", "id": 1, "productName": "A", "unlockedIcon": "a",
                                 "page": "Page1", "isDefault": true, "wallMaterial": {"color": [1, 1, 1]}})";
    struct Case {
        std::string text;
        std::vector<std::string> errors;  // each a part of one line, in order
    };
    // The first case is a valid control with no errors. The others show that reading goes on after
    // a violation: a price of -1 and an empty product list give two lines, and one bad placeholder
    // gives three.
    const std::vector<Case> cases = {
        {R"({"environmentSkinPrice": 300, "coinsForAdsAmount": 10, "products": [)" + skin + "]}", {}},
        {R"({"environmentSkinPrice": -1, "coinsForAdsAmount": 10, "products": []})",
         {"store.json: environmentSkinPrice", "store.json: products"}},
        {R"({"environmentSkinPrice": 1, "coinsForAdsAmount": 1, "products": [)" + skin + "," + skin + "]}",
         {"store.json: products[1].id: id 1 is also the id of products[0]"}},
        {R"({"environmentSkinPrice": 1, "coinsForAdsAmount": 1, "products": [{"class": "CommingSoonProduct",
             "id": 2, "productName": "B", "unlockedIcon": "b", "page": "Page3", "isDefault": true, "wallMaterial": {}}]})",
         {"store.json: products[0].page",
          "store.json: products[0].isDefault: a placeholder cannot be a default",
          "store.json: products[0].wallMaterial"}},
        {R"({"environmentSkinPrice": 1, "coinsForAdsAmount": 1, "products": [{"class": "EnvironmentSkinProduct",
             "id": 3, "productName": "C", "unlockedIcon": "c", "page": "Page1",
             "wallMaterial": {"color": [1, 1, 1], "pattern": "zigzag"}}]})",
         {"store.json: products[0].wallMaterial.pattern"}},
    };
    for (const Case& entry : cases) {
        engine::ContentFile file = engine::ContentFile::Parse("store.json", entry.text);
        const std::shared_ptr<StoreDatabase> database = ReadStoreDatabase(file);
        EXPECT_EQ(database == nullptr, !entry.errors.empty()) << entry.text;
        // The exact count rules out follow-on errors, and stopping here on a mismatch keeps the
        // loop below from indexing past the end of the error list.
        ASSERT_EQ(file.Errors().size(), entry.errors.size()) << entry.text << "\n"
                                                             << (file.HasErrors() ? file.Errors()[0] : "");
        for (std::size_t i = 0; i < entry.errors.size(); ++i) {
            // A partial match, so the rest of the wording can change without breaking the test.
            EXPECT_NE(file.Errors()[i].find(entry.errors[i]), std::string::npos) << file.Errors()[i];
        }
    }
}

}  // namespace
}  // namespace game
