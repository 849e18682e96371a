/*
 * Collects the records of the registered modules into one GlobalSave, writes it to disk and hands
 * the records back by name after loading. The static methods share one State. Modules register
 * after Initialise(), which clears the list, and receive their record at once because loading is
 * already done by then. MarkAsSaveIsRequired() sets the flag that Save() tests, and the AutoSave()
 * routine calls Save() at intervals, so an unmarked change waits until something else causes a
 * write.
 */
#include "game/core/save/controller.h"

#include "engine/core/context.h"
#include "game/core/tween/tween.h"

namespace game {

namespace {

struct State {
    GlobalSave globalSave;
    std::vector<std::shared_ptr<ISaveController>> saveObjects;
    int saveObjectsCount = 0;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
};

const engine::ContextStatic<State> state;

/// The module's record in the loaded root: the first container of its name, or nullptr.
std::shared_ptr<ISaveObject> StoredRecord(const ISaveController& module) {
    // saveObjects must not be null here; RegisterSaveObject() tests it before calling.
    const GlobalSave& root = state->globalSave;
    const std::string name = module.UniqueSaveName();
    for (const SavedDataContainer& container : *root.saveObjects) {
        if (container.containerUniqueName == name) return container.saveObject;
    }
    return nullptr;
}

}  // namespace

void SaveController::Initialise() {
    State& current = state.Get();
    current.saveObjects.clear();
    current.saveObjectsCount = 0;
    Load();
    // Without a scheduler nothing would ever be saved: say so rather than lose changes silently.
    if (Tween::InvokeRoutine(AutoSave()) == 0) {
        engine::GetLog().Error(
            "[Save Controller]: no tween scheduler runs, so there is no auto-save; call Save()");
    }
}

void SaveController::RegisterSaveObject(std::shared_ptr<ISaveController> module) {
    State& current = state.Get();
    current.saveObjects.push_back(module);
    ++current.saveObjectsCount;
    if (!current.isSaveLoaded) return;
    module->Load(current.globalSave.saveObjects ? StoredRecord(*module) : nullptr);
}

void SaveController::Load() {
    State& current = state.Get();
    // A second call keeps the root already in memory, including what ForceSave() put there, and
    // does not read the file again.
    if (current.isSaveLoaded) return;
    current.globalSave =
        Serializer::DeserializeFromPDP<GlobalSave>(SAVE_FILE_NAME, SAVE_SERIALIZE_TYPE, "", false);
    engine::GetLog().Info("[Save Controller]: Save is loaded!");
    current.isSaveLoaded = true;
    if (!current.globalSave.saveObjects) {
        for (const auto& module : current.saveObjects) module->Load(nullptr);
        return;
    }
    for (const SavedDataContainer& container : *current.globalSave.saveObjects) {
        for (const auto& module : current.saveObjects) {
            // When two modules share a name, the one registered first takes the record and the
            // break keeps it from the other.
            if (module->UniqueSaveName() == container.containerUniqueName) {
                module->Load(container.saveObject);
                break;
            }
        }
    }
}

void SaveController::Save() {
    if (state->isSaveRequired) ForceSave();
}

void SaveController::ForceSave() {
    State& current = state.Get();
    std::vector<SavedDataContainer> containers;
    containers.reserve(current.saveObjects.size());
    for (const auto& module : current.saveObjects)
        containers.push_back({module->UniqueSaveName(), module->Save()});
    // The root in memory is replaced before the write, so CurrentSave() shows the new records even
    // if the disk refuses them.
    current.globalSave = GlobalSave(std::move(containers));
    try {
        Serializer::SerializeToPDP(current.globalSave, SAVE_FILE_NAME, SAVE_SERIALIZE_TYPE, "");
    } catch (const SerializationError& error) {
        engine::GetLog().Error(std::string("[Save Controller]: ") + error.what());
        // Leaves before the flag is cleared, so a pending change is tried again at the next
        // Save().
        return;
    }
    engine::GetLog().Info("[Save Controller]: Game is saved!");
    current.isSaveRequired = false;
}

void SaveController::MarkAsSaveIsRequired() {
    state->isSaveRequired = true;
}

const GlobalSave& SaveController::CurrentSave() {
    return state->globalSave;
}
bool SaveController::IsSaveLoaded() {
    return state->isSaveLoaded;
}
bool SaveController::IsSaveRequired() {
    return state->isSaveRequired;
}
int SaveController::SaveObjectsCount() {
    return state->saveObjectsCount;
}

engine::Routine SaveController::AutoSave() {
    for (;;) {
        // Waiting comes first, so the first check falls SAVE_DELAY seconds after the start.
        co_await engine::WaitForSeconds{SAVE_DELAY};
        Save();
    }
}

}  // namespace game
