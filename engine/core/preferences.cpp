#include "engine/core/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {

using nlohmann::json;

/// Writes `text` to `path` so that a reader sees either the old file or the whole new one.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<Preferences::Value> ParseEntry(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const json& type = entry["type"];
    const json& value = entry["value"];
    if (type == "int" && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return Preferences::Value(static_cast<std::int32_t>(number));
    }
    if (type == "float" && value.is_number()) return Preferences::Value(value.get<float>());
    if (type == "string" && value.is_string()) return Preferences::Value(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    file_ = folder / FILE_NAME;
    entries_.clear();
    dirty_ = false;
    writeFailureReported_ = false;
    Load();
}

void Preferences::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // first run
    std::stringstream buffer;
    buffer << in.rdbuf();
    const json document = json::parse(buffer.str(), nullptr, false);
    const std::string aside = file_.string() + ".corrupt";
    if (document.is_discarded() || !document.is_object() || !document.contains("entries") ||
        !document["entries"].is_object()) {
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        GetLog().Warning("Preferences file " + file_.string() + " is corrupt; kept as " + aside +
                         ", starting from defaults");
        return;
    }
    bool damaged = false;
    for (const auto& [key, entry] : document["entries"].items()) {
        if (auto value = ParseEntry(entry)) {
            entries_[key] = std::move(*value);
        } else {
            damaged = true;
            GetLog().Warning("Preferences file " + file_.string() + ": entries." + key +
                             ": not an int, float or string entry; it is dropped");
        }
    }
    if (damaged) {
        // Keep the original beside the store before the next write replaces it.
        std::error_code ec;
        std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::overwrite_existing, ec);
    }
}

void Preferences::SetInt(const std::string& key, std::int32_t value) {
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
    if (entries_.erase(key) > 0) Changed();
}

void Preferences::DeleteAll() {
    entries_.clear();
    Changed();
}

void Preferences::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    if (file_.empty()) return;
    json entries = json::object();
    for (const auto& [key, value] : entries_) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entries[key] = {{"type", "int"}, {"value", *number}};
        } else if (const auto* real = std::get_if<float>(&value)) {
            entries[key] = {{"type", "float"}, {"value", *real}};
        } else {
            entries[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    const json document = {{"format", "cardboard-rover preferences"}, {"version", 1}, {"entries", entries}};
    std::string error;
    if (WriteAtomically(file_, document.dump(2) + "\n", error)) {
        writeFailureReported_ = false;
    } else if (!writeFailureReported_) {
        writeFailureReported_ = true;
        GetLog().Error("Cannot write preferences to " + file_.parent_path().string() + ": " + error +
                       "; changes are kept in memory only");
    }
}

}  // namespace engine
