/*
 * Keeps typed values in a sorted map and mirrors them to a JSON file. Open binds the file and
 * loads it through ParseFile, which checks each entry by itself, so one bad entry costs only
 * itself. Setters and deletions change the map alone and raise dirty_. Flush turns the whole map
 * into text and hands it to the data files, so however many changes fall between two flushes, they
 * cost one write. AppendFile and ParseFile must agree on the layout, since one reads what the
 * other wrote.
 */
#include "engine/core/preferences.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/context.h"

namespace engine {

namespace {

using nlohmann::json;

/// `text` as a JSON string, quoted and escaped; UTF-8 passes through.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::optional<Preferences::Value> ParseEntry(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const json& type = entry["type"];
    const json& value = entry["value"];
    // The parser holds non-negative integers as unsigned and negative ones as signed, hence two
    // range checks. Without the first, 18446744073709551615 would read as -1 and pass the second.
    if (type == "int" && value.is_number_integer()) {
        // A number past the int64 range is held unsigned, and would wrap if read as int64.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) return std::nullopt;
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return Preferences::Value(static_cast<std::int32_t>(number));
    }
    // Whole numbers count too, because AppendFile writes 2.0f as plain 2, which the parser takes
    // for an integer.
    if (type == "float" && value.is_number()) {
        // The doubles that round to a finite float: an infinity could not be written back.
        const double number = value.get<double>();
        // The bound lies halfway between the largest float and 2^128. A tie there rounds to
        // infinity, so the comparison is strict.
        if (!(std::fabs(number) < 0x1.ffffffp+127)) return std::nullopt;
        return Preferences::Value(static_cast<float>(number));
    }
    if (type == "string" && value.is_string()) return Preferences::Value(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

// Changes not yet flushed are discarded. The entries are cleared before loading because Load
// returns early when there is nothing usable to read, and the store must then be empty.
void Preferences::Open(const std::filesystem::path& folder) {
    file_ = folder / FILE_NAME;
    entries_.clear();
    dirty_ = false;
    Load();
}

std::optional<Preferences::FileEntries> Preferences::ParseFile(std::string_view text) {
    // With exceptions switched off, a syntax error comes back as a discarded value and takes the
    // same path as a document of the wrong shape.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("entries") ||
        !document["entries"].is_object()) {
        return std::nullopt;
    }
    FileEntries file;
    for (const auto& [key, entry] : document["entries"].items()) {
        if (auto value = ParseEntry(entry)) {
            file.entries[key] = std::move(*value);
        } else {
            file.dropped.push_back(key);
        }
    }
    return file;
}

// Written by hand, as the reader expects it, so that a save allocates nothing once warm.
void Preferences::AppendFile(std::string& out, const EntryMap& entries) {
    out += "{\n  \"entries\": {";
    bool first = true;
    // The map iterates in key order, so equal entries always give the same text.
    for (const auto& [key, value] : entries) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendQuoted(out, key);
        char number[32];
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            std::snprintf(number, sizeof number, "%d", *integer);
            out += ": {\"type\": \"int\", \"value\": ";
            out += number;
        } else if (const auto* real = std::get_if<float>(&value)) {
            // Nine significant digits give the float back exactly; JSON has no infinity or NaN.
            if (std::isfinite(*real)) std::snprintf(number, sizeof number, "%.9g", static_cast<double>(*real));
            else std::snprintf(number, sizeof number, "null");
            out += ": {\"type\": \"float\", \"value\": ";
            out += number;
        } else {
            out += ": {\"type\": \"string\", \"value\": ";
            AppendQuoted(out, std::get<std::string>(value));
        }
        out += '}';
    }
    // With no entries the brace closes on the same line, giving "entries": {}.
    out += first ? "},\n" : "\n  },\n";
    out += "  \"format\": \"cardboard-rover preferences\",\n  \"version\": 1\n}\n";
}

void Preferences::Load() {
    const FileRead read = GetDataFiles().Load(file_, MAX_FILE_SIZE);
    if (read.status != FileRead::Status::Read) return;  // a first run, or a file the data files kept aside
    std::optional<FileEntries> file = ParseFile(read.bytes);
    if (!file) {
        GetLog().Warning("Preferences file " + file_.string() + " is corrupt; " +
                         GetDataFiles().KeepCorrupt(file_) + ", starting from defaults");
        return;
    }
    // dirty_ stays false here, even when entries were dropped, so the file on disk is left as it
    // is until something changes the store.
    entries_ = std::move(file->entries);
    for (const std::string& key : file->dropped) {
        GetLog().Warning("Preferences file " + file_.string() + ": entries." + key +
                         ": not an int, float or string entry; it is dropped");
    }
    // Keep the original beside the store before the next write replaces it.
    if (!file->dropped.empty()) GetDataFiles().KeepCopy(file_, read.bytes);
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
    // Replaces whatever the key held, even a value of another type, and marks the store changed
    // even if the value is the same.
    entries_[key] = value;
    Changed();
}

void Preferences::SetFloat(const std::string& key, float value) {
    entries_[key] = value;
    Changed();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    entries_[key] = value;
    Changed();
}

std::optional<std::int32_t> Preferences::TryGetInt(const std::string& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    // No conversion between types: a key set with SetFloat gives nothing here, even if its value
    // is whole.
    if (const auto* value = std::get_if<std::int32_t>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<float> Preferences::TryGetFloat(const std::string& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    if (const auto* value = std::get_if<float>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<std::string> Preferences::TryGetString(const std::string& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    return std::nullopt;
}

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const {
    return TryGetInt(key).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return TryGetFloat(key).value_or(fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return TryGetString(key).value_or(fallback);
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a key that is absent causes no write.
    if (entries_.erase(key) > 0) Changed();
}

void Preferences::DeleteAll() {
    entries_.clear();
    Changed();
}

void Preferences::Flush() {
    if (!dirty_) return;
    // Cleared before the write and not restored on failure, since retrying is the data files'
    // task. A memory-only store stops at the next line with its entries intact.
    dirty_ = false;
    if (file_.empty()) return;
    text_.clear();
    AppendFile(text_, entries_);
    // A write that fails is kept and tried again by the data files, which also say so.
    GetDataFiles().Write(file_, text_);
}

}  // namespace engine
