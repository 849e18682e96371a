/*
 * Does the file, path, XML and logging work that does not depend on the record type, for the
 * templates in the header. Reads come back as optional bytes, and a decoding failure travels as
 * SerializationError to the header's Decode, which calls ReportCorrupt and falls back to a default
 * record; failed writes throw to the caller. Saved files go through the engine's data files, while
 * packed assets and plain text are read directly. The remaining Serializer methods build a path
 * and pass it to the one overload that does the work.
 */
#include "game/core/save/serializer.h"

#include <array>
#include <filesystem>
#include <sstream>

#include "engine/core/context.h"
#include "game/core/save/serializer_cipher.h"

namespace game {

namespace {

// Nothing stored depends on it (no file is enciphered); it only has to stay the same from build to build.
constexpr std::array<std::uint8_t, 13> SALT = {0x43, 0x61, 0x72, 0x64, 0x62, 0x6f, 0x61,
                                               0x72, 0x64, 0x52, 0x6f, 0x76, 0x65};

// Empty means not chosen yet; PersistentDataPath fills it on first use.
const engine::ContextStatic<std::string> persistentDataPath;

}  // namespace

namespace serializer_detail {

// Only a missing file can be logged here, and only on request. Any other failure returns nullopt
// without a line from this function, and ReadFile turns that into a default record.
std::optional<std::string> ReadSaved(const std::string& path, bool logIfMissing, engine::LogLevel level) {
    engine::FileRead read = engine::GetDataFiles().Load(path, MAX_SAVED_FILE_SIZE);
    if (read.status == engine::FileRead::Status::Read) return std::move(read.bytes);
    if (read.status == engine::FileRead::Status::Missing && logIfMissing) {
        engine::GetLog().Write(level, "File at path : \"" + path + "\" does not exist.");
    }
    return std::nullopt;
}

// An unreadable asset is logged even when logIfMissing is false, since that flag covers only
// absence. The type changes nothing but the wording of the message.
std::optional<std::string> ReadResource(const std::string& path, std::string_view name, SerializeType type,
                                        bool logIfMissing) {
    engine::FileRead read = engine::ReadFileLimited(path, MAX_RESOURCE_SIZE);
    if (read.status == engine::FileRead::Status::Read) return std::move(read.bytes);
    if (read.status == engine::FileRead::Status::Unreadable) {
        engine::GetLog().Error("Cannot read \"" + path + "\": " + read.problem);
    } else if (logIfMissing) {
        const char* tail =
            type == SerializeType::Xml
                ? "\" does not exist at Resources folder. Maybe file located at subsidiary folder or "
                  "there is extention in the end of file name."
                : "\" does not exist at Resources folder. Maybe file located at subsidiary folder.";
        engine::GetLog().Error("File : \"" + std::string(name) + tail);
    }
    return std::nullopt;
}

void ReportCorrupt(const std::string& path, const std::string& problem, bool saved) {
    std::string line = "Cannot read \"" + path + "\": " + problem;
    // KeepCorrupt has to run before the line is logged, because the text it returns is part of
    // that line. Packed assets pass false and stay where they are.
    if (saved) line += "; " + engine::GetDataFiles().KeepCorrupt(path);
    engine::GetLog().Error(line);
}

void Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A view over the caller's bytes, not a copy, so they must stay alive until the write returns.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::GetDataFiles().Write(path, text)) throw SerializationError(engine::GetDataFiles().LastError());
}

// An enum can hold a number outside its names, such as 2 from a cast. Reads and writes both pass
// through here, so such a value means Binary in both directions.
SerializeType Checked(SerializeType type) {
    if (type == SerializeType::Binary || type == SerializeType::Xml) return type;
    engine::GetLog().Error("Serialization type is not found.");
    return SerializeType::Binary;
}

// The declaration is appended first because it must precede the root element. The returned node is
// only a handle into the document, which therefore has to outlive it.
pugi::xml_node StartXml(pugi::xml_document& document, std::string_view rootName) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // A string_view need not end in a null character, which pugixml's name argument requires,
    // hence the temporary string.
    pugi::xml_node root = document.append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return root;
}

std::vector<std::uint8_t> XmlBytes(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string bytes = text.str();
    return {bytes.begin(), bytes.end()};
}

// Throws both for text that does not parse and for a well-formed document with another root, so a
// file of a different class is refused before its members are read. The result is a handle into
// the caller's document.
pugi::xml_node ParseXml(pugi::xml_document& document, std::span<const std::uint8_t> bytes,
                        std::string_view rootName) {
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    if (!result) {
        throw SerializationError("offset " + std::to_string(result.offset) + ": " + result.description());
    }
    pugi::xml_node root = document.document_element();
    if (rootName != root.name()) {
        throw SerializationError("the root element is <" + std::string(root.name()) + ">, not <" +
                                 std::string(rootName) + ">");
    }
    return root;
}

std::string ResourcePath(std::string_view name) {
    const std::filesystem::path folder = engine::GetPaths().contentFolder / "Resources";
    // The order is the priority: with both items.bytes and items.xml present, items.bytes wins,
    // whichever format the caller wants. The extension is added here, so names come without one.
    for (const char* extension : {".bytes", ".xml", ".txt"}) {
        const std::filesystem::path candidate = folder / (std::string(name) + extension);
        std::error_code error;
        // With the error_code overload a failed check counts as not found instead of throwing.
        if (std::filesystem::exists(candidate, error)) return candidate.string();
    }
    // Nothing matched, so this path normally names no file, and the caller's own read or existence
    // check then reports it as missing.
    return (folder / (std::string(name) + ".bytes")).string();
}

}  // namespace serializer_detail

const std::string& Serializer::PersistentDataPath() {
    // A reference to the stored string, so the assignment below is kept and later changes to
    // dataFolder have no effect.
    std::string& path = persistentDataPath.Get();
    if (path.empty()) {
        const std::filesystem::path& folder = engine::GetPaths().dataFolder;
        // An unset folder must not become "/" (the file system's root). The game always sets one; only code
        // run without it (a tool, a test) falls back to the player's folder, or a "data" folder here.
        std::filesystem::path chosen = folder.empty() ? engine::Paths::DefaultDataFolder() : folder;
        // The closing "/" is part of the value because callers append the file name directly: a
        // folder "saves" gives "saves/".
        path = (chosen.empty() ? std::filesystem::path("data") : chosen).string() + "/";
    }
    return path;
}

bool Serializer::FileExistsAtPDP(std::string_view fileName) {
    return FileExistsAtPath(PersistentDataPath() + std::string(fileName));  // the folder, "/", the name
}

// True only for a regular file, so a folder of that name gives false, and so does a path that
// cannot be examined.
bool Serializer::FileExistsAtPath(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Serializer::FileExistsAtPath(std::string_view directory, std::string_view fileName) {
    return FileExistsAtPath(Join(directory, fileName));
}

bool Serializer::FileExistsAtResources(std::string_view name) {
    return FileExistsAtPath(serializer_detail::ResourcePath(name));
}

// Reads the path directly, so a bad file is not moved aside. An empty file also gives "", and only
// the log tells the two apart.
std::string Serializer::LoadTextFileAtPath(const std::string& path) {
    engine::FileRead read = engine::ReadFileLimited(path, MAX_RESOURCE_SIZE);
    if (read.status == engine::FileRead::Status::Read) return std::move(read.bytes);
    if (read.status == engine::FileRead::Status::Missing) {
        engine::GetLog().Error("File at path : \"" + path + "\" does not exist.");
    } else {
        engine::GetLog().Error("Cannot read \"" + path + "\": " + read.problem);
    }
    return {};
}

void Serializer::DeleteFileAtPDP(std::string_view fileName) {
    DeleteFileAtPath(PersistentDataPath() + std::string(fileName));
}

void Serializer::DeleteFileAtPath(const std::string& path) {
    std::error_code error;
    // Removing something absent sets no error, so only a real failure is logged.
    std::filesystem::remove(path, error);
    if (error) engine::GetLog().Error("Cannot delete \"" + path + "\": " + error.message());
}

void Serializer::DeleteFileAtPath(std::string_view directory, std::string_view fileName) {
    DeleteFileAtPath(Join(directory, fileName));
}

// Deletes one file per call, the first that ResourcePath finds: if name.bytes and name.xml both
// exist, name.xml remains and is found next time.
void Serializer::DeleteFileResourses(std::string_view name) {
    DeleteFileAtPath(serializer_detail::ResourcePath(name));
}

void Serializer::PrintHelp() {
    engine::GetLog().Info(
        "Serializer: SerializeType.Binary writes the .NET binary format (MS-NRBF) of a record whose layout "
        "names "
        "its class, library and members; SerializeType.Xml writes one element per member under an element "
        "named "
        "after the class. PDP operations use the persistent data folder; reads of a missing or unreadable "
        "file "
        "give a fresh record.");
}

std::string Serializer::Encrypt(std::string_view clearText, std::string_view passPhrase) {
    return serializer_cipher::Encrypt(clearText, passPhrase, SALT);
}

std::string Serializer::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    std::string problem;
    // The problem text is filled only on failure. Decrypt must get the same SALT as Encrypt,
    // because the key is derived from it.
    if (auto clear = serializer_cipher::Decrypt(cipherText, passPhrase, SALT, problem)) return *clear;
    engine::GetLog().Error("Decrypt: " + problem);
    return {};
}

}  // namespace game
