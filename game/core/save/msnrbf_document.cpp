/*
 * Looks up members and objects in a message graph, hands out ids for new objects, and puts names
 * to record types for error messages.
 */
#include "game/core/save/msnrbf_document.h"

namespace game::nrbf {

// Scans the names linearly and uses the index found for the type and the value too, so the three
// vectors must stay parallel. On a miss, `type` is left as the caller set it.
const Value* ClassObject::Find(std::string_view member, const MemberType** type) const {
    for (std::size_t i = 0; i < meta->memberNames.size(); ++i) {
        if (meta->memberNames[i] != member) continue;
        if (type) *type = &meta->memberTypes[i];
        return &values[i];
    }
    return nullptr;
}

// Ids already in the map are stepped over: with 1 and 2 taken and nextFreeId at 1, the object gets
// 3 and the next search starts at 4.
std::int32_t Document::Add(Object object) {
    while (objects.contains(nextFreeId)) ++nextFreeId;
    const std::int32_t id = nextFreeId++;
    objects.emplace(id, std::move(object));
    return id;
}

// The pointer survives later insertions, because unordered_map does not move its elements when it
// rehashes.
const Object* Document::Find(std::int32_t id) const {
    auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

// Covers more values than RecordType declares, so that a message can also name a record the reader
// refuses. The gap from 18 to 20 falls to the default.
std::string_view RecordTypeName(int recordType) {
    switch (recordType) {
        case 0:
            return "SerializedStreamHeader";
        case 1:
            return "ClassWithId";
        case 2:
            return "SystemClassWithMembers";
        case 3:
            return "ClassWithMembers";
        case 4:
            return "SystemClassWithMembersAndTypes";
        case 5:
            return "ClassWithMembersAndTypes";
        case 6:
            return "BinaryObjectString";
        case 7:
            return "BinaryArray";
        case 8:
            return "MemberPrimitiveTyped";
        case 9:
            return "MemberReference";
        case 10:
            return "ObjectNull";
        case 11:
            return "MessageEnd";
        case 12:
            return "BinaryLibrary";
        case 13:
            return "ObjectNullMultiple256";
        case 14:
            return "ObjectNullMultiple";
        case 15:
            return "ArraySinglePrimitive";
        case 16:
            return "ArraySingleObject";
        case 17:
            return "ArraySingleString";
        case 21:
            return "MethodCall";
        case 22:
            return "MethodReturn";
        default:
            return "unknown";
    }
}

}  // namespace game::nrbf
