#pragma once
/// Record layouts: how a game record maps onto a .NET class in the binary format and onto XML.
///
/// A record type states its class name, its library and its members once, in a static Layout():
///
///     struct StoreSaveData {
///         std::vector<std::int32_t> unlockedProductsIds;
///         std::int32_t selectedEnvironmentSkinId = 1;
///         static const RecordLayout<StoreSaveData>& Layout();
///     };
///
///     const RecordLayout<StoreSaveData>& StoreSaveData::Layout() {
///         static const RecordLayout<StoreSaveData> layout(
///             "CardboardRover.StoreSaveData", GAME_LIBRARY,
///             {Field("unlockedProductsIds", &StoreSaveData::unlockedProductsIds),
///              Field("selectedEnvironmentSkinId", &StoreSaveData::selectedEnvironmentSkinId)});
///         return layout;
///     }
///
/// Members are written in the order given and read by name. The member types that can be mapped are
/// the FieldCodec specialisations of serializer_fields.h; any other type does not compile.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "game/core/save/msnrbf_document.h"

namespace game {

/// The library every record of the game belongs to.
inline constexpr std::string_view GAME_LIBRARY =
    "CardboardRover, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Where a decoder stands: the document and the member path, for messages ("StoreSaveData.ids").
class DecodeScope {
public:
    explicit DecodeScope(const nrbf::Document& document, std::string path = {})
        : document_(document), path_(std::move(path)) {}

    const nrbf::Document& GetDocument() const { return document_; }
    const std::string& Path() const { return path_; }
    /// The scope of a member; too deep a chain of records (a cycle in a hostile file) is refused.
    DecodeScope Enter(std::string_view member) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    /// The object a member value refers to; fails for null, a dangling reference or a primitive.
    const nrbf::Object& Target(const nrbf::Value& value) const;
    /// The class object a member value refers to, which must be of class `className`.
    const nrbf::ClassObject& Class(const nrbf::Value& value, std::string_view className) const;
    /// A member value of primitive type `expected`, declared so in the class record.
    template <typename T>
    T Primitive(const nrbf::Value& value, const nrbf::MemberType& type, nrbf::PrimitiveType expected) const {
        const T* held = std::get_if<T>(&value);
        if (type.binaryType != nrbf::BinaryType::Primitive || type.primitive != expected || !held) {
            Fail("is not of the expected primitive type");
        }
        return *held;
    }

private:
    const nrbf::Document& document_;
    std::string path_;
    int depth_ = 0;
};

/// Throws SerializationError naming the element's path ("StoreSaveData/selectedEnvironmentSkinId").
[[noreturn]] void FailXml(pugi::xml_node element, const std::string& problem);

template <typename V>
struct FieldCodec;  // specialised in serializer_fields.h for every member type that can be mapped

template <typename Record>
class RecordLayout {
public:
    struct Member {
        std::string name;
        nrbf::MemberType type;
        std::function<nrbf::Value(const Record&, nrbf::Document&)> encode;
        std::function<void(Record&, const nrbf::Value&, const nrbf::MemberType&, const DecodeScope&)> decode;
        std::function<void(const Record&, pugi::xml_node)> writeXml;   // appends the member's element
        std::function<void(Record&, pugi::xml_node element)> readXml;  // reads the member's element
    };

    RecordLayout(std::string className, std::string_view library, std::vector<Member> members)
        : members_(std::move(members)) {
        auto meta = std::make_shared<nrbf::ClassMeta>();
        meta->name = std::move(className);
        meta->library = library;
        for (const Member& member : members_) {
            meta->memberNames.push_back(member.name);
            meta->memberTypes.push_back(member.type);
        }
        meta_ = std::move(meta);
    }

    const std::string& ClassName() const { return meta_->name; }
    const std::string& Library() const { return meta_->library; }
    /// The XML element name: the class name without its namespace.
    std::string_view XmlName() const {
        const std::string_view name = meta_->name;
        return name.substr(name.rfind('.') + 1);
    }

    /// Adds the record (and what it refers to) to the document; returns the reference to it.
    nrbf::ObjectRef Encode(const Record& record, nrbf::Document& document) const {
        nrbf::ClassObject object{meta_, {}};
        for (const Member& member : members_) object.values.push_back(member.encode(record, document));
        return nrbf::ObjectRef{document.Add(std::move(object))};
    }

    /// The record a value refers to. The class must have exactly this layout's members (by name).
    Record Decode(const nrbf::Value& value, const DecodeScope& scope) const {
        const nrbf::ClassObject& object = scope.Class(value, ClassName());
        for (const std::string& name : object.meta->memberNames) {
            if (!FindMember(name))
                scope.Fail("has a member \"" + name + "\" that " + ClassName() + " does not");
        }
        Record record;
        for (const Member& member : members_) {
            const nrbf::MemberType* type = nullptr;
            const nrbf::Value* held = object.Find(member.name, &type);
            if (!held) scope.Fail("lacks the member \"" + member.name + "\"");
            member.decode(record, *held, *type, scope.Enter(member.name));
        }
        return record;
    }

    /// Appends one element per member to `element`.
    void WriteXml(const Record& record, pugi::xml_node element) const {
        for (const Member& member : members_) member.writeXml(record, element);
    }

    /// Reads the members present under `element`; absent ones keep their defaults, unknown ones are ignored.
    Record ReadXml(pugi::xml_node element) const {
        Record record;
        for (const Member& member : members_) {
            if (pugi::xml_node child = element.child(member.name.c_str())) member.readXml(record, child);
        }
        return record;
    }

private:
    const Member* FindMember(std::string_view name) const {
        for (const Member& member : members_) {
            if (member.name == name) return &member;
        }
        return nullptr;
    }

    std::shared_ptr<const nrbf::ClassMeta> meta_;
    std::vector<Member> members_;
};

/// One member of a layout: its name (as the .NET field is named) and the record's field.
template <typename Record, typename V>
typename RecordLayout<Record>::Member Field(std::string name, V Record::*field) {
    using Codec = FieldCodec<V>;
    return {name,
            Codec::Type(),
            [field](const Record& record, nrbf::Document& document) {
                return Codec::Encode(record.*field, document);
            },
            [field](Record& record, const nrbf::Value& value, const nrbf::MemberType& type,
                    const DecodeScope& scope) { Codec::Decode(record.*field, value, type, scope); },
            [field, name](const Record& record, pugi::xml_node parent) {
                Codec::WriteXml(record.*field, parent, name);
            },
            [field](Record& record, pugi::xml_node element) { Codec::ReadXml(record.*field, element); }};
}

/// A type that declares a record layout.
template <typename T>
concept LaidOutRecord = requires {
    { T::Layout() } -> std::same_as<const RecordLayout<T>&>;
};

}  // namespace game
