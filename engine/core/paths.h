#pragma once
/// Where player data and content live. The application fills these in from the command line
/// (--data-dir, --content) or the platform defaults before the first scene loads.

#include <filesystem>

namespace engine {

struct Paths {
    /// The persistent data folder: preferences, the store's file. Created on first write.
    std::filesystem::path dataFolder;
    /// The read-only content folder: levels, catalogues, settings.
    std::filesystem::path contentFolder;
    /// Whether a file written to the data folder reaches the disk (fsync) before it replaces the old one,
    /// so a crash or power cut leaves the old file or the new one. Off for a data folder that goes with
    /// its run (a headless game's), where the sync keeps nothing and costs more than the game's start.
    bool syncWrites = true;

    /// $XDG_DATA_HOME/cardboard-rover when that is an absolute path, else ~/.local/share/cardboard-rover
    /// with the home folder from $HOME (absolute) or the user database; empty when there is none.
    static std::filesystem::path DefaultDataFolder();
    /// share/cardboard-rover/content beside the folder of the running program (PREFIX/bin/../share/...), so
    /// an installed tree works wherever it is put; the build folder mirrors that layout. Empty when the
    /// program's own location cannot be read.
    static std::filesystem::path DefaultContentFolder();
};

/// The current context's paths.
Paths& GetPaths();

}  // namespace engine
