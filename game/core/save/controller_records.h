#pragma once
/// The records of the save registry's file "save": the root GlobalSave, one SavedDataContainer per module,
/// and ISaveObject, the base of every module's state record.
///
/// A module's record derives from SaveObject<Self>, declares its layout like any record, and registers its
/// class once per process so that a file holding it can be read back:
///
///     struct GarageState : SaveObject<GarageState> {
///         std::int32_t visits = 0;
///         static const RecordLayout<GarageState>& Layout();  // "CardboardRover.GarageState", ...
///     };
///     const bool garageStateKnown = SaveObjectTypes::Register<GarageState>();
///
/// The table of known classes is type information (like a vtable), the same for every context; it holds
/// no state of a run.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/serializer_fields.h"

namespace game {

/// A module's state record, kept in the save file under the module's name.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    /// Adds the record to a document in the binary encoding.
    virtual nrbf::ObjectRef EncodeInto(nrbf::Document& document) const = 0;
};

/// Base of concrete records: encodes them through their own layout.
template <typename Derived>
class SaveObject : public ISaveObject {
public:
    nrbf::ObjectRef EncodeInto(nrbf::Document& document) const override {
        return Derived::Layout().Encode(static_cast<const Derived&>(*this), document);
    }
};

/// The classes of ISaveObject records this build can read, by .NET class name.
class SaveObjectTypes {
public:
    using Decoder = std::shared_ptr<ISaveObject> (*)(const nrbf::Value&, const DecodeScope&);

    /// Makes class T known; returns true so that it can initialise a namespace-scope constant.
    template <typename T>
    static bool Register() {
        Table()[T::Layout().ClassName()] = [](const nrbf::Value& value, const DecodeScope& scope) {
            return std::shared_ptr<ISaveObject>(std::make_shared<T>(T::Layout().Decode(value, scope)));
        };
        return true;
    }
    /// The decoder of a class, or nullptr when the class is not known.
    static Decoder Find(std::string_view className);

private:
    static std::map<std::string, Decoder, std::less<>>& Table();
};

/// A polymorphic record member (.NET: a field of interface type ISaveObject). Not expressible in XML.
template <>
struct FieldCodec<std::shared_ptr<ISaveObject>> {
    static nrbf::MemberType Type();
    static nrbf::Value Encode(const std::shared_ptr<ISaveObject>& value, nrbf::Document& document);
    /// Null gives nullptr; a class this build does not know is refused.
    static void Decode(std::shared_ptr<ISaveObject>& out, const nrbf::Value& value,
                       const nrbf::MemberType& type, const DecodeScope& scope);
    /// Both throw SerializationError: an interface member has no XML form.
    static void WriteXml(const std::shared_ptr<ISaveObject>& value, pugi::xml_node parent,
                         const std::string& name);
    static void ReadXml(std::shared_ptr<ISaveObject>& out, pugi::xml_node element);
};

/// One module's entry in the save file.
struct SavedDataContainer {
    /// The module's UniqueSaveName.
    std::string containerUniqueName;
    /// What the module's Save() returned, possibly null.
    std::shared_ptr<ISaveObject> saveObject;

    static const RecordLayout<SavedDataContainer>& Layout();
};

/// The root record of the file "save".
struct GlobalSave {
    /// Null in a fresh root; one container per module when written.
    std::optional<std::vector<SavedDataContainer>> saveObjects;

    GlobalSave() = default;
    explicit GlobalSave(std::vector<SavedDataContainer> containers) : saveObjects(std::move(containers)) {}

    static const RecordLayout<GlobalSave>& Layout();
};

/// A module that keeps its state in the save file.
class ISaveController {
public:
    virtual ~ISaveController() = default;
    /// The key of the module's container in the file (exact, case-sensitive).
    virtual std::string UniqueSaveName() const = 0;
    /// Receives the module's stored record, or nullptr when there is none.
    virtual void Load(std::shared_ptr<ISaveObject> saveObject) = 0;
    /// The record to store now.
    virtual std::shared_ptr<ISaveObject> Save() = 0;
};

}  // namespace game
