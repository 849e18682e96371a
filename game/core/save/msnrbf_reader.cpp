/*
 * Turns the bytes of one message into a Document in a single forward pass. Cursor takes
 * bounds-checked values off the byte span, and Parser builds objects from them, calling itself for
 * records written inside others. Libraries and class layouts are remembered by id as they go by,
 * because later records name them only by that id. References between objects stay as ids, and
 * only the root is looked up, once the whole message has been read. Errors are thrown as
 * SerializationError through Cursor::Fail, which ends the pass, so a partly filled document is not
 * returned.
 */
#include "game/core/save/msnrbf_reader.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/core/charconv.h"

namespace game::nrbf {

namespace {

// Inline records (a class written inside a member value) may nest; a hostile file must not be able to
// exhaust the stack with them.
constexpr int MAX_NESTING = 32;

// The longest result, 0x with 16 digits and the terminator, takes 19 of the 24 characters. Offset
// 501 gives "0x1f5".
std::string Hex(std::size_t offset) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%zx", offset);
    return text;
}

// A read position over bytes it does not own, so the span's data must outlive it. The position
// moves only after a bounds check and thus stays within the span, which keeps the subtraction in
// Remaining from wrapping.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    // Takes the offset as an argument because the fault often lies before the current position,
    // for instance at the start of a value already consumed. Being noreturn, it can end a branch
    // of a function that must return a value.
    [[noreturn]] void Fail(std::size_t at, const std::string& problem) const {
        throw SerializationError("offset " + Hex(at) + ": " + problem);
    }

    // Compares with what is left instead of adding `count` to the offset, a sum that could wrap
    // for a huge count.
    void Need(std::size_t count, const char* what) const {
        if (count > Remaining()) {
            Fail(offset_, std::string("the data ends inside ") + what + " (" + std::to_string(count) +
                              " bytes needed, " + std::to_string(Remaining()) + " left)");
        }
    }

    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return bytes_[offset_++];
    }

    std::int32_t Int32(const char* what) {
        Need(4, what);
        std::uint32_t value = 0;
        // Assembles the little-endian bytes from the highest down, independent of the host's byte
        // order: 01 02 00 00 becomes 0x0201, which is 513. The shifts are done unsigned, so a set
        // top bit does not overflow.
        for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset_ + i];
        offset_ += 4;
        return static_cast<std::int32_t>(value);
    }

    /// A length or count that must be non-negative and, at `bytesEach` bytes per item, fit in what remains.
    std::int32_t Count(const char* what, std::size_t bytesEach) {
        // Kept from before the read, so that the message points at the count itself and not at the
        // bytes after it.
        const std::size_t at = offset_;
        const std::int32_t count = Int32(what);
        if (count < 0) Fail(at, std::string(what) + " is negative (" + std::to_string(count) + ")");
        // With 10 items of at least 2 bytes each, 20 bytes must remain. The check comes before the
        // caller reserves memory for the count.
        if (static_cast<std::size_t>(count) * bytesEach > Remaining()) {
            Fail(at, std::string(what) + " " + std::to_string(count) + " is larger than the " +
                         std::to_string(Remaining()) + " bytes that remain could hold");
        }
        return count;
    }

    /// LengthPrefixedString: a 7-bit variable-length byte count (1 to 5 bytes), then UTF-8 bytes.
    std::string String(const char* what) {
        const std::size_t at = offset_;
        std::uint32_t length = 0;
        // Each byte adds 7 bits, lowest group first, and its top bit says that another follows. AC
        // 02 gives 0x2c plus 2 << 7, that is 44 + 256 = 300.
        for (int shift = 0;; shift += 7) {
            // The shifts 0, 7, 14, 21 and 28 belong to the five permitted bytes; a continuation
            // bit on the fifth leads here with 35.
            if (shift > 28) Fail(at, std::string("the length of ") + what + " takes more than 5 bytes");
            const std::uint8_t part = Byte(what);
            length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        // The length is a signed 32-bit number in the format, so bit 31 set means a negative one.
        if (length > 0x7fffffffu) Fail(at, std::string("the length of ") + what + " is negative");
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return text;
    }

    // Reinterprets the bits without converting the number: 0x3f800000 becomes 1.0f, not
    // 1065353216.0f.
    float Single(const char* what) { return engine::BitCast<float>(Int32(what)); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// Bytes per item in the stream, for checking an array's length. A new four-byte type needs no
// change here; one of another width does.
std::size_t PrimitiveSize(PrimitiveType type) {
    return type == PrimitiveType::Boolean ? 1 : 4;
}

// Holds the state of one pass. Run moves the document out at its end, so a Parser serves for a
// single message.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    Document Run() {
        if (in_.Remaining() == 0) in_.Fail(0, "the file is empty");
        ReadHeader();
        for (;;) {
            // Taken before the type byte, so that errors about the record point at its start.
            const std::size_t at = in_.Offset();
            const std::uint8_t type = in_.Byte("a record type");
            if (type == MessageEnd) break;
            if (type == BinaryLibrary) {
                ReadLibrary();
            } else {
                ReadObjectRecord(type, at);
            }
        }
        // The message has to fill the input exactly; trailing bytes are refused even when
        // everything before them was well formed.
        if (in_.Remaining() != 0) {
            in_.Fail(in_.Offset(), std::to_string(in_.Remaining()) + " bytes follow the end of the message");
        }
        // The header names the root before any object has been read, so its presence can be
        // checked only now.
        if (!document_.Find(document_.rootId)) {
            in_.Fail(in_.Offset(),
                     "the root object " + std::to_string(document_.rootId) + " is not in the file");
        }
        // document_ is a member, which a plain return would copy; the move hands over the object
        // map instead.
        return std::move(document_);
    }

private:
    // Consumes 17 bytes: the record type and four integers. Each integer has to be read even when
    // its value is dropped, or the following fields would be taken from the wrong place.
    void ReadHeader() {
        if (in_.Byte("the header") != SerializedStreamHeader)
            in_.Fail(0, "the file does not start with a header");
        document_.rootId = in_.Int32("the root id");
        in_.Int32("the header id");  // remoting headers: nothing for us
        const std::size_t at = in_.Offset();
        const std::int32_t major = in_.Int32("the major version");
        in_.Int32("the minor version");
        if (major != 1) in_.Fail(at, "major version " + std::to_string(major) + " is not 1");
    }

    // Expects the record type to be consumed already. It is called from the top level and from
    // ReadNested, since a library may be introduced right before the inline record that needs it.
    void ReadLibrary() {
        const std::size_t at = in_.Offset();
        const std::int32_t id = in_.Int32("a library id");
        if (id <= 0) in_.Fail(at, "library id " + std::to_string(id) + " is not positive");
        std::string name = in_.String("a library name");
        // emplace leaves an existing entry alone and reports it, so a second definition cannot
        // change the library of classes read later.
        if (!libraries_.emplace(id, std::move(name)).second) {
            in_.Fail(at, "library id " + std::to_string(id) + " is defined twice");
        }
    }

    /// Reads one object record of any supported type and returns its id.
    std::int32_t ReadObjectRecord(std::uint8_t type, std::size_t at) {
        // The type byte is already consumed and `at` is its offset. Each branch must consume its
        // record completely, because the next byte is taken as the start of another.
        switch (type) {
            case ClassWithId:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
                return ReadClass(type);
            case BinaryObjectString: {
                const std::int32_t id = in_.Int32("a string's object id");
                // The id is read in its own statement first, since the string follows it in the
                // stream and function arguments have no fixed order of evaluation.
                return Register(id, StringObject{in_.String("a string")}, at);
            }
            case ArraySinglePrimitive:
                return ReadPrimitiveArray(at);
            case ArraySingleObject: {
                const std::int32_t id = in_.Int32("an array's object id");
                const std::int32_t length = in_.Count("the array length", 1);
                return Register(id, ObjectArray{MemberType{BinaryType::Object}, ReadElements(length)}, at);
            }
            case BinaryArray:
                return ReadBinaryArray(at);
            default:
                in_.Fail(at, "record type " + std::to_string(type) + " (" +
                                 std::string(RecordTypeName(type)) + ") is not one this file may hold");
        }
    }

    // The single way into the object map, and so the place where ids are kept unique. `at` is the
    // start of the record that repeats the id.
    std::int32_t Register(std::int32_t id, Object object, std::size_t at) {
        if (!document_.objects.emplace(id, std::move(object)).second) {
            in_.Fail(at, "object id " + std::to_string(id) + " is defined twice");
        }
        return id;
    }

    PrimitiveType ReadPrimitiveType() {
        const std::size_t at = in_.Offset();
        const std::uint8_t code = in_.Byte("a primitive type");
        // Lists the accepted codes one by one because they are not contiguous, so a range check
        // before a cast would let unsupported types through.
        switch (code) {
            case 1:
                return PrimitiveType::Boolean;
            case 8:
                return PrimitiveType::Int32;
            case 11:
                return PrimitiveType::Single;
            default:
                in_.Fail(at, "primitive type " + std::to_string(code) + " is not supported");
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: {
                const std::size_t at = in_.Offset();
                const std::uint8_t value = in_.Byte("a boolean");
                // Refuses other bytes instead of treating them as true, so a misread position
                // shows up here and not in a later field.
                if (value > 1) in_.Fail(at, "boolean " + std::to_string(value) + " is neither 0 nor 1");
                return value == 1;
            }
            case PrimitiveType::Int32:
                return in_.Int32("an integer");
            case PrimitiveType::Single:
                return in_.Single("a float");
        }
        // ReadPrimitiveType yields only the three types handled above, so parsed types do not get
        // here.
        return Null{};
    }

    /// The binary type and its additional info: the type of a member or of an array's elements.
    MemberType ReadTypeInfo(BinaryType binaryType) {
        // Only some types are followed by extra bytes. Reading too few or too many here would
        // shift everything after them.
        MemberType type{binaryType};
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = in_.String("a member's class name");
                break;
            case BinaryType::Class: {
                type.className = in_.String("a member's class name");
                auto library = libraries_.find(in_.Int32("a member's library id"));
                if (library != libraries_.end()) type.library = library->second;
                break;
            }
            default:
                break;  // String, Object, ObjectArray, StringArray carry nothing more
        }
        return type;
    }

    BinaryType ReadBinaryType() {
        const std::size_t at = in_.Offset();
        const std::uint8_t code = in_.Byte("a member's binary type");
        // The codes run from 0 to 7 without a gap, so one upper bound is enough to make the cast
        // below give a declared value.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail(at, "binary type " + std::to_string(code) + " does not exist");
        }
        return static_cast<BinaryType>(code);
    }

    // Reads the layout, or finds a known one, and then one value per member in layout order.
    // Member values can be records themselves, which brings the parser back here through
    // ReadNested.
    std::int32_t ReadClass(std::uint8_t recordType) {
        // The type byte was consumed by the caller, so the record starts one byte back.
        const std::size_t at = in_.Offset() - 1;
        const std::int32_t id = in_.Int32("a class's object id");
        std::shared_ptr<const ClassMeta> meta;
        // The short form carries no layout, only the id of an earlier object that did. The layout
        // is shared between the objects, not copied.
        if (recordType == ClassWithId) {
            const std::int32_t metadataId = in_.Int32("a class's metadata id");
            auto found = metas_.find(metadataId);
            if (found == metas_.end()) {
                in_.Fail(at, "ClassWithId refers to class metadata " + std::to_string(metadataId) +
                                 ", which no earlier record defined");
            }
            meta = found->second;
        } else {
            auto fresh = std::make_shared<ClassMeta>();
            fresh->name = in_.String("a class name");
            const std::int32_t count = in_.Count("the member count", 2);  // a name and a type byte each
            fresh->memberNames.reserve(count);
            for (std::int32_t i = 0; i < count; ++i)
                fresh->memberNames.push_back(in_.String("a member name"));
            // The stream holds all names, then all type bytes, then the extra info of the members
            // that have some, so the type bytes are collected first. For an Int32 and a String
            // member that is 00 01 and then a single 08; reading type and info in pairs would take
            // the 01 for a primitive code.
            std::vector<BinaryType> binaryTypes;
            binaryTypes.reserve(count);
            for (std::int32_t i = 0; i < count; ++i) binaryTypes.push_back(ReadBinaryType());
            fresh->memberTypes.reserve(count);
            for (BinaryType binaryType : binaryTypes) fresh->memberTypes.push_back(ReadTypeInfo(binaryType));
            if (recordType == ClassWithMembersAndTypes) {
                // Only this record type ends its layout with a library id. For a system class the
                // library text stays empty and nothing is read.
                const std::size_t libraryAt = in_.Offset();
                const std::int32_t libraryId = in_.Int32("a class's library id");
                auto library = libraries_.find(libraryId);
                if (library == libraries_.end()) {
                    in_.Fail(libraryAt, "library id " + std::to_string(libraryId) + " of class \"" +
                                            fresh->name + "\" is not defined before the class");
                }
                fresh->library = library->second;
            }
            meta = std::move(fresh);
            // Stored before the member values are read, because an inline member may be another
            // object of the same class in the short form and must find the layout.
            metas_.emplace(id, meta);
        }
        ClassObject object{meta, {}};
        object.values.reserve(meta->memberTypes.size());
        for (const MemberType& type : meta->memberTypes) {
            // A primitive member is bare bytes whose type is known only from the layout. Other
            // members start with a record type of their own; the nullptr forbids null runs, which
            // would stand for more than this one member.
            object.values.push_back(type.binaryType == BinaryType::Primitive ? ReadPrimitive(type.primitive)
                                                                             : ReadNested(nullptr));
        }
        // Registered after its members, so objects written inline enter the map before the one
        // that contains them.
        return Register(id, std::move(object), at);
    }

    std::int32_t ReadPrimitiveArray(std::size_t at) {
        const std::int32_t id = in_.Int32("an array's object id");
        const std::size_t lengthAt = in_.Offset();
        const std::int32_t length = in_.Int32("the array length");
        // The element type comes after the length in the stream, so the length can be checked only
        // once the item size is known: 3 integers need 12 bytes, 3 booleans need 3. The error
        // still points at the length.
        PrimitiveArray array{ReadPrimitiveType(), {}};
        if (length < 0 || static_cast<std::size_t>(length) * PrimitiveSize(array.type) > in_.Remaining()) {
            in_.Fail(lengthAt, "array length " + std::to_string(length) + " does not fit in the " +
                                   std::to_string(in_.Remaining()) + " bytes that remain");
        }
        array.items.reserve(length);
        for (std::int32_t i = 0; i < length; ++i) array.items.push_back(ReadPrimitive(array.type));
        return Register(id, std::move(array), at);
    }

    std::int32_t ReadBinaryArray(std::size_t at) {
        const std::int32_t id = in_.Int32("an array's object id");
        const std::size_t shapeAt = in_.Offset();
        const std::uint8_t arrayType = in_.Byte("the array's shape");
        const std::int32_t rank = in_.Int32("the array's rank");
        // Other shapes and ranks carry further lengths or bounds, which the reads below do not
        // expect.
        if (arrayType != 0 || rank != 1) {
            in_.Fail(shapeAt, "only single-dimension arrays are supported (shape " +
                                  std::to_string(arrayType) + ", rank " + std::to_string(rank) + ")");
        }
        const std::int32_t length = in_.Count("the array length", 1);
        MemberType elementType = ReadTypeInfo(ReadBinaryType());
        // Primitive elements follow one another without record types and give the same
        // PrimitiveArray as the dedicated record does. Other elements are read as nested values,
        // and their declared type is kept with the array.
        if (elementType.binaryType == BinaryType::Primitive) {
            if (static_cast<std::size_t>(length) * PrimitiveSize(elementType.primitive) > in_.Remaining()) {
                in_.Fail(shapeAt,
                         "array length " + std::to_string(length) + " does not fit in the bytes that remain");
            }
            PrimitiveArray array{elementType.primitive, {}};
            array.items.reserve(length);
            for (std::int32_t i = 0; i < length; ++i) array.items.push_back(ReadPrimitive(array.type));
            return Register(id, std::move(array), at);
        }
        return Register(id, ObjectArray{std::move(elementType), ReadElements(length)}, at);
    }

    /// Elements of an object array; runs of nulls may stand for several of them.
    std::vector<Value> ReadElements(std::int32_t length) {
        std::vector<Value> items;
        items.reserve(length);  // at most one element per remaining byte (Count checked it)
        while (items.size() < static_cast<std::size_t>(length)) {
            const std::size_t at = in_.Offset();
            // Stays 0 for a single value, a lone null included, and so tells one element from a
            // run.
            std::int32_t nullRun = 0;
            Value value = ReadNested(&nullRun);
            if (nullRun == 0) {
                items.push_back(value);
                continue;
            }
            // For a length of 5 with 2 items held, a run of 3 fills the array and a run of 4 is
            // refused. Without this the array would end up longer than declared.
            if (nullRun < 0 || static_cast<std::size_t>(nullRun) > length - items.size()) {
                in_.Fail(at, "a run of " + std::to_string(nullRun) + " nulls overflows the array");
            }
            items.insert(items.end(), nullRun, Null{});
        }
        return items;
    }

    /// A value that is not a primitive in place: null, a reference, or a record written inline.
    /// Null runs are accepted only where `nullRun` is given (inside arrays).
    Value ReadNested(std::int32_t* nullRun) {
        // Loops because library records may stand before the value. They are not values
        // themselves, so each is stored and the next record type is read.
        for (;;) {
            const std::size_t at = in_.Offset();
            const std::uint8_t type = in_.Byte("a member value");
            switch (type) {
                case BinaryLibrary:
                    ReadLibrary();
                    continue;
                case ObjectNull:
                    return Null{};
                case MemberReference: {
                    const std::int32_t id = in_.Int32("a reference");
                    // Only the sign is checked. The target may still lie ahead in the stream, so a
                    // missing one cannot be detected here.
                    if (id <= 0)
                        in_.Fail(at, "reference to object id " + std::to_string(id) + " is not positive");
                    return ObjectRef{id};
                }
                case MemberPrimitiveTyped:
                    // The value brings its own type byte, for places whose declared type does not
                    // say which primitive they hold.
                    return ReadPrimitive(ReadPrimitiveType());
                case ObjectNullMultiple256:
                case ObjectNullMultiple:
                    if (!nullRun) in_.Fail(at, "a run of nulls outside an array");
                    *nullRun =
                        type == ObjectNullMultiple256 ? in_.Byte("a null count") : in_.Int32("a null count");
                    // A run of zero would also look like a single value to ReadElements, which
                    // would then add a null that the file does not have.
                    if (*nullRun <= 0) in_.Fail(at, "a run of " + std::to_string(*nullRun) + " nulls");
                    return Null{};
                default: {
                    // 32 inline levels pass and the 33rd fails. Records read by Run itself are not
                    // counted, so a long flat message does not reach the limit.
                    if (++depth_ > MAX_NESTING) in_.Fail(at, "records are nested too deeply");
                    const std::int32_t id = ReadObjectRecord(type, at);
                    --depth_;
                    // An inline record is stored in the document like a top-level one, and the
                    // member keeps only its id. Consumers therefore see no difference between
                    // inline and referenced objects.
                    return ObjectRef{id};
                }
            }
        }
    }

    Cursor in_;
    Document document_;
    // Library names by library id. These ids are a separate numbering from the object ids in
    // document_.
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Class layouts under the id of the object that first spelled them out, which is what the
    // short class record refers to.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassMeta>> metas_;
    // Inline records open at the moment. It is not restored when an error is thrown, which ends
    // the pass anyway.
    int depth_ = 0;
};

}  // namespace

// A new Parser for each call keeps the ids and layouts of one message from reaching the next. The
// result owns its strings and values, so `bytes` may be released afterwards.
Document Read(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace game::nrbf
