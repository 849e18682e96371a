/*
 * Gives tests two records and a filled sample garage. Each record's Layout() builds its field list
 * once, on the first call, and hands out that same object afterwards; a garage holds its parts
 * through an optional vector. Equality compares every listed field.
 */
#pragma once
// Records that use every member kind a layout can map, for the serializer's tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/save/controller_records.h"

namespace game::testing {

struct PartRecord {
    std::string name;
    bool enabled = false;
    float weight = 0.0f;

    bool operator==(const PartRecord&) const = default;
    static const RecordLayout<PartRecord>& Layout() {
        static const RecordLayout<PartRecord> layout(
            "CardboardRover.PartRecord", GAME_LIBRARY,
            {Field("name", &PartRecord::name), Field("enabled", &PartRecord::enabled),
             Field("weight", &PartRecord::weight)});
        return layout;
    }
};

struct GarageRecord : SaveObject<GarageRecord> {
    std::vector<std::int32_t> ids;
    std::int32_t visits = 1;
    std::string label;
    // Unset and set-but-empty are different values here: std::optional compares them as unequal.
    std::optional<std::vector<PartRecord>> parts;

    bool operator==(const GarageRecord& other) const {
        return ids == other.ids && visits == other.visits && label == other.label && parts == other.parts;
    }
    static const RecordLayout<GarageRecord>& Layout() {
        static const RecordLayout<GarageRecord> layout(
            "CardboardRover.GarageRecord", GAME_LIBRARY,
            {Field("ids", &GarageRecord::ids), Field("visits", &GarageRecord::visits),
             Field("label", &GarageRecord::label), Field("parts", &GarageRecord::parts)});
        return layout;
    }
};

inline GarageRecord FullGarage() {
    GarageRecord garage;
    garage.ids = {3, -5, 2147483647};
    garage.visits = -1;
    garage.label = "Garage \xc3\xa9t\xc3\xa9 \xe2\x9c\x93";  // "Garage été ✓": multi-byte UTF-8
    // The empty name and the tiny weight are edge cases: written with six decimals, -1.5e-7 would
    // be read back as zero.
    garage.parts = std::vector<PartRecord>{{"wheel", true, 0.25f}, {"", false, -1.5e-7f}};
    return garage;
}

}  // namespace game::testing
