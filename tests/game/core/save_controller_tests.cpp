// The save registry: modules through the file "save", the dirty flag, the auto-save routine.
#include "game/core/save/controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/tween/tween.h"
#include "tests/game/core/save_test_records.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using testing::GarageRecord;
namespace fs = std::filesystem;

// Initialising this constant registers the record type before the tests run, so that records read
// from the save file can be rebuilt as GarageRecord.
const bool garageRecordKnown = SaveObjectTypes::Register<GarageRecord>();

// A module whose record a test can set through state, and which remembers what the registry handed
// it.
class GarageModule : public ISaveController {
public:
    explicit GarageModule(std::string name) : name_(std::move(name)) {}

    std::string UniqueSaveName() const override { return name_; }
    void Load(std::shared_ptr<ISaveObject> saveObject) override {
        ++loads;
        // Null both when nothing was stored and when the record is of another type; state is then
        // left alone. The loads counter tells a call with nothing from no call at all.
        loaded = std::dynamic_pointer_cast<GarageRecord>(saveObject);
        if (loaded) state = *loaded;
    }
    // Hands out a copy, so later changes to state do not reach a record already given to the
    // registry.
    std::shared_ptr<ISaveObject> Save() override { return std::make_shared<GarageRecord>(state); }

    GarageRecord state;
    std::shared_ptr<GarageRecord> loaded;
    int loads = 0;

private:
    std::string name_;
};

class SaveControllerTest : public ::testing::Test {
protected:
    // One "process": a fresh context on the shared data folder.
    struct Run {
        explicit Run(const fs::path& data) {
            // The members are built before this body runs, so the paths and the object created
            // next belong to this run's context.
            engine::GetPaths().dataFolder = data;
            engine::Object::Create("Tween")->AddComponent<Tween>();  // the routine runner of auto-save
        }
        // Declared before the log capture, which is therefore set up after the context and gone
        // before it.
        engine::Context context;
        engine::LogCapture log;
    };

    fs::path SaveFile() const { return folder.Path() / SaveController::SAVE_FILE_NAME; }

    testing_support::TempFolder folder;
};

TEST_F(SaveControllerTest, ModulesGetBackWhatTheyStored) {
    {
        // The enclosing block ends this run before the second one starts, so the records can pass
        // between them only through the file.
        Run run(folder.Path());
        auto garage = std::make_shared<GarageModule>("garage");
        SaveController::Initialise();
        EXPECT_EQ(run.log.Count(engine::LogLevel::Info, "[Save Controller]: Save is loaded!"), 1);
        SaveController::RegisterSaveObject(garage);
        EXPECT_EQ(garage->loads, 1);  // registered after loading: handed nullptr at once
        EXPECT_EQ(garage->loaded, nullptr);
        // Set after registration and without marking anything: ForceSave asks each module for its
        // record at that moment and needs no dirty flag.
        garage->state = testing::FullGarage();
        SaveController::RegisterSaveObject(std::make_shared<GarageModule>("shed"));
        SaveController::ForceSave();
        EXPECT_EQ(run.log.Count(engine::LogLevel::Info, "[Save Controller]: Game is saved!"), 1);
        EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
    }
    Run run(folder.Path());
    SaveController::Initialise();
    auto garage = std::make_shared<GarageModule>("garage");
    auto attic = std::make_shared<GarageModule>("attic");
    SaveController::RegisterSaveObject(garage);
    SaveController::RegisterSaveObject(attic);
    ASSERT_NE(garage->loaded, nullptr);
    EXPECT_EQ(*garage->loaded, testing::FullGarage());
    EXPECT_EQ(attic->loads, 1);
    EXPECT_EQ(attic->loaded, nullptr);  // no container of its name
    EXPECT_EQ(SaveController::SaveObjectsCount(), 2);
    ASSERT_TRUE(SaveController::CurrentSave().saveObjects.has_value());
    // These are the two containers from the first run, "garage" and "shed". The shed's one stays
    // although no module claims it here.
    EXPECT_EQ(SaveController::CurrentSave().saveObjects->size(), 2u);
}

TEST_F(SaveControllerTest, SaveWritesOnlyWhenMarked) {
    Run run(folder.Path());
    SaveController::Initialise();
    SaveController::RegisterSaveObject(std::make_shared<GarageModule>("garage"));
    // Drops the lines logged while loading, so the check for an empty log covers the unmarked Save
    // alone.
    run.log.Clear();
    SaveController::Save();
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_TRUE(run.log.Lines().empty());
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save();
    EXPECT_TRUE(fs::exists(SaveFile()));
    // A successful write clears the flag, so another Save would do nothing until the next mark.
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_EQ(run.log.Count(engine::LogLevel::Info, "[Save Controller]: Game is saved!"), 1);
}

TEST_F(SaveControllerTest, AutoSaveRunsEveryThirtySeconds) {
    Run run(folder.Path());
    SaveController::Initialise();
    SaveController::RegisterSaveObject(std::make_shared<GarageModule>("garage"));
    SaveController::MarkAsSaveIsRequired();
    // Stopping a second before the 30 and going on to a second after it keeps rounding in the
    // added 0.1f steps from deciding the result.
    for (int frame = 0; frame < 290; ++frame) run.context.loop.RunFrame(0.1f);  // 29 s
    EXPECT_FALSE(fs::exists(SaveFile()));
    for (int frame = 0; frame < 20; ++frame) run.context.loop.RunFrame(0.1f);  // 31 s
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(SaveControllerTest, WithoutASchedulerItSaysThereIsNoAutoSave) {
    // Set up by hand because Run would add the Tween that runs the auto-save routine.
    engine::Context context;
    engine::GetPaths().dataFolder = folder.Path();
    engine::LogCapture log;
    SaveController::Initialise();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no auto-save"), 1);
}

TEST_F(SaveControllerTest, ARefusedWriteIsLoggedAndTriedAgainLater) {
    Run run(folder.Path());
    SaveController::Initialise();
    SaveController::RegisterSaveObject(std::make_shared<GarageModule>("garage"));
    fs::create_directory(SaveFile());  // the new file cannot be renamed over a folder
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save();
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error, "[Save Controller]: cannot write"), 1);
    // The flag outlives a failed write, which is why the Save after the folder is removed works
    // without a new mark.
    EXPECT_TRUE(SaveController::IsSaveRequired());
    fs::remove(SaveFile());
    SaveController::Save();
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

}  // namespace
}  // namespace game
