#pragma once
/// The persistent key-value preferences store: int, float and text entries.
///
/// Changes are kept in memory and written at the end of the frame in which they were made (the frame
/// loop calls Flush) through the data files (engine/core/data_files.h): atomically, never through a link,
/// and tried again until a failed write works. A file that cannot be read as a preferences file is moved
/// aside (".corrupt-N"), one warning names it, and the store starts empty; so does one that cannot be
/// read at all (".unreadable-N"), or is larger than MAX_FILE_SIZE.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    /// A player's file holds a few kilobytes; anything near this is no preferences file.
    static constexpr std::size_t MAX_FILE_SIZE = 1024 * 1024;

    /// Binds the store to `folder`/preferences.json and loads it. Without a call the store is memory-only.
    void Open(const std::filesystem::path& folder);
    bool IsOpen() const { return !file_.empty(); }
    const std::filesystem::path& File() const { return file_; }

    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// The entry's value, or `fallback` when there is none or it holds another type.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    /// The entry's value only when it exists and holds exactly this type.
    std::optional<std::int32_t> TryGetInt(const std::string& key) const;
    std::optional<float> TryGetFloat(const std::string& key) const;
    std::optional<std::string> TryGetString(const std::string& key) const;

    bool HasKey(const std::string& key) const { return entries_.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes pending changes now. Called by the frame loop at the end of every frame.
    void Flush();
    bool HasPendingChanges() const { return dirty_; }

    using Value = std::variant<std::int32_t, float, std::string>;
    using EntryMap = std::map<std::string, Value>;
    const EntryMap& Entries() const { return entries_; }

    /// What the text of a preferences file holds: the entries that are an int, a float or a text, and the
    /// keys of the others, which are dropped.
    struct FileEntries {
        EntryMap entries;
        std::vector<std::string> dropped;
    };
    /// Reads the text of a preferences file; nullopt when it is no preferences file at all.
    static std::optional<FileEntries> ParseFile(std::string_view text);
    /// Appends the file's text for `entries` to `out`, so that a buffer that keeps its capacity allocates
    /// nothing once it has reached the text's size.
    static void AppendFile(std::string& out, const EntryMap& entries);

private:
    void Load();
    void Changed() { dirty_ = true; }

    std::filesystem::path file_;
    /// The text written, kept so that a save in the middle of play allocates nothing once the text has
    /// reached its size.
    std::string text_;
    EntryMap entries_;
    bool dirty_ = false;
};

}  // namespace engine
