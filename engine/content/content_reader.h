#pragma once
/// Reading content files (JSON) with every field checked as it is read.
///
/// A ContentFile holds one parsed document and the list of problems found in it. ContentNode is a
/// cursor on one value of that document that knows its JSON path ("parts[2].part"). Reading a field
/// checks its type and range; a problem adds one line "<file>: <path>: <problem>" to the file's errors
/// and the read returns a fallback, so a loader reads on and every problem of a file is listed, not
/// only the first. A value that has the wrong type is reported once however often it is read.
///
///     engine::ContentFile file = engine::ContentFile::Load(contentDir / "init.json");
///     engine::ContentNode root = file.Root();
///     int rate = root.IntOr("frameRate", 60, {.min = 1, .max = 240});
///     for (const engine::ContentNode& module : root.Array("modules", 1)) { ... module.String("type") ... }
///     file.ReportUnknownFields();  // members of read objects that nobody asked for are typos
///     if (file.HasErrors()) { for (const auto& line : file.Errors()) ... }
///
/// Nodes point into their file: a file must outlive its nodes (moving the file is fine).
/// Loading happens at start-up, never per frame; these calls allocate freely.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ContentFileState;
struct FileRead;

/// Inclusive bounds of a whole number; the defaults are those of a 32-bit int.
struct IntRange {
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};

/// Inclusive bounds of a number; the defaults are those of a float, so every finite float passes.
struct FloatRange {
    double min = -static_cast<double>(std::numeric_limits<float>::max());
    double max = static_cast<double>(std::numeric_limits<float>::max());
};

/// Whether a text field may be empty.
enum class TextRule { NonEmpty, MayBeEmpty };

/// One spelling of an enumeration value, as content writes it.
template <typename E>
struct ContentName {
    std::string_view name;
    E value;
};

/// The spellings of an enumeration's values, in order.
template <typename E>
std::vector<std::string_view> Spellings(std::span<const ContentName<E>> names) {
    std::vector<std::string_view> spellings;
    spellings.reserve(names.size());
    for (const ContentName<E>& entry : names) spellings.push_back(entry.name);
    return spellings;
}

/// The names as a message lists them: "a", "b", "c".
std::string QuotedNames(std::span<const std::string_view> names);

/// A cursor on one value of a content document. A node that has no value (a missing field, or the field
/// of a value of the wrong type) answers every read with the fallback and adds no further error.
class ContentNode {
public:
    ContentNode() = default;

    /// Whether the node holds a value (false for a missing field).
    bool Exists() const { return value_ != nullptr; }
    /// The JSON path from the document's root, e.g. "cardboards[0].points[3].position"; empty for the root.
    const std::string& Path() const { return path_; }
    /// Adds "<file>: <path>: <message>" to the file's errors (just "<file>: <message>" at the root).
    void Error(std::string_view message) const;

    // Objects. Looking a field up marks it as known to ContentFile::ReportUnknownFields.
    /// Whether this object has the member (false when the node is not an object, which is reported).
    bool Has(std::string_view key) const;
    /// A member that must be there; reports "required field is missing" when it is not.
    ContentNode Field(std::string_view key) const;
    /// A member that may be left out; a node without value when it is.
    ContentNode OptionalField(std::string_view key) const;

    // Arrays.
    /// The entries of this array (paths "...[i]"); at least `minCount` of them, else an error.
    std::vector<ContentNode> Elements(std::size_t minCount = 0) const;

    // Values of this node.
    int AsInt(IntRange range = {}) const;
    float AsFloat(FloatRange range = {}) const;
    bool AsBool() const;
    std::string AsString(TextRule rule = TextRule::NonEmpty) const;
    /// Two numbers [x, y].
    Vec2 AsVec2() const;
    /// Three numbers [x, y, z].
    Vec3 AsVec3() const;
    /// Three or four numbers [r, g, b] or [r, g, b, a], each from 0 to 1; alpha defaults to 1.
    Color AsColor() const;
    /// The index in `names` of this string value, or -1 (reported) when it is none of them.
    int AsChoice(std::span<const std::string_view> names) const;
    /// The enumeration value spelled by this string, or `fallback` (reported) when it spells none.
    template <typename E>
    E AsEnum(std::type_identity_t<std::span<const ContentName<E>>> names, E fallback) const;

    // Required members, read in one call: Field(key).AsX(...).
    int Int(std::string_view key, IntRange range = {}) const { return Field(key).AsInt(range); }
    float Float(std::string_view key, FloatRange range = {}) const { return Field(key).AsFloat(range); }
    bool Bool(std::string_view key) const { return Field(key).AsBool(); }
    std::string String(std::string_view key, TextRule rule = TextRule::NonEmpty) const {
        return Field(key).AsString(rule);
    }
    Vec2 GetVec2(std::string_view key) const { return Field(key).AsVec2(); }
    Vec3 GetVec3(std::string_view key) const { return Field(key).AsVec3(); }
    Color GetColor(std::string_view key) const { return Field(key).AsColor(); }
    std::vector<ContentNode> Array(std::string_view key, std::size_t minCount = 0) const {
        return Field(key).Elements(minCount);
    }
    template <typename E>
    E Enum(std::string_view key, std::type_identity_t<std::span<const ContentName<E>>> names,
           E fallback) const {
        return Field(key).AsEnum<E>(names, fallback);
    }

    // Members that may be left out: the fallback when absent, checked like the above when present.
    int IntOr(std::string_view key, int fallback, IntRange range = {}) const;
    float FloatOr(std::string_view key, float fallback, FloatRange range = {}) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string_view fallback,
                         TextRule rule = TextRule::MayBeEmpty) const;
    Vec2 Vec2Or(std::string_view key, Vec2 fallback) const;
    Vec3 Vec3Or(std::string_view key, Vec3 fallback) const;
    Color ColorOr(std::string_view key, Color fallback) const;
    /// The entries of an array that may be left out (none when absent).
    std::vector<ContentNode> ArrayOrEmpty(std::string_view key) const;
    template <typename E>
    E EnumOr(std::string_view key, std::type_identity_t<std::span<const ContentName<E>>> names,
             E fallback) const {
        ContentNode field = OptionalField(key);
        return field.Exists() ? field.AsEnum<E>(names, fallback) : fallback;
    }

private:
    friend class ContentFile;
    ContentNode(ContentFileState* file, const nlohmann::json* value, std::string path)
        : file_(file), value_(value), path_(std::move(path)) {}

    /// Reports "expected <what>, found <kind>" once per value and returns false when `ok` is false.
    bool Expect(bool ok, std::string_view what) const;
    /// The object's member, marked as read; nullptr when absent or when this is not an object.
    const nlohmann::json* Member(std::string_view key) const;
    std::string ChildPath(std::string_view key) const;
    /// Reads an array of exactly `count` numbers (or `count` - 1 when `minCount` allows) into `out`.
    bool ReadNumbers(float* out, std::size_t minCount, std::size_t count, std::string_view what,
                     FloatRange range) const;

    ContentFileState* file_ = nullptr;
    const nlohmann::json* value_ = nullptr;
    std::string path_;
};

/// One content document and the problems found in it.
class ContentFile {
public:
    /// The largest content file read: the shipped ones are a few kilobytes, a long recorded solution less
    /// than a megabyte.
    static constexpr std::size_t MAX_SIZE = 16 * 1024 * 1024;

    /// Reads and parses the file. It is named in errors by the path as given (generic separators).
    /// A file that cannot be read (missing, not a regular file, larger than MAX_SIZE), is not JSON or nests
    /// arrays and objects more than 100 deep gives one error and a root without value.
    static ContentFile Load(const std::filesystem::path& path);
    /// The same from the file at `path` as it was read already.
    static ContentFile FromRead(const std::filesystem::path& path, const FileRead& read);
    /// Parses text that stands for a file called `name` (tests, embedded defaults).
    static ContentFile Parse(std::string name, std::string_view text);

    ContentFile(ContentFile&&) noexcept;
    ContentFile& operator=(ContentFile&&) noexcept;
    ~ContentFile();

    /// The file's name as it appears in errors.
    const std::string& Name() const;
    /// Whether the document was read and is well-formed JSON (a duplicated key still parses).
    bool Parsed() const;
    /// The document's root value.
    ContentNode Root() const;

    /// Adds "unknown field" for every member of an object that was read from (a field looked up in it)
    /// whose own key nobody looked up. Call once, after the loader has read everything it knows.
    void ReportUnknownFields();

    /// Every problem found so far, one "<file>: <path>: <problem>" line each, in the order found.
    const std::vector<std::string>& Errors() const;
    bool HasErrors() const { return !Errors().empty(); }

private:
    explicit ContentFile(std::unique_ptr<ContentFileState> state);
    std::unique_ptr<ContentFileState> state_;
};

template <typename E>
E ContentNode::AsEnum(std::type_identity_t<std::span<const ContentName<E>>> names, E fallback) const {
    const int index = AsChoice(Spellings<E>(names));
    return index < 0 ? fallback : names[static_cast<std::size_t>(index)].value;
}

}  // namespace engine
