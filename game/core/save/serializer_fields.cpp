/*
 * Turns record members into nodes of a .NET binary document or XML elements, and back. Strings and
 * lists are added to the document as objects, and the member gets a reference to the new id;
 * decoding checks the declared type, follows that reference through DecodeScope and then copies
 * the value out. DecodeScope grows a member path as decoding goes deeper, so a failure can say
 * where it happened. The XML side parses numbers and booleans strictly and reports the element's
 * path. Both sides fail by throwing SerializationError.
 */
#include "game/core/save/serializer_fields.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/charconv.h"

namespace game {

namespace {

// Deep enough for any record of the game, shallow enough that a reference cycle ends quickly.
constexpr int MAX_RECORD_DEPTH = 32;

// The runtime's full name of List<int>; its assembly part varies with the runtime that wrote the file.
constexpr std::string_view LIST_INT_CLASS =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// The closing comma is part of the match: it ends the element type's name, so a longer name that
// merely begins with System.Int32 is refused, while the assembly part after it is left open.
constexpr std::string_view LIST_INT_PREFIX = "System.Collections.Generic.List`1[[System.Int32,";

bool IsListOfInt(std::string_view className) {
    return className.starts_with(LIST_INT_PREFIX);
}

// Built on the first call and shared by every encoded list. Names and types pair up by position,
// and Encode supplies its values in the same order: _items, _size, _version.
const std::shared_ptr<const nrbf::ClassMeta>& ListMeta() {
    static const auto meta = std::make_shared<const nrbf::ClassMeta>(
        nrbf::ClassMeta{std::string(LIST_INT_CLASS),
                        "",
                        {"_items", "_size", "_version"},
                        {{nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32},
                         {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32},
                         {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32}}});
    return meta;
}

// The result is a view into text owned by the XML document, so it must not outlive that document
// or a change of the element. Blank text gives an empty view, which the parsers below refuse.
std::string_view Trimmed(pugi::xml_node element) {
    std::string_view text = element.text().get();
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string XmlPath(pugi::xml_node element) {
    std::string path;
    // Walks from the element up to the root, putting each name in front. The document node above
    // the root is not a node_element, which ends the loop.
    for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent()) {
        path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
    }
    return path;
}

}  // namespace

// An index is joined without a dot: "skins" entered with "[2]" gives "skins[2]", and entering "id"
// from there gives "skins[2].id".
DecodeScope DecodeScope::Enter(std::string_view member) const {
    DecodeScope inner(document_, path_.empty() || member.starts_with('[')
                                     ? path_ + std::string(member)
                                     : path_ + "." + std::string(member));
    inner.depth_ = depth_ + 1;
    // Level 32 passes and level 33 throws. Each Enter counts, so a record in an array takes two
    // levels, one for the member and one for its index. Fail runs on the outer scope, so the
    // message names the parent of the refused member.
    if (inner.depth_ > MAX_RECORD_DEPTH) Fail("nests records too deeply (a reference cycle?)");
    return inner;
}

// `problem` continues a sentence, so callers pass a predicate such as "is null".
void DecodeScope::Fail(const std::string& problem) const {
    throw SerializationError(path_.empty() ? "the root object " + problem
                                           : "member " + path_ + " " + problem);
}

const nrbf::Object& DecodeScope::Target(const nrbf::Value& value) const {
    if (std::holds_alternative<nrbf::Null>(value)) Fail("is null");
    const auto* ref = std::get_if<nrbf::ObjectRef>(&value);
    // Fail does not return, so `ref` can be dereferenced below without another test.
    if (!ref) Fail("holds a primitive where an object is expected");
    const nrbf::Object* target = document_.Find(ref->id);
    if (!target) Fail("refers to object " + std::to_string(ref->id) + ", which the file does not hold");
    return *target;
}

const nrbf::ClassObject& DecodeScope::Class(const nrbf::Value& value, std::string_view className) const {
    const auto* object = std::get_if<nrbf::ClassObject>(&Target(value));
    if (!object) Fail("is not a class record (" + std::string(className) + " expected)");
    // Only the class name is compared, and exactly; the library plays no part.
    if (object->meta->name != className) {
        Fail("is of class \"" + object->meta->name + "\", not \"" + std::string(className) + "\"");
    }
    return *object;
}

void FailXml(pugi::xml_node element, const std::string& problem) {
    throw SerializationError("element " + XmlPath(element) + ": " + problem);
}

std::string XmlText(std::int32_t value) {
    return std::to_string(value);
}
std::string XmlText(bool value) {
    return value ? "true" : "false";
}

std::string XmlText(float value) {
    // These spellings are the ones ParseXml compares against, so the special values survive a
    // round trip.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char text[32];
    const auto result = engine::ToChars(text, text + sizeof text, value);
    // The string is cut at result.ptr, so nothing here relies on a terminating zero.
    return std::string(text, result.ptr);
}

void ParseXml(pugi::xml_node element, std::int32_t& out) {
    std::string_view text = Trimmed(element);
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto result = engine::FromChars(text.data(), text.data() + text.size(), out);
    // The number must use up the whole trimmed text: in "12 3" parsing stops after 12, short of
    // the end, and the element is refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        FailXml(element, "\"" + std::string(element.text().get()) + "\" is not a 32-bit integer");
    }
}

void ParseXml(pugi::xml_node element, bool& out) {
    const std::string_view text = Trimmed(element);
    // The comparison is case-sensitive, so "True" is refused.
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        FailXml(element, "\"" + std::string(element.text().get()) + "\" is not a boolean");
    }
}

void ParseXml(pugi::xml_node element, float& out) {
    const std::string_view text = Trimmed(element);
    if (text == "INF" || text == "-INF" || text == "NaN") {
        out = text == "NaN" ? NAN : (text == "INF" ? INFINITY : -INFINITY);
        return;
    }
    const auto result = engine::FromChars(text.data(), text.data() + text.size(), out);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        FailXml(element, "\"" + std::string(element.text().get()) + "\" is not a number");
    }
}

void AppendXmlElement(pugi::xml_node parent, const std::string& name, const std::string& text) {
    pugi::xml_node element = parent.append_child(name.c_str());
    // Empty text adds no text node; the bare element still reads back as an empty string.
    if (!text.empty()) element.text().set(text.c_str());
}

nrbf::Value FieldCodec<std::string>::Encode(const std::string& value, nrbf::Document& document) {
    return nrbf::ObjectRef{document.Add(nrbf::StringObject{value})};
}

void FieldCodec<std::string>::Decode(std::string& out, const nrbf::Value& value, const nrbf::MemberType& type,
                                     const DecodeScope& scope) {
    // The declared type is tested before null, so a null in a member declared as something else
    // still fails.
    if (type.binaryType != nrbf::BinaryType::String) scope.Fail("is not declared as a string");
    if (std::holds_alternative<nrbf::Null>(value)) {
        // Null and empty become the same here, so encoding the record again writes an empty string
        // object, not a null.
        out.clear();
        return;
    }
    const auto* text = std::get_if<nrbf::StringObject>(&scope.Target(value));
    if (!text) scope.Fail("does not refer to a string");
    out = text->text;
}

nrbf::MemberType FieldCodec<std::vector<std::int32_t>>::Type() {
    // Uses the same full name as ListMeta, so the member's declared type and the record it refers
    // to agree.
    return {nrbf::BinaryType::SystemClass, nrbf::PrimitiveType::Int32, std::string(LIST_INT_CLASS), ""};
}

nrbf::Value FieldCodec<std::vector<std::int32_t>>::Encode(const std::vector<std::int32_t>& value,
                                                          nrbf::Document& document) {
    // The capacity a list reaches by one Add per item: 4 at the first, doubling when full.
    std::size_t capacity = value.empty() ? 0 : 4;
    while (capacity < value.size()) capacity *= 2;
    nrbf::PrimitiveArray items{nrbf::PrimitiveType::Int32, {value.begin(), value.end()}};
    // Pads the unused capacity with zeros. Five items give a capacity of 8: five values and three
    // zeros, with _size and _version both 5.
    items.items.resize(capacity, std::int32_t{0});
    const auto count = static_cast<std::int32_t>(value.size());
    // The array goes in first because the list record needs its id.
    const std::int32_t itemsId = document.Add(std::move(items));
    return nrbf::ObjectRef{
        document.Add(nrbf::ClassObject{ListMeta(), {nrbf::ObjectRef{itemsId}, count, count}})};
}

void FieldCodec<std::vector<std::int32_t>>::Decode(std::vector<std::int32_t>& out, const nrbf::Value& value,
                                                   const nrbf::MemberType& type, const DecodeScope& scope) {
    const bool declaredList =
        (type.binaryType == nrbf::BinaryType::SystemClass || type.binaryType == nrbf::BinaryType::Class) &&
        IsListOfInt(type.className);
    if (!declaredList) scope.Fail("is not declared as a List<int>");
    const auto* list = std::get_if<nrbf::ClassObject>(&scope.Target(value));
    if (!list || !IsListOfInt(list->meta->name)) scope.Fail("does not refer to a List<int> record");
    // Together with the presence test below, this holds the record to the three known members.
    for (const std::string& member : list->meta->memberNames) {
        if (member != "_items" && member != "_size" && member != "_version") {
            scope.Fail("is a list with an unknown member \"" + member + "\"");
        }
    }
    const nrbf::MemberType* itemsType = nullptr;
    const nrbf::MemberType* sizeType = nullptr;
    const nrbf::Value* itemsValue = list->Find("_items", &itemsType);
    const nrbf::Value* sizeValue = list->Find("_size", &sizeType);
    // _version only has to be present; its type and value are not looked at.
    if (!itemsValue || !sizeValue || !list->Find("_version"))
        scope.Fail("is a list without _items, _size or _version");
    // A scope of its own makes the messages name _items and not just the list.
    const DecodeScope itemsScope = scope.Enter("_items");
    if (itemsType->binaryType != nrbf::BinaryType::PrimitiveArray ||
        itemsType->primitive != nrbf::PrimitiveType::Int32) {
        itemsScope.Fail("is not declared as an int array");
    }
    const auto* items = std::get_if<nrbf::PrimitiveArray>(&itemsScope.Target(*itemsValue));
    if (!items || items->type != nrbf::PrimitiveType::Int32)
        itemsScope.Fail("does not refer to an int array");
    const auto size =
        scope.Enter("_size").Primitive<std::int32_t>(*sizeValue, *sizeType, nrbf::PrimitiveType::Int32);
    // Spare capacity is fine: a _size of 5 over a storage of 8 passes, 9 does not. This bound
    // keeps the copy loop inside the array.
    if (size < 0 || static_cast<std::size_t>(size) > items->items.size()) {
        scope.Fail("has _size " + std::to_string(size) + " outside its storage of " +
                   std::to_string(items->items.size()));
    }
    // Cleared only after the checks above, so a list they refuse leaves `out` as it was.
    out.clear();
    out.reserve(size);
    for (std::int32_t i = 0; i < size; ++i) out.push_back(std::get<std::int32_t>(items->items[i]));
}

void FieldCodec<std::vector<std::int32_t>>::WriteXml(const std::vector<std::int32_t>& value,
                                                     pugi::xml_node parent, const std::string& name) {
    pugi::xml_node list = parent.append_child(name.c_str());
    // An empty list still writes its element. Without it, RecordLayout::ReadXml would find no
    // member and keep the record's default.
    for (std::int32_t item : value) AppendXmlElement(list, "int", XmlText(item));
}

void FieldCodec<std::vector<std::int32_t>>::ReadXml(std::vector<std::int32_t>& out, pugi::xml_node element) {
    out.clear();
    // Each number is parsed straight into its new slot, and children with other names are skipped.
    // A malformed item throws with `out` partly filled.
    for (pugi::xml_node item : element.children("int")) ParseXml(item, out.emplace_back());
}

// The declared class name is not compared here; RecordLayout::Decode checks the class of each
// record later. The returned reference points into the document, which must outlive it.
const nrbf::ObjectArray& RecordArray(const nrbf::Value& value, const nrbf::MemberType& type,
                                     const DecodeScope& scope) {
    if (type.binaryType != nrbf::BinaryType::Class && type.binaryType != nrbf::BinaryType::ObjectArray) {
        scope.Fail("is not declared as an array of records");
    }
    const auto* array = std::get_if<nrbf::ObjectArray>(&scope.Target(value));
    if (!array) scope.Fail("does not refer to an array of records");
    return *array;
}

}  // namespace game
