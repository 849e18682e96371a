#pragma once
/// The file access under the serializer: whole-file reads, crash-safe replacement, and keeping an
/// unreadable file aside so that no later write destroys what the player had.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game::serializer_files {

/// The whole file, or nullopt when nothing exists at `path`. Throws SerializationError when the file
/// exists but cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::filesystem::path& path);

/// Replaces the file at `path` with `bytes` so that an interruption at any point leaves either the old
/// file or the new one whole: the bytes go to "<path>.tmp" in the same folder, are flushed to the disk
/// (unless `sync` is false: a folder that goes with its run), and the temporary file is renamed over the
/// old one. Creates the folder when missing. Throws SerializationError naming the file and the system's
/// reason; the old file is then untouched.
void ReplaceAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync = true);

/// Copies an unreadable file to "<path>.corrupt" (replacing an older copy) and returns the words for the
/// log line: where the copy is, or why none could be made.
std::string KeepCorruptCopy(const std::filesystem::path& path);

}  // namespace game::serializer_files
