#pragma once
/// Serializer: writes a whole record to a file and reads it back, in the .NET binary format (MS-NRBF)
/// or as XML, under the persistent data folder or any other folder.
///
/// A record type T declares its layout once (serializer_layout.h) and must be default-constructible:
/// every read that finds no file, or a file it cannot read, gives a fresh T.
///
/// Files go through the data files (engine/core/data_files.h): a write replaces the old file atomically and
/// never through a link, and one the disk refuses is kept and written again until it works; a file found
/// corrupt is moved aside to "<file>.corrupt-N", one that cannot be read at all to "<file>.unreadable-N",
/// before anything can overwrite it; the line names the file and the problem. Writes still throw
/// SerializationError when the disk refuses them (no space, no permission), so the caller knows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/core/save/msnrbf_reader.h"
#include "game/core/save/msnrbf_writer.h"
#include "game/core/save/serializer_fields.h"

namespace game {

enum class SerializeType : std::int32_t { Binary = 0, Xml = 1 };

/// A saved record holds a few hundred bytes; a packed data asset a few megabytes at most.
constexpr std::size_t MAX_SAVED_FILE_SIZE = 1024 * 1024;
constexpr std::size_t MAX_RESOURCE_SIZE = 16 * 1024 * 1024;

namespace serializer_detail {
/// The saved file's bytes, or nullopt: missing (logged at `level` when asked), or unreadable (logged and
/// kept aside by the data files).
std::optional<std::string> ReadSaved(const std::string& path, bool logIfMissing, engine::LogLevel level);
/// A packed asset's bytes, or nullopt: missing (logged when asked), or unreadable (an error line).
std::optional<std::string> ReadResource(const std::string& path, std::string_view name, SerializeType type,
                                        bool logIfMissing);
/// One error line for a file that does not decode; a saved one is kept aside first.
void ReportCorrupt(const std::string& path, const std::string& problem, bool saved);
inline std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
void Write(const std::string& path, std::span<const std::uint8_t> bytes);
/// Logs "Serialization type is not found." for values other than Binary and Xml, which then mean Binary.
SerializeType Checked(SerializeType type);
pugi::xml_node StartXml(pugi::xml_document& document, std::string_view rootName);
std::vector<std::uint8_t> XmlBytes(const pugi::xml_document& document);
pugi::xml_node ParseXml(pugi::xml_document& document, std::span<const std::uint8_t> bytes,
                        std::string_view rootName);
std::string ResourcePath(std::string_view name);
}  // namespace serializer_detail

class Serializer {
public:
    /// The persistent data folder followed by "/", fixed at the first use in this context.
    static const std::string& PersistentDataPath();

    /// The record in the binary format: the bytes .NET's BinaryFormatter writes for the same values.
    template <LaidOutRecord T>
    static std::vector<std::uint8_t> ToBinary(const T& object) {
        nrbf::Document document;
        document.rootId = T::Layout().Encode(object, document).id;
        return nrbf::Write(document);
    }
    /// Throws SerializationError naming the offset or member that does not fit T.
    template <LaidOutRecord T>
    static T FromBinary(std::span<const std::uint8_t> bytes) {
        const nrbf::Document document = nrbf::Read(bytes);
        return T::Layout().Decode(nrbf::ObjectRef{document.rootId}, DecodeScope(document));
    }
    /// The record as an XML document in UTF-8, root element named after the class.
    template <LaidOutRecord T>
    static std::vector<std::uint8_t> ToXml(const T& object) {
        pugi::xml_document document;
        T::Layout().WriteXml(object, serializer_detail::StartXml(document, T::Layout().XmlName()));
        return serializer_detail::XmlBytes(document);
    }
    template <LaidOutRecord T>
    static T FromXml(std::span<const std::uint8_t> bytes) {
        pugi::xml_document document;
        return T::Layout().ReadXml(serializer_detail::ParseXml(document, bytes, T::Layout().XmlName()));
    }

    /// Writes to PersistentDataPath() + fileName. `secureKey` is accepted and not used.
    template <LaidOutRecord T>
    static void SerializeToPDP(const T& object, std::string_view fileName, SerializeType type,
                               std::string_view /*secureKey*/) {
        Dispatch(object, PersistentDataPath() + std::string(fileName), type);
    }
    /// Reads PersistentDataPath() + fileName, or a fresh T. `secureKey` is accepted and not used.
    template <LaidOutRecord T>
    static T DeserializeFromPDP(std::string_view fileName, SerializeType type, std::string_view /*secureKey*/,
                                bool logIfFileNotExists) {
        return Dispatch<T>(PersistentDataPath() + std::string(fileName), type, logIfFileNotExists);
    }
    /// The same on directory + "/" + fileName.
    template <LaidOutRecord T>
    static void SerializeToPath(const T& object, std::string_view directory, std::string_view fileName,
                                SerializeType type) {
        Dispatch(object, Join(directory, fileName), type);
    }
    /// Logs a missing file.
    template <LaidOutRecord T>
    static T DesirializeFromPath(std::string_view directory, std::string_view fileName, SerializeType type) {
        return Dispatch<T>(Join(directory, fileName), type, true);
    }

    template <LaidOutRecord T>
    static void BinarySerializeToPath(const T& object, const std::string& path) {
        serializer_detail::Write(path, ToBinary(object));
    }
    template <LaidOutRecord T>
    static void XmlSerializeToPath(const T& object, const std::string& path) {
        serializer_detail::Write(path, ToXml(object));
    }
    /// A missing file gives a fresh T, with a warning when asked; an unreadable one an error line.
    template <LaidOutRecord T>
    static T BinaryDeserializeFromPath(const std::string& path, bool logIfFileNotExists) {
        return ReadFile<T>(path, logIfFileNotExists, engine::LogLevel::Warning, &FromBinary<T>);
    }
    /// A missing file gives a fresh T, with an error line when asked; so does an unreadable one.
    template <LaidOutRecord T>
    static T XmlDeserializeFromPath(const std::string& path, bool logIfFileNotExists) {
        return ReadFile<T>(path, logIfFileNotExists, engine::LogLevel::Error, &FromXml<T>);
    }

    /// Raw data assets packed with the game: content folder + "/Resources/" + name + ".bytes" (or
    /// ".xml", ".txt"). The dispatching form always logs a missing asset.
    template <LaidOutRecord T>
    static T DeserializeFromResourses(std::string_view fileName, SerializeType type) {
        return serializer_detail::Checked(type) == SerializeType::Xml
                   ? XmlDeserializeFromResourses<T>(fileName, true)
                   : BinaryDeserializeFromResourses<T>(fileName, true);
    }
    template <LaidOutRecord T>
    static T BinaryDeserializeFromResourses(std::string_view fileName, bool logIfFileNotExists) {
        return ReadResource<T>(fileName, SerializeType::Binary, logIfFileNotExists, &FromBinary<T>);
    }
    template <LaidOutRecord T>
    static T XmlDeserializeFromResourses(std::string_view fileName, bool logIfFileNotExists) {
        return ReadResource<T>(fileName, SerializeType::Xml, logIfFileNotExists, &FromXml<T>);
    }

    /// Whether persistent data folder + "/" + fileName exists.
    static bool FileExistsAtPDP(std::string_view fileName);
    static bool FileExistsAtPath(const std::string& path);
    static bool FileExistsAtPath(std::string_view directory, std::string_view fileName);
    static bool FileExistsAtResources(std::string_view name);
    /// The whole file as text; an error line and "" when it cannot be read.
    static std::string LoadTextFileAtPath(const std::string& path);
    /// Deleting a file that is not there does nothing.
    static void DeleteFileAtPDP(std::string_view fileName);
    static void DeleteFileAtPath(const std::string& path);
    static void DeleteFileAtPath(std::string_view directory, std::string_view fileName);
    static void DeleteFileResourses(std::string_view name);
    /// Logs a short note on the two encodings.
    static void PrintHelp();

    /// Base64 of the text enciphered with a key derived from the pass phrase (serializer_cipher.h).
    static std::string Encrypt(std::string_view clearText, std::string_view passPhrase);
    /// The clear text; an error line and "" when the text is not one that Encrypt made with this phrase.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

private:
    static std::string Join(std::string_view directory, std::string_view fileName) {
        return std::string(directory) + "/" + std::string(fileName);
    }

    template <LaidOutRecord T>
    static void Dispatch(const T& object, const std::string& path, SerializeType type) {
        if (serializer_detail::Checked(type) == SerializeType::Xml) return XmlSerializeToPath(object, path);
        BinarySerializeToPath(object, path);
    }

    template <LaidOutRecord T>
    static T Dispatch(const std::string& path, SerializeType type, bool logIfFileNotExists) {
        if (serializer_detail::Checked(type) == SerializeType::Xml)
            return XmlDeserializeFromPath<T>(path, logIfFileNotExists);
        return BinaryDeserializeFromPath<T>(path, logIfFileNotExists);
    }

    template <LaidOutRecord T>
    static T ReadFile(const std::string& path, bool logIfMissing, engine::LogLevel missingLevel,
                      T (*decode)(std::span<const std::uint8_t>)) {
        const std::optional<std::string> bytes = serializer_detail::ReadSaved(path, logIfMissing, missingLevel);
        return bytes ? Decode(*bytes, path, true, decode) : T{};
    }

    template <LaidOutRecord T>
    static T ReadResource(std::string_view name, SerializeType type, bool logIfMissing,
                          T (*decode)(std::span<const std::uint8_t>)) {
        const std::string path = serializer_detail::ResourcePath(name);
        const std::optional<std::string> bytes = serializer_detail::ReadResource(path, name, type, logIfMissing);
        return bytes ? Decode(*bytes, path, false, decode) : T{};  // content is never rewritten
    }

    template <LaidOutRecord T>
    static T Decode(const std::string& bytes, const std::string& path, bool saved,
                    T (*decode)(std::span<const std::uint8_t>)) {
        try {
            return decode(serializer_detail::Bytes(bytes));
        } catch (const SerializationError& error) {
            serializer_detail::ReportCorrupt(path, error.what(), saved);
        }
        return T{};
    }
};

}  // namespace game
