/*
 * Lets save records of differing classes travel through one ISaveObject pointer. On writing, the
 * object encodes itself; on reading, the class name found in the data selects a decoder from a
 * table, which has to hold that class before loading. The layouts at the end describe the two
 * record types that wrap the modules' data. Such pointers have a binary form only, and both XML
 * methods refuse them.
 */
#include "game/core/save/controller_records.h"

namespace game {

namespace {
constexpr std::string_view SAVE_OBJECT_INTERFACE = "CardboardRover.ISaveObject";
}

// Returns nullptr for a name with no entry in the table, which Decode() turns into a failure.
// Names must match exactly.
SaveObjectTypes::Decoder SaveObjectTypes::Find(std::string_view className) {
    const auto& table = Table();
    auto found = table.find(className);
    return found == table.end() ? nullptr : found->second;
}

std::map<std::string, SaveObjectTypes::Decoder, std::less<>>& SaveObjectTypes::Table() {
    // Built on first use, so code that adds decoders during static initialisation does not meet an
    // unconstructed map. std::less<> lets find() take a string_view without building a string.
    static std::map<std::string, Decoder, std::less<>> table;
    return table;
}

nrbf::MemberType FieldCodec<std::shared_ptr<ISaveObject>>::Type() {
    return {nrbf::BinaryType::Class, nrbf::PrimitiveType::Int32, std::string(SAVE_OBJECT_INTERFACE),
            std::string(GAME_LIBRARY)};
}

nrbf::Value FieldCodec<std::shared_ptr<ISaveObject>>::Encode(const std::shared_ptr<ISaveObject>& value,
                                                             nrbf::Document& document) {
    // A null pointer is written as Null, and Decode() turns that back into an empty pointer, so a
    // module whose Save() gave no record survives the round trip.
    if (!value) return nrbf::Null{};
    return value->EncodeInto(document);
}

void FieldCodec<std::shared_ptr<ISaveObject>>::Decode(std::shared_ptr<ISaveObject>& out,
                                                      const nrbf::Value& value, const nrbf::MemberType& type,
                                                      const DecodeScope& scope) {
    if (type.binaryType != nrbf::BinaryType::Class && type.binaryType != nrbf::BinaryType::Object) {
        scope.Fail("is not declared as a record");
    }
    if (std::holds_alternative<nrbf::Null>(value)) {
        out.reset();
        return;
    }
    // The code below dereferences object and calls decoder straight away, so it relies on Fail()
    // not returning.
    const auto* object = std::get_if<nrbf::ClassObject>(&scope.Target(value));
    if (!object) scope.Fail("does not refer to a record");
    const SaveObjectTypes::Decoder decoder = SaveObjectTypes::Find(object->meta->name);
    if (!decoder) scope.Fail("is of class \"" + object->meta->name + "\", which this build does not know");
    out = decoder(value, scope);
}

void FieldCodec<std::shared_ptr<ISaveObject>>::WriteXml(const std::shared_ptr<ISaveObject>&, pugi::xml_node,
                                                        const std::string& name) {
    throw SerializationError("member " + name + " is of interface type ISaveObject, which has no XML form");
}

void FieldCodec<std::shared_ptr<ISaveObject>>::ReadXml(std::shared_ptr<ISaveObject>&,
                                                       pugi::xml_node element) {
    FailXml(element, "a member of interface type ISaveObject has no XML form");
}

const RecordLayout<SavedDataContainer>& SavedDataContainer::Layout() {
    static const RecordLayout<SavedDataContainer> layout(
        "CardboardRover.SavedDataContainer", GAME_LIBRARY,
        {Field("containerUniqueName", &SavedDataContainer::containerUniqueName),
         Field("saveObject", &SavedDataContainer::saveObject)});
    return layout;
}

const RecordLayout<GlobalSave>& GlobalSave::Layout() {
    static const RecordLayout<GlobalSave> layout("CardboardRover.GlobalSave", GAME_LIBRARY,
                                                 {Field("saveObjects", &GlobalSave::saveObjects)});
    return layout;
}

}  // namespace game
