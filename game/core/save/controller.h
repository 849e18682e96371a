#pragma once
/// SaveController: the save registry. Modules that implement ISaveController register here; their records
/// are gathered into one GlobalSave kept in the file "save" (binary encoding) in the persistent data folder,
/// rewritten every SAVE_DELAY seconds while some module has marked it dirty.
///
/// The game itself starts no registry; a module that wants whole-object persistence calls Initialise()
/// once, registers, and calls MarkAsSaveIsRequired() when its state changes.
///
/// A write the disk refuses is logged as one error line and keeps the dirty flag set, so the next
/// auto-save tries again; the previous file stays whole (see serializer.h).

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "game/core/save/controller_records.h"
#include "game/core/save/serializer.h"

namespace game {

class SaveController {
public:
    static constexpr const char* SAVE_FILE_NAME = "save";
    static constexpr SerializeType SAVE_SERIALIZE_TYPE = SerializeType::Binary;
    /// Seconds between auto-save checks (scaled time).
    static constexpr float SAVE_DELAY = 30.0f;

    /// Empties the registration list, loads the file and starts the auto-save routine on the tween
    /// scheduler (Tween::InvokeRoutine); without a live scheduler an error line says there is no auto-save.
    static void Initialise();
    /// Appends the module; once the file is loaded, hands it its record at once (or nullptr).
    static void RegisterSaveObject(std::shared_ptr<ISaveController> module);
    /// Reads the file, once per context; a missing or unreadable file gives an empty root.
    static void Load();
    /// Writes the file if the dirty flag is set.
    static void Save();
    /// Writes the file unconditionally.
    static void ForceSave();
    /// Sets the dirty flag.
    static void MarkAsSaveIsRequired();

    static const GlobalSave& CurrentSave();
    static bool IsSaveLoaded();
    static bool IsSaveRequired();
    static int SaveObjectsCount();

private:
    static engine::Routine AutoSave();
};

}  // namespace game
