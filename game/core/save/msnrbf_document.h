#pragma once
/// The object graph of one MS-NRBF message (the .NET binary formatter's stream), as our reader produces it
/// and our writer consumes it.
///
/// Only the shapes our records use exist here: classes with typed members, strings, single-dimension
/// arrays of primitives and of objects. Member values are primitives held in place, null, or a reference
/// to another object of the document by id. Library names are kept as text (empty for the system
/// library); the ids that tie records to libraries live only in the byte stream.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace game {

/// Raised for any file that cannot be read as the record asked for: the message names the problem and,
/// where it has one, the byte offset or the member.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace nrbf {

/// RecordTypeEnumeration values of the records we read or write.
enum RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
};

/// PrimitiveTypeEnumeration values of the types we read and write.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

/// BinaryTypeEnumeration: how a member's type is described in its class record.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// The type of one member: for Primitive and PrimitiveArray the primitive; for SystemClass and Class
/// the class name, and for Class its library.
struct MemberType {
    MemberType() = default;
    MemberType(BinaryType binary, PrimitiveType primitiveType = PrimitiveType::Int32, std::string name = {},
               std::string libraryName = {})
        : binaryType(binary),
          primitive(primitiveType),
          className(std::move(name)),
          library(std::move(libraryName)) {}

    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className;
    std::string library;
};

struct Null {};
struct ObjectRef {
    std::int32_t id = 0;
};
using Value = std::variant<Null, bool, std::int32_t, float, ObjectRef>;

/// What every object of one class shares: name, library, member names and types in stream order.
struct ClassMeta {
    std::string name;
    std::string library;  // empty: the system library (mscorlib)
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct ClassObject {
    std::shared_ptr<const ClassMeta> meta;
    std::vector<Value> values;  // one per member, in meta order

    /// The value of the member with this name, or nullptr; `type` receives its declared type.
    const Value* Find(std::string_view member, const MemberType** type = nullptr) const;
};

struct StringObject {
    std::string text;  // UTF-8
};

struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Int32;
    std::vector<Value> items;
};

/// An array of references: object[] (element type Object) or an array of one class.
struct ObjectArray {
    MemberType elementType{BinaryType::Object};
    std::vector<Value> items;  // Null or ObjectRef
};

using Object = std::variant<ClassObject, StringObject, PrimitiveArray, ObjectArray>;

struct Document {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;
    std::int32_t nextFreeId = 1;

    /// Adds an object under the next free positive id and returns that id.
    std::int32_t Add(Object object);
    /// The object with this id, or nullptr.
    const Object* Find(std::int32_t id) const;
};

/// The name of a RecordTypeEnumeration value, for messages ("ClassWithId", ...), or "unknown".
std::string_view RecordTypeName(int recordType);

}  // namespace nrbf
}  // namespace game
