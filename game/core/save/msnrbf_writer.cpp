/*
 * Turns a Document into the bytes of one message by walking the object graph from its root. Write
 * hands the document to a one-use Emitter, whose Run writes the header and then empties a queue of
 * document ids. Writing an object looks at its members, and each reference to an object not met
 * before gives that object a stream id and puts it at the end of the queue, so what the root
 * cannot reach is never written. Ids, queue, libraries and known classes are shared by all the
 * writing methods, so the order of calls decides the numbers in the output.
 */
#include "game/core/save/msnrbf_writer.h"

#include <bit>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/charconv.h"

namespace game::nrbf {

namespace {

class Emitter {
public:
    explicit Emitter(const Document& document) : document_(document) {}

    // Good for one call: it moves the buffer out and leaves the id tables filled.
    std::vector<std::uint8_t> Run() {
        // Taking the root's id first makes it 1 and puts the root in the queue, which the loop
        // below needs to start at all.
        const std::int32_t rootId = StreamId(document_.rootId);
        Byte(SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);  // no remoting headers
        Int32(1);   // major version
        Int32(0);   // minor version
        // WriteObject may add to the queue while this loop runs. Cycles still end, because an id
        // is queued only when it is first entered in ids_.
        while (!queue_.empty()) {
            const std::int32_t id = queue_.front();
            queue_.pop_front();
            WriteObject(id, Resolve(id));
        }
        Byte(MessageEnd);
        return std::move(out_);
    }

private:
    // The reference points into the document, so nothing is copied; a dangling id throws here,
    // before any record is begun for it.
    const Object& Resolve(std::int32_t documentId) const {
        const Object* object = document_.Find(documentId);
        if (!object)
            throw SerializationError("object " + std::to_string(documentId) + " is referred to but missing");
        return *object;
    }

    /// The stream id of a document object, handing out the next one (and queueing it) on first use.
    std::int32_t StreamId(std::int32_t documentId) {
        auto [entry, added] = ids_.try_emplace(documentId, 0);
        if (added) {
            entry->second = nextId_++;
            queue_.push_back(documentId);
        }
        return entry->second;
    }

    /// The id of a library, announcing it first if no record has needed it yet. 0 is the system library.
    std::int32_t LibraryId(const std::string& library) {
        // Member types without a library also come through here, and this return keeps them from
        // producing a record.
        if (library.empty()) return 0;
        auto [entry, added] = libraries_.try_emplace(library, 0);
        if (added) {
            entry->second = nextId_++;
            Byte(BinaryLibrary);
            Int32(entry->second);
            String(library);
        }
        return entry->second;
    }

    // The id was handed out when the object was queued, so at() finds it. A string arrives here
    // only as the root, since MemberValue writes the others in place and does not queue them.
    void WriteObject(std::int32_t documentId, const Object& object) {
        const std::int32_t id = ids_.at(documentId);
        if (const auto* text = std::get_if<StringObject>(&object)) {
            Byte(BinaryObjectString);
            Int32(id);
            String(text->text);
        } else if (const auto* array = std::get_if<PrimitiveArray>(&object)) {
            Byte(ArraySinglePrimitive);
            Int32(id);
            Int32(static_cast<std::int32_t>(array->items.size()));
            Byte(static_cast<std::uint8_t>(array->type));
            // The element type was written once above, so the items follow as bare values; an item
            // of another type throws.
            for (const Value& item : array->items) Primitive(array->type, item);
        } else if (const auto* objects = std::get_if<ObjectArray>(&object)) {
            WriteObjectArray(id, *objects);
        } else {
            WriteClass(id, std::get<ClassObject>(object));
        }
    }

    void WriteClass(std::int32_t id, const ClassObject& object) {
        const ClassMeta& meta = *object.meta;
        // The loop at the end indexes memberTypes by the position of a value, so all three lists
        // must have the same length.
        if (object.values.size() != meta.memberNames.size() ||
            meta.memberTypes.size() != meta.memberNames.size()) {
            throw SerializationError("class \"" + meta.name + "\" has values that do not match its members");
        }
        // LibraryId may write a record of its own, so every library the class or its members need
        // is announced before the class record's first byte. For a root with a library, one string
        // and one other object, the ids are root 1, library 2, string 3, object 4.
        const std::int32_t libraryId = LibraryId(meta.library);
        for (const MemberType& type : meta.memberTypes) LibraryId(type.library);
        // If the class is new, this object's id becomes the one that later objects of the class
        // name. They then carry no member names or types, only their values.
        auto [first, added] = classes_.try_emplace(object.meta.get(), id);
        if (!added) {
            Byte(ClassWithId);
            Int32(id);
            Int32(first->second);
        } else {
            Byte(meta.library.empty() ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
            Int32(id);
            String(meta.name);
            Int32(static_cast<std::int32_t>(meta.memberNames.size()));
            for (const std::string& name : meta.memberNames) String(name);
            // All the type bytes come first and the extra details after them, so these two loops
            // cannot be merged.
            for (const MemberType& type : meta.memberTypes) Byte(static_cast<std::uint8_t>(type.binaryType));
            for (const MemberType& type : meta.memberTypes) TypeInfo(type);
            if (!meta.library.empty()) Int32(libraryId);
        }
        for (std::size_t i = 0; i < object.values.size(); ++i)
            MemberValue(meta.memberTypes[i], object.values[i]);
    }

    void WriteObjectArray(std::int32_t id, const ObjectArray& array) {
        const MemberType& element = array.elementType;
        // This record has no place for an element type. Its items must be null or references, as
        // MemberValue throws for a bare primitive here.
        if (element.binaryType == BinaryType::Object) {
            Byte(ArraySingleObject);
            Int32(id);
            Int32(static_cast<std::int32_t>(array.items.size()));
        } else {
            // Looked up before the record's first byte, because a new library writes its own
            // record at this point.
            const std::int32_t libraryId = LibraryId(element.library);
            Byte(BinaryArray);
            Int32(id);
            Byte(0);   // single-dimension, zero-based
            Int32(1);  // rank
            Int32(static_cast<std::int32_t>(array.items.size()));
            Byte(static_cast<std::uint8_t>(element.binaryType));
            TypeInfo(element, libraryId);
        }
        for (const Value& item : array.items) MemberValue(element, item);
    }

    // Inside a class record the library must already be announced, so that this lookup only
    // returns the id and writes nothing into the middle of the record.
    void TypeInfo(const MemberType& type) { TypeInfo(type, LibraryId(type.library)); }

    // Writes what the type byte alone leaves open: the primitive's code, or a class name, with a
    // library id for a non-system class. Other kinds add nothing.
    void TypeInfo(const MemberType& type, std::int32_t libraryId) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                Int32(libraryId);
                break;
            default:
                break;
        }
    }

    // Primitives stand as bare values; anything else becomes a null record, a string in place or a
    // reference. The target of a reference may come later in the stream.
    void MemberValue(const MemberType& type, const Value& value) {
        if (type.binaryType == BinaryType::Primitive) return Primitive(type.primitive, value);
        if (std::holds_alternative<Null>(value)) return Byte(ObjectNull);
        const auto* ref = std::get_if<ObjectRef>(&value);
        if (!ref) throw SerializationError("a primitive value stands where an object is expected");
        const Object& target = Resolve(ref->id);
        const auto* text = std::get_if<StringObject>(&target);
        if (text && !ids_.contains(ref->id)) {
            // A string is written in place the first time; later uses refer to it.
            const std::int32_t id = nextId_++;
            // The id is entered without queueing, otherwise the string would be written a second
            // time from the queue.
            ids_.emplace(ref->id, id);
            Byte(BinaryObjectString);
            Int32(id);
            return String(text->text);
        }
        Byte(MemberReference);
        Int32(StreamId(ref->id));
    }

    // Nothing is converted: an Int32 value in a Single member throws, as does a type without a
    // case here.
    void Primitive(PrimitiveType type, const Value& value) {
        switch (type) {
            case PrimitiveType::Boolean:
                if (const bool* flag = std::get_if<bool>(&value)) return Byte(*flag ? 1 : 0);
                break;
            case PrimitiveType::Int32:
                if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) return Int32(*number);
                break;
            case PrimitiveType::Single:
                if (const float* number = std::get_if<float>(&value))
                    return Int32(engine::BitCast<std::int32_t>(*number));
                break;
        }
        throw SerializationError("a value does not match its primitive type");
    }

    void Byte(std::uint8_t value) { out_.push_back(value); }

    // Lowest byte first on any host, so 1 becomes 01 00 00 00. The unsigned copy keeps the shifts
    // free of sign bits.
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    // The length in bytes goes first, seven bits at a time, low bits first, with the top bit set
    // while more follow: 300 gives AC 02. The do loop makes an empty string write its single 0
    // byte.
    void String(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto part = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            Byte(length ? part | 0x80 : part);
        } while (length);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    const Document& document_;
    std::vector<std::uint8_t> out_;
    // One counter for objects, strings and libraries, so no two of them share an id.
    std::int32_t nextId_ = 1;
    std::unordered_map<std::int32_t, std::int32_t> ids_;  // document id -> stream id
    std::deque<std::int32_t> queue_;                      // document ids waiting to be written
    std::unordered_map<std::string, std::int32_t> libraries_;
    // Keyed by address: objects share a class only if they point to the same ClassMeta, and an
    // equal copy is written out in full again.
    std::unordered_map<const ClassMeta*, std::int32_t> classes_;  // class -> stream id of its first object
};

}  // namespace

std::vector<std::uint8_t> Write(const Document& document) {
    return Emitter(document).Run();
}

}  // namespace game::nrbf
