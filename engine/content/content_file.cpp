// Parsing a content document and the checks that look at the whole document rather than one field.
//
// JSON lets an object name a key twice and nlohmann keeps only the last; an author who pastes a block
// and forgets to rename a key would lose a value without a word. The document builder below follows the
// path of every key as the text is read and reports the repeats, so they are listed like any other error.
//
// The same builder watches the nesting: the parser itself takes any depth, but the checks that walk a
// document recurse, and a file of a million '[' would run them out of stack. No content file comes near
// MAX_NESTING, so a deeper one is refused as a whole, like text that is not JSON.

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/content_file_state.h"
#include "engine/content/content_reader.h"
#include "engine/core/file_read.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int MAX_NESTING = 100;

// Builds the document as nlohmann's own builder does, following it through the document so that a repeated
// key can be named by its path and a document nested too deep is noticed. A builder of our own rather than
// the parser's callback: the callback form copies every value once more and calls through a std::function
// for each, half again the time of the parse, which is most of the game's start.
class CheckingBuilder {
public:
    CheckingBuilder(ContentFileState& file, json& document) : file_(file), dom_(document) {}

    /// Whether some array or object lies deeper than MAX_NESTING.
    bool TooDeep() const { return tooDeep_; }

    bool null() { return Value(dom_.null()); }
    bool boolean(bool value) { return Value(dom_.boolean(value)); }
    bool number_integer(json::number_integer_t value) { return Value(dom_.number_integer(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(dom_.number_unsigned(value)); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Value(dom_.number_float(value, text));
    }
    bool string(json::string_t& value) { return Value(dom_.string(value)); }
    bool binary(json::binary_t& value) { return Value(dom_.binary(value)); }
    bool start_object(std::size_t length) { return Open(false) && dom_.start_object(length); }
    bool start_array(std::size_t length) { return Open(true) && dom_.start_array(length); }
    bool end_object() { return Close() && dom_.end_object(); }
    bool end_array() { return Close() && dom_.end_array(); }
    bool key(json::string_t& key) {
        Frame& top = frames_.back();
        const bool repeated = std::find(top.keys.begin(), top.keys.end(), key) != top.keys.end();
        top.keys.push_back(key);
        if (repeated) file_.AddError(CurrentPath(), "field appears twice");
        return dom_.key(key);
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& failure) {
        return dom_.parse_error(position, token, failure);
    }

private:
    struct Frame {
        bool isArray;
        std::size_t index;
        /// The keys so far, the last one the current: objects have a few, so a list is quicker than a set.
        std::vector<std::string> keys;
    };

    bool Open(bool isArray) {
        tooDeep_ = tooDeep_ || frames_.size() >= MAX_NESTING;
        frames_.push_back({isArray, 0, {}});
        return true;
    }

    bool Close() {
        frames_.pop_back();
        return Value(true);
    }

    bool Value(bool built) {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
        return built;
    }

    std::string CurrentPath() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                if (!path.empty()) path += ".";
                path += frame.keys.back();
            }
        }
        return path;
    }

    ContentFileState& file_;
    nlohmann::detail::json_sax_dom_parser<json> dom_;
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
    CheckingBuilder builder(state, state.document);
    try {
        json::sax_parse(text, &builder);
    } catch (const json::exception& failure) {
        state.document = json();
        state.AddError({}, "is not valid JSON: " + WithoutExceptionTag(failure.what()));
        return;
    }
    if (builder.TooDeep()) {
        state.document = json();
        state.errors.clear();  // the repeated keys of a document that is refused do not matter
        state.AddError({}, "nests arrays and objects more than " + std::to_string(MAX_NESTING) + " deep");
        return;
    }
    state.parsed = true;
}

// Whether `value` is in `read`, sorted already.
bool Noted(const std::vector<const json*>& read, const json* value) {
    return std::binary_search(read.begin(), read.end(), value, std::less<>());
}

// `path` is the value's, and is given back as it came: one buffer for the whole walk, as the paths are only
// wanted for the rare unknown field.
void ReportUnknownIn(ContentFileState& state, const json& value, std::string& path) {
    const std::size_t length = path.size();
    if (value.is_object()) {
        const bool checked = Noted(state.objectsRead, &value);
        for (const auto& [key, member] : value.items()) {
            if (length > 0) path += '.';
            path += key;
            if (checked && !Noted(state.membersRead, &member)) {
                state.AddError(path, "unknown field");
            } else {
                ReportUnknownIn(state, member, path);
            }
            path.resize(length);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            path += '[';
            path += std::to_string(i);
            path += ']';
            ReportUnknownIn(state, value[i], path);
            path.resize(length);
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
    if (!state_->parsed) return;
    for (std::vector<const json*>* read : {&state_->objectsRead, &state_->membersRead}) {
        std::sort(read->begin(), read->end(), std::less<>());
        read->erase(std::unique(read->begin(), read->end()), read->end());
    }
    std::string path;
    ReportUnknownIn(*state_, state_->document, path);
}

const std::vector<std::string>& ContentFile::Errors() const {
    return state_->errors;
}

}  // namespace engine
