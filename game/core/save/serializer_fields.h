#pragma once
/// The member types a record layout can map, each with its .NET type, its binary value and its XML form:
///
/// | C++ member                    | .NET member                         | XML |
/// |-------------------------------|-------------------------------------|--------------------------------------|
/// | std::int32_t, bool, float     | int, bool, float (in place)         | <name>12</name>, true/false, 1.5 |
/// | std::string                   | string                              | <name>text</name> | |
/// std::vector<std::int32_t>     | System.Collections.Generic.List<int> | <name><int>1</int>...</name> | |
/// std::vector<R> (R laid out)   | R[]                                 | <name><R>...</R>...</name> | |
/// std::optional<V>              | V that may be null (absent in XML)  | |

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/save/serializer_layout.h"

namespace game {

/// Text forms of the XML primitives (XmlConvert's: "true"/"false", shortest round-trip floats, "INF").
std::string XmlText(std::int32_t value);
std::string XmlText(bool value);
std::string XmlText(float value);
/// Parses an element's text; throws SerializationError naming the element when it is not well formed.
void ParseXml(pugi::xml_node element, std::int32_t& out);
void ParseXml(pugi::xml_node element, bool& out);
void ParseXml(pugi::xml_node element, float& out);

/// Appends <name>text</name> to `parent`.
void AppendXmlElement(pugi::xml_node parent, const std::string& name, const std::string& text);

template <typename T, nrbf::PrimitiveType P>
struct PrimitiveCodec {
    static nrbf::MemberType Type() { return {nrbf::BinaryType::Primitive, P}; }
    static nrbf::Value Encode(T value, nrbf::Document&) { return value; }
    static void Decode(T& out, const nrbf::Value& value, const nrbf::MemberType& type,
                       const DecodeScope& scope) {
        out = scope.Primitive<T>(value, type, P);
    }
    static void WriteXml(T value, pugi::xml_node parent, const std::string& name) {
        AppendXmlElement(parent, name, XmlText(value));
    }
    static void ReadXml(T& out, pugi::xml_node element) { ParseXml(element, out); }
};

template <>
struct FieldCodec<std::int32_t> : PrimitiveCodec<std::int32_t, nrbf::PrimitiveType::Int32> {};
template <>
struct FieldCodec<bool> : PrimitiveCodec<bool, nrbf::PrimitiveType::Boolean> {};
template <>
struct FieldCodec<float> : PrimitiveCodec<float, nrbf::PrimitiveType::Single> {};

template <>
struct FieldCodec<std::string> {
    static nrbf::MemberType Type() { return {nrbf::BinaryType::String}; }
    static nrbf::Value Encode(const std::string& value, nrbf::Document& document);
    /// A null string reads as empty.
    static void Decode(std::string& out, const nrbf::Value& value, const nrbf::MemberType& type,
                       const DecodeScope& scope);
    static void WriteXml(const std::string& value, pugi::xml_node parent, const std::string& name) {
        AppendXmlElement(parent, name, value);
    }
    static void ReadXml(std::string& out, pugi::xml_node element) { out = element.text().get(); }
};

/// List<int>: a class record with _items (an int array whose length is the capacity), _size and _version,
/// written with the capacity and version a list built by one Add per item has.
template <>
struct FieldCodec<std::vector<std::int32_t>> {
    static nrbf::MemberType Type();
    static nrbf::Value Encode(const std::vector<std::int32_t>& value, nrbf::Document& document);
    /// A null list is refused: the game never writes one.
    static void Decode(std::vector<std::int32_t>& out, const nrbf::Value& value, const nrbf::MemberType& type,
                       const DecodeScope& scope);
    static void WriteXml(const std::vector<std::int32_t>& value, pugi::xml_node parent,
                         const std::string& name);
    static void ReadXml(std::vector<std::int32_t>& out, pugi::xml_node element);
};

template <typename V>
struct FieldCodec<std::optional<V>> {
    static nrbf::MemberType Type() { return FieldCodec<V>::Type(); }
    static nrbf::Value Encode(const std::optional<V>& value, nrbf::Document& document) {
        return value ? FieldCodec<V>::Encode(*value, document) : nrbf::Value{nrbf::Null{}};
    }
    static void Decode(std::optional<V>& out, const nrbf::Value& value, const nrbf::MemberType& type,
                       const DecodeScope& scope) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            out.reset();
            return;
        }
        FieldCodec<V>::Decode(out.emplace(), value, type, scope);
    }
    static void WriteXml(const std::optional<V>& value, pugi::xml_node parent, const std::string& name) {
        if (value) FieldCodec<V>::WriteXml(*value, parent, name);
    }
    static void ReadXml(std::optional<V>& out, pugi::xml_node element) {
        FieldCodec<V>::ReadXml(out.emplace(), element);
    }
};

/// Checks an array member: its declared type, and that the value refers to an object array.
const nrbf::ObjectArray& RecordArray(const nrbf::Value& value, const nrbf::MemberType& type,
                                     const DecodeScope& scope);

template <LaidOutRecord R>
struct FieldCodec<std::vector<R>> {
    static nrbf::MemberType Type() {
        const RecordLayout<R>& layout = R::Layout();
        return {nrbf::BinaryType::Class, nrbf::PrimitiveType::Int32, layout.ClassName() + "[]",
                layout.Library()};
    }
    static nrbf::Value Encode(const std::vector<R>& value, nrbf::Document& document) {
        const RecordLayout<R>& layout = R::Layout();
        nrbf::ObjectArray array{
            {nrbf::BinaryType::Class, nrbf::PrimitiveType::Int32, layout.ClassName(), layout.Library()}, {}};
        for (const R& item : value) array.items.push_back(layout.Encode(item, document));
        return nrbf::ObjectRef{document.Add(std::move(array))};
    }
    static void Decode(std::vector<R>& out, const nrbf::Value& value, const nrbf::MemberType& type,
                       const DecodeScope& scope) {
        const nrbf::ObjectArray& array = RecordArray(value, type, scope);
        out.clear();
        for (std::size_t i = 0; i < array.items.size(); ++i) {
            out.push_back(R::Layout().Decode(array.items[i], scope.Enter("[" + std::to_string(i) + "]")));
        }
    }
    static void WriteXml(const std::vector<R>& value, pugi::xml_node parent, const std::string& name) {
        pugi::xml_node list = parent.append_child(name.c_str());
        const std::string itemName(R::Layout().XmlName());
        for (const R& item : value) R::Layout().WriteXml(item, list.append_child(itemName.c_str()));
    }
    static void ReadXml(std::vector<R>& out, pugi::xml_node element) {
        out.clear();
        const std::string itemName(R::Layout().XmlName());
        for (pugi::xml_node item : element.children(itemName.c_str()))
            out.push_back(R::Layout().ReadXml(item));
    }
};

}  // namespace game
