// The store's ownership rules: first launch, purchases, selection, the random pick, and the state file.
#include "game/store/store_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/prefs/settings.h"
#include "game/core/save/serializer.h"
#include "tests/support/temp_folder.h"
#include "tests/game/core/published_settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Key = PrefsSettings::Key;

// The price of a locked product in these catalogues. Coin amounts in the tests are written
// relative to it, so changing it also changes the leftovers and texts they expect.
constexpr std::int32_t PRICE = 300;
constexpr std::int32_t COMING_SOON_ID = 100;

/// Skins 1..skins (those in `defaults` are defaults), half on each page, then a placeholder on page 2.
std::shared_ptr<StoreDatabase> Catalogue(int skins, std::set<std::int32_t> defaults) {
    std::vector<std::unique_ptr<StoreProduct>> products;
    for (int id = 1; id <= skins; ++id) {
        auto skin = std::make_unique<EnvironmentSkinProduct>();
        skin->id = id;
        skin->productName = "Skin " + std::to_string(id);
        // The division drops the remainder, so an odd catalogue puts its extra skin on page 2: of
        // 6 skins 1 to 3 are on page 1, of 5 only 1 and 2.
        skin->page = id <= skins / 2 ? StorePageName::Page1 : StorePageName::Page2;
        skin->isDefault = defaults.contains(id);
        products.push_back(std::move(skin));
    }
    // The placeholder is in every catalogue so that the tests can show that it is neither selected
    // nor drawn as a random product.
    auto placeholder = std::make_unique<CommingSoonProduct>();
    placeholder->id = COMING_SOON_ID;
    placeholder->page = StorePageName::Page2;
    products.push_back(std::move(placeholder));
    return std::make_shared<StoreDatabase>(std::move(products), PRICE, 50);
}

// Gives each test its own folder and lets it start the store in that folder as often as it needs.
// What passes from one Run to the next goes through the saved record, which is how the tests tell
// a first launch from a later one.
class StoreControllerTest : public ::testing::Test {
protected:
    /// One run of the game: a fresh context on the shared data folder, settings published.
    struct Run {
        // The context member is built before this body runs, so the data folder set here belongs
        // to the new context. It has to be set before Start, where the store reads its record.
        explicit Run(const fs::path& data) {
            engine::GetPaths().dataFolder = data;
            prefs_testing::PublishGameSettings();
        }
        // Kept apart from the constructor so that a test can set coins or subscribe to events
        // after the context exists but before the store initialises itself.
        StoreController& Start(std::shared_ptr<StoreDatabase> database) {
            return engine::Object::Create("Store")->AddComponent<StoreController>(std::move(database));
        }
        // Members are destroyed in reverse order, so the log capture ends before the context and
        // does not see what is logged while the context is torn down.
        engine::Context context;
        engine::LogCapture log;
    };

    // Reads the record back through a context of its own instead of asking the running store, so
    // it shows what has really been written. It can be called while a Run is alive as well as
    // after it.
    StoreSaveData FileState() const {
        engine::Context context;
        engine::GetPaths().dataFolder = folder.Path();
        return Serializer::DeserializeFromPDP<StoreSaveData>(StoreController::SAVE_FILE_NAME,
                                                             SerializeType::Binary, "", false);
    }

    testing_support::TempFolder folder;
};

TEST_F(StoreControllerTest, FirstLaunchUnlocksTheDefaultsInOrder) {
    struct Case {
        std::set<std::int32_t> defaults;
        std::vector<std::int32_t> unlocked;
        std::int32_t selected;
        std::vector<std::int32_t> events;
    };
    // The selection starts at 1 and each default is unlocked and selected in turn. With {1, 2},
    // skin 1 is selected already and tells nothing, then 2 raises one event; with {3, 5} both
    // raise one and 5 stays selected. With no defaults the selection remains 1 although nothing is
    // owned.
    const Case cases[] = {
        {{1, 2}, {1, 2}, 2, {2}}, {{1}, {1}, 1, {}}, {{3, 5}, {3, 5}, 5, {3, 5}}, {{}, {}, 1, {}}};
    for (const Case& entry : cases) {
        // A new folder for each case keeps it a first launch; a record left by the case before
        // would skip the default skins.
        testing_support::TempFolder data;
        Run run(data.Path());
        std::vector<std::int32_t> events;
        // Subscribed before Start, because the events of interest are raised while the store
        // initialises.
        StoreController::OnProductSelected().Subscribe(
            [&](StoreProduct& product) { events.push_back(product.id); });
        run.Start(Catalogue(6, entry.defaults));
        EXPECT_TRUE(StoreController::IsInitialized());
        EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, entry.unlocked);
        EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), entry.selected);
        EXPECT_EQ(events, entry.events);
        EXPECT_EQ(run.log.Count(engine::LogLevel::Info, "[Store Module] Default skins initialization."), 1);
        EXPECT_EQ(run.log.Count(engine::LogLevel::Error, "No default skins was found"),
                  entry.defaults.empty() ? 1 : 0);
        // Checked while the run is still alive, so the file comes from unlocking the defaults and
        // not from the save at the end. Without defaults there is nothing to unlock and no file.
        EXPECT_EQ(fs::exists(data.Path() / StoreController::SAVE_FILE_NAME), !entry.defaults.empty());
    }
}

TEST_F(StoreControllerTest, APurchaseNeedsTheWholePrice) {
    // The exact price leaves 0 coins, one coin less is refused and keeps all 299, and 325 leaves
    // 25.
    for (const std::int32_t coins : {PRICE, PRICE - 1, PRICE + 25}) {
        testing_support::TempFolder data;
        Run run(data.Path());
        run.Start(Catalogue(4, {1}));
        PrefsSettings::SetInt(Key::Coins, coins);
        StoreProduct& skin = *StoreController::GetProduct(3);
        const bool affordable = coins >= PRICE;
        EXPECT_EQ(skin.CanBeUnlocked(), affordable);
        EXPECT_EQ(StoreController::TryToBuyProduct(skin), affordable) << coins;
        EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), affordable ? coins - PRICE : coins);
        EXPECT_EQ(skin.IsUnlocked(), affordable);
        // Buying also selects the product, while a refused purchase leaves the default selected.
        EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), affordable ? 3 : 1);
        // Read from disk directly after the purchase, with no focus loss or shutdown between, so
        // buying has to save by itself.
        const StoreSaveData stored = Serializer::DeserializeFromPDP<StoreSaveData>(
            StoreController::SAVE_FILE_NAME, SerializeType::Binary, "", false);
        const std::vector<std::int32_t> owned =
            affordable ? std::vector<std::int32_t>{1, 3} : std::vector<std::int32_t>{1};
        EXPECT_EQ(stored.unlockedProductsIds, owned);
        EXPECT_EQ(run.log.Count(engine::LogLevel::Error) + run.log.Count(engine::LogLevel::Warning), 0);
    }
}

// Listeners look at the file at the moment they are called, which turns the order of the payment,
// the selection and the save into text that can be compared.
TEST_F(StoreControllerTest, APurchaseTellsTheNewBalanceBeforeTheSelectionAndTheSave) {
    Run run(folder.Path());
    run.Start(Catalogue(4, {1}));
    PrefsSettings::SetInt(Key::Coins, PRICE + 5);
    // Tells whether skin 3 is already in the record on disk. Asking the store in memory would not
    // show when the save happens.
    const auto owned = [] {
        const std::vector<std::int32_t> ids = Serializer::DeserializeFromPDP<StoreSaveData>(
            StoreController::SAVE_FILE_NAME, SerializeType::Binary, "", false).unlockedProductsIds;
        return std::find(ids.begin(), ids.end(), 3) != ids.end();
    };
    std::vector<std::string> steps;
    StoreController::OnCoinsChanged().Subscribe([&] {
        steps.push_back("coins " + std::to_string(PrefsSettings::GetInt(Key::Coins)) +
                        (owned() ? " saved" : ""));
    });
    StoreController::OnProductSelected().Subscribe([&](StoreProduct& product) {
        steps.push_back("selected " + std::to_string(product.id) + (owned() ? " saved" : ""));
    });
    ASSERT_TRUE(StoreController::TryToBuyProduct(3));
    // 305 coins less the price leave 5. Neither step carries the word saved, so both listeners ran
    // before the record was written, and the check after this one shows that it was written in the
    // end.
    EXPECT_EQ(steps, (std::vector<std::string>{"coins 5", "selected 3"}));
    EXPECT_TRUE(owned());

    steps.clear();
    EXPECT_FALSE(StoreController::TryToBuyProduct(3)) << "5 coins are not enough";
    EXPECT_TRUE(steps.empty());
}

TEST_F(StoreControllerTest, APurchaseOfAnIdNoProductHasIsRefusedAndCostsNothing) {
    Run run(folder.Path());
    run.Start(Catalogue(4, {1, 2}));  // the first product is owned, so a fall-back to it would "succeed"
    // Twice the price is in hand, so a refusal can only be due to the unknown id and not to a lack
    // of coins.
    PrefsSettings::SetInt(Key::Coins, PRICE * 2);
    int told = 0;
    StoreController::OnCoinsChanged().Subscribe([&] { ++told; });
    EXPECT_FALSE(StoreController::TryToBuyProduct(42));
    EXPECT_EQ(PrefsSettings::GetInt(Key::Coins), PRICE * 2);
    EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 2);
    EXPECT_EQ(told, 0);
    // The bad id is reported exactly once, so the lookup is not repeated on the way to the
    // refusal.
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error, "Product with id: 42 is not found."), 1);
}

TEST_F(StoreControllerTest, SelectionNeedsAnUnlockedProductThatIsNotSelectedYet) {
    Run run(folder.Path());
    run.Start(Catalogue(4, {1}));
    int events = 0;
    StoreController::OnProductSelected().Subscribe([&](StoreProduct&) { ++events; });
    EXPECT_FALSE(StoreController::TryToSelectProduct(1));               // already selected
    EXPECT_FALSE(StoreController::TryToSelectProduct(2));               // locked
    EXPECT_FALSE(StoreController::TryToSelectProduct(COMING_SOON_ID));  // a placeholder is never owned
    // Unlocking selects the product too, which accounts for the first event; none of the three
    // refused selections before it raised one.
    StoreController::UnlockProduct(2);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(StoreController::TryToSelectProduct(1));
    EXPECT_EQ(events, 2);
    // A product type without a selection gives -1 instead of some skin's id.
    EXPECT_EQ(StoreController::GetSelectedProductSkinID(static_cast<StoreProductType>(7)), -1);
    EXPECT_EQ(StoreController::GetSelectedProduct(StoreProductType::EnvironmentSkin)->id, 1);
    // Looking up an unknown id falls back to the first product and logs an error, so a caller
    // cannot tell from the result alone that the id was wrong.
    EXPECT_EQ(StoreController::GetProduct(42)->id, 1);
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error, "Product with id: 42 is not found."), 1);
}

TEST_F(StoreControllerTest, TheRandomLockedProductIsLockedBuyableAndUniform) {
    Run run(folder.Path());
    run.Start(Catalogue(6, {1, 2}));
    std::map<std::int32_t, int> draws;
    // Four skins are open to the draw, so 4000 draws should give about 1000 each. The standard
    // deviation is about 27, which puts the tolerance of 150 more than five deviations out and
    // makes a chance failure very unlikely.
    for (int draw = 0; draw < 4000; ++draw) ++draws[StoreController::GetRandomLockedProduct()->id];
    ASSERT_EQ(draws.size(), 4u);  // 3, 4, 5, 6: never an owned skin, never the placeholder
    for (const auto& [id, count] : draws) {
        EXPECT_GE(id, 3);
        EXPECT_LE(id, 6);
        EXPECT_NEAR(count, 1000, 150) << id;
    }
    // Once the four skins are owned only the placeholder is left locked. It is not offered, so the
    // draw has nothing to return and gives null.
    for (std::int32_t id = 3; id <= 6; ++id) StoreController::UnlockProduct(id);
    EXPECT_EQ(StoreController::GetRandomLockedProduct(), nullptr);
}

TEST_F(StoreControllerTest, SelectionIsSavedOnFocusLossAndOnDestruction) {
    {
        Run run(folder.Path());
        run.Start(Catalogue(4, {1, 2}));
        EXPECT_TRUE(StoreController::TryToSelectProduct(1));
        // The record still holds 2, the last default selected at the start, although 1 is selected
        // in memory.
        EXPECT_EQ(FileState().selectedEnvironmentSkinId, 2) << "selection alone does not write";
        run.context.world.BroadcastFocus(false);
        EXPECT_EQ(FileState().selectedEnvironmentSkinId, 1);
        // Changes the selection again after the focus save, so the value found after the block can
        // only have been written at destruction.
        EXPECT_TRUE(StoreController::TryToSelectProduct(2));
    }  // the run ends: the controller is destroyed
    EXPECT_EQ(FileState().selectedEnvironmentSkinId, 2);
}

TEST_F(StoreControllerTest, TheStateSurvivesANewRunThroughTheFile) {
    {
        Run run(folder.Path());
        run.Start(Catalogue(6, {1}));
        // Enough for exactly two purchases, so the second one succeeds only if the first took no
        // more than its price.
        PrefsSettings::SetInt(Key::Coins, 2 * PRICE);
        ASSERT_TRUE(StoreController::TryToBuyProduct(5));
        ASSERT_TRUE(StoreController::TryToBuyProduct(2));
    }
    Run run(folder.Path());
    int events = 0;
    StoreController::OnProductSelected().Subscribe([&](StoreProduct&) { ++events; });
    run.Start(Catalogue(6, {1}));
    // The owned ids keep the order in which they were gained and are not sorted: the default 1,
    // then 5, then 2. The last one bought is the one selected.
    EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, (std::vector<std::int32_t>{1, 5, 2}));
    EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), 2);
    // The selection is restored from the record without an event, so a listener that needs the
    // current skin at startup has to ask for it.
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(run.log.Contains("Default skins initialization"));
}

TEST_F(StoreControllerTest, AnUnreadableFileStartsAFreshStoreAndIsKeptAside) {
    {
        Run run(folder.Path());
        run.Start(Catalogue(4, {1}));
        StoreController::UnlockProduct(3);
    }
    const fs::path file = folder.Path() / StoreController::SAVE_FILE_NAME;
    // Cutting off the last 3 bytes leaves a record that begins correctly but ends too early.
    fs::resize_file(file, fs::file_size(file) - 3);
    Run run(folder.Path());
    run.Start(Catalogue(4, {1}));
    // Skin 3 is gone from the new state: what could be read of the damaged record is not mixed
    // into the fresh one.
    EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, std::vector<std::int32_t>{1});
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error, "StoreData.dat.corrupt-1"), 1);
    EXPECT_TRUE(fs::exists(folder.Path() / "StoreData.dat.corrupt-1"));
}

// A folder at the record's name used to abort every start with an uncaught stream failure.
TEST_F(StoreControllerTest, ARecordThatIsNoFileIsNamedOnceKeptAsideAndAFreshOneIsSaved) {
    const fs::path file = folder.Path() / StoreController::SAVE_FILE_NAME;
    // The folder is given something inside so that the end of the test can see that it was moved
    // with its contents, not deleted and made again.
    fs::create_directories(file / "inside");
    {
        Run run(folder.Path());
        run.Start(Catalogue(4, {1}));
        EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, std::vector<std::int32_t>{1});
        // Counts warnings and errors together, so the one message checked next is the only
        // complaint of the whole start.
        ASSERT_EQ(run.log.Count(engine::LogLevel::Warning) + run.log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(run.log.Count(engine::LogLevel::Warning, file.string() + "\": it is a folder"), 1);
    }
    EXPECT_TRUE(fs::is_directory(folder.Path() / "StoreData.dat.unreadable-1" / "inside"));
    // The record's name is free again once the folder has been moved, and the new state is stored
    // there as an ordinary file.
    EXPECT_EQ(FileState().unlockedProductsIds, std::vector<std::int32_t>{1});
}

// The purchase stays valid in memory when its write fails, and the engine's frame loop brings the
// write up to date later.
TEST_F(StoreControllerTest, APurchaseWhoseSaveFailedIsSavedByALaterRetryWithoutAnotherSave) {
    Run run(folder.Path());
    run.Start(Catalogue(4, {1}));
    const fs::path file = folder.Path() / StoreController::SAVE_FILE_NAME;
    fs::remove(file);
    fs::create_directory(file);  // the disk refuses the purchase's write
    StoreController::UnlockProduct(4);
    // Clears the way for writing. Nothing in the store is called after this point, so only the
    // frames below can cause the save.
    fs::remove(file);
    // RETRY_FRAMES is the number of frames after which a failed write must have been tried again;
    // running fewer could stop before the attempt.
    for (int frame = 0; frame < engine::DataFiles::RETRY_FRAMES; ++frame) run.context.loop.RunFrame(0.01f);
    EXPECT_EQ(FileState().unlockedProductsIds, (std::vector<std::int32_t>{1, 4}));
}

TEST_F(StoreControllerTest, AStoredSelectionThePlayerDoesNotOwnIsReplacedWithOneWarning) {
    // An invalid selection is replaced by the first owned id that the catalogue has, in stored
    // order: {3, 1} gives 3, not the smaller 1. If none of the owned ids exists, as with {40, 41},
    // the default 1 is unlocked and selected, and the unknown ids stay in the list.
    struct Case {
        const char* name;
        StoreSaveData stored;
        std::vector<std::int32_t> unlocked;
        std::int32_t selected;
    } cases[] = {
        {"a skin the catalogue lacks", {{1, 3}, 77}, {1, 3}, 1},
        {"a skin not unlocked", {{3, 1}, 2}, {3, 1}, 3},
        {"the placeholder tile", {{2}, COMING_SOON_ID}, {2}, 2},
        {"owned ids the catalogue lacks only", {{40, 41}, 40}, {40, 41, 1}, 1},
    };
    for (const Case& test : cases) {
        {
            // The record is written under a short-lived context that is gone before the run
            // starts, so the store meets it as something left by an earlier launch. The cases
            // share one folder, and each write replaces the record of the case before.
            engine::Context context;
            engine::GetPaths().dataFolder = folder.Path();
            Serializer::SerializeToPDP(test.stored, StoreController::SAVE_FILE_NAME, SerializeType::Binary, "");
        }
        Run run(folder.Path());
        run.Start(Catalogue(4, {1}));
        EXPECT_EQ(StoreController::SavedData().unlockedProductsIds, test.unlocked) << test.name;
        EXPECT_EQ(StoreController::SelectedEnvironmentSkinId(), test.selected) << test.name;
        EXPECT_EQ(run.log.Count(engine::LogLevel::Warning), 1) << test.name;
        EXPECT_EQ(run.log.Count(engine::LogLevel::Warning, "StoreData.dat: selectedEnvironmentSkinId"), 1)
            << test.name;
        // The bad id must be noticed before it is used for a lookup, since a lookup would log its
        // own error and fall back to the first product.
        EXPECT_FALSE(run.log.Contains("is not found")) << test.name;
    }
}

}  // namespace
}  // namespace game
