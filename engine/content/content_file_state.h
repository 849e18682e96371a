#pragma once
/// What a ContentFile and its nodes share: the document, its errors and which values have been read.
/// Private to engine/content.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/safe_text.h"

namespace engine {

struct ContentFileState {
    std::string name;
    nlohmann::json document;
    bool parsed = false;
    std::vector<std::string> errors;
    /// Objects in which some field was looked up: their other members are checked for typos. Noted at every
    /// look-up, repeats and all, and sorted when the check runs: a hash set's node for each cost more than
    /// the look-ups themselves.
    std::vector<const nlohmann::json*> objectsRead;
    /// Member values whose key was looked up, noted the same way.
    std::vector<const nlohmann::json*> membersRead;
    /// Values already reported for having the wrong type, so each is reported once.
    std::unordered_set<const nlohmann::json*> typeReported;

    /// The path (keys from the file) and the message (which may quote the file's text) are made safe to
    /// print; the file's name is the caller's.
    void AddError(std::string_view path, std::string_view message) {
        std::string line = name;
        line += ": ";
        if (!path.empty()) {
            line += SafeText(path);
            line += ": ";
        }
        line += SafeText(message);
        errors.push_back(std::move(line));
    }
};

}  // namespace engine
