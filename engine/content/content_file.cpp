// Parsing a content document and the checks that look at the whole document rather than one field.
//
// JSON lets an object name a key twice and nlohmann keeps only the last; an author who pastes a block
// and forgets to rename a key would lose a value without a word. The parser callback below follows the
// path of every key as the text is read and reports the repeats, so they are listed like any other error.
//
// The same callback watches the nesting: the parser itself takes any depth, but the checks that walk a
// document recurse, and a file of a million '[' would run them out of stack. No content file comes near
// MAX_NESTING, so a deeper one is refused as a whole, like text that is not JSON.

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "engine/content/content_file_state.h"
#include "engine/content/content_reader.h"
#include "engine/core/file_read.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int MAX_NESTING = 100;

// Follows the parser through the document, so that a repeated key can be named by its path and a document
// nested too deep is noticed.
class DuplicateKeyFinder {
public:
    explicit DuplicateKeyFinder(ContentFileState& file) : file_(file) {}

    /// Whether some array or object lies deeper than MAX_NESTING.
    bool TooDeep() const { return tooDeep_; }

    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                tooDeep_ = tooDeep_ || depth >= MAX_NESTING;
                frames_.push_back({event == json::parse_event_t::array_start, 0, {}, {}});
                break;
            case json::parse_event_t::key: {
                Frame& top = frames_.back();
                top.key = parsed.get<std::string>();
                if (!top.keys.insert(top.key).second) file_.AddError(CurrentPath(), "field appears twice");
                break;
            }
            case json::parse_event_t::value:
                EndOfElement();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                frames_.pop_back();
                EndOfElement();
                break;
        }
        return true;
    }

private:
    struct Frame {
        bool isArray;
        std::size_t index;
        std::string key;
        std::set<std::string> keys;
    };

    void EndOfElement() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    std::string CurrentPath() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                if (!path.empty()) path += ".";
                path += frame.key;
            }
        }
        return path;
    }

    ContentFileState& file_;
    std::vector<Frame> frames_;
    bool tooDeep_ = false;
};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the reader needs no code.
std::string WithoutExceptionTag(std::string message) {
    if (!message.empty() && message.front() == '[') {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

void ParseInto(ContentFileState& state, std::string_view text) {
    DuplicateKeyFinder finder(state);
    try {
        state.document = json::parse(text, std::ref(finder));
    } catch (const json::exception& failure) {
        state.AddError({}, "is not valid JSON: " + WithoutExceptionTag(failure.what()));
        return;
    }
    if (finder.TooDeep()) {
        state.document = json();
        state.errors.clear();  // the repeated keys of a document that is refused do not matter
        state.AddError({}, "nests arrays and objects more than " + std::to_string(MAX_NESTING) + " deep");
        return;
    }
    state.parsed = true;
}

void ReportUnknownIn(ContentFileState& state, const json& value, const std::string& path) {
    if (value.is_object()) {
        const bool checked = state.objectsRead.contains(&value);
        for (const auto& [key, member] : value.items()) {
            const std::string memberPath = path.empty() ? key : path + "." + key;
            if (checked && !state.membersRead.contains(&member)) {
                state.AddError(memberPath, "unknown field");
                continue;
            }
            ReportUnknownIn(state, member, memberPath);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            ReportUnknownIn(state, value[i], path + "[" + std::to_string(i) + "]");
        }
    }
}

}  // namespace

ContentFile::ContentFile(std::unique_ptr<ContentFileState> state) : state_(std::move(state)) {}
ContentFile::ContentFile(ContentFile&&) noexcept = default;
ContentFile& ContentFile::operator=(ContentFile&&) noexcept = default;
ContentFile::~ContentFile() = default;

ContentFile ContentFile::Load(const std::filesystem::path& path) {
    return FromRead(path, ReadFileLimited(path, MAX_SIZE));
}

ContentFile ContentFile::FromRead(const std::filesystem::path& path, const FileRead& read) {
    auto state = std::make_unique<ContentFileState>();
    state->name = path.generic_string();
    if (read.status == FileRead::Status::Missing) {
        state->AddError({}, "cannot be opened");
        return ContentFile(std::move(state));
    }
    if (read.status == FileRead::Status::Unreadable) {
        state->AddError({}, "cannot be read: " + read.problem);
        return ContentFile(std::move(state));
    }
    ParseInto(*state, read.bytes);
    return ContentFile(std::move(state));
}

ContentFile ContentFile::Parse(std::string name, std::string_view text) {
    auto state = std::make_unique<ContentFileState>();
    state->name = std::move(name);
    ParseInto(*state, text);
    return ContentFile(std::move(state));
}

const std::string& ContentFile::Name() const {
    return state_->name;
}

bool ContentFile::Parsed() const {
    return state_->parsed;
}

ContentNode ContentFile::Root() const {
    return ContentNode(state_.get(), state_->parsed ? &state_->document : nullptr, {});
}

void ContentFile::ReportUnknownFields() {
    if (state_->parsed) ReportUnknownIn(*state_, state_->document, {});
}

const std::vector<std::string>& ContentFile::Errors() const {
    return state_->errors;
}

}  // namespace engine
