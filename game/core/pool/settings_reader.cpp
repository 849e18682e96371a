/*
 * Turns content nodes into pool descriptions, reporting problems on the node concerned and
 * carrying on, so one pass can list several errors. The list reader calls ReadPoolSettings for
 * each element and adds the check for repeated names, which needs all of them together.
 */
#include "game/core/pool/settings_reader.h"

#include <array>
#include <set>

#include "engine/core/context.h"

namespace game {

namespace {
constexpr std::array<engine::ContentName<PoolType>, 2> POOL_TYPE_NAMES{{
    {"Single", PoolType::Single},
    {"Multi", PoolType::Multi},
}};

// An unknown name yields an unset template whether or not it is reported; the check only decides
// about the error.
engine::Template ReadTemplate(const engine::ContentNode& node, TemplateCheck check) {
    const std::string name = node.AsString();
    if (name.empty()) return {};  // missing or malformed: already reported
    const engine::Template& found = engine::Context::Current().templates.Get(name);
    if (!found.IsSet() && check == TemplateCheck::Registered) node.Error("unknown template \"" + name + "\"");
    return found;
}
}  // namespace

PoolSettings ReadPoolSettings(const engine::ContentNode& node, TemplateCheck check) {
    PoolSettings settings;
    settings.name = node.String("name");
    settings.type = node.EnumOr<PoolType>("type", POOL_TYPE_NAMES, PoolType::Single);
    // The fallback is the struct's own default. A size of 0 is accepted: a growing pool then makes
    // its first copy on the first hand-out.
    settings.size = node.IntOr("size", settings.size, {.min = 0, .max = 100000});
    settings.autoSizeIncrement = node.BoolOr("autoSizeIncrement", settings.autoSizeIncrement);
    if (settings.type == PoolType::Single) {
        settings.singlePoolTemplate = ReadTemplate(node.Field("singlePoolTemplate"), check);
        return settings;
    }
    for (const engine::ContentNode& entry : node.Array("multiPoolTemplatesList", 1)) {
        // Weights are kept as written and not rebalanced here. The draw runs over 1 to 100, so
        // they should add up to 100.
        settings.multiPoolTemplatesList.emplace_back(ReadTemplate(entry.Field("template"), check),
                                                     entry.Int("weight", {.min = 0, .max = 100}),
                                                     entry.BoolOr("isWeightLocked", false));
    }
    return settings;
}

std::vector<PoolSettings> ReadPoolSettingsList(const engine::ContentNode& array, TemplateCheck check) {
    std::vector<PoolSettings> pools;
    std::set<std::string, std::less<>> names;
    for (const engine::ContentNode& node : array.Elements()) {
        pools.push_back(ReadPoolSettings(node, check));
        const std::string& name = pools.back().name;
        // Empty names are left out, so two nameless pools are not reported as duplicates. A
        // repeated name is reported but its description stays in the result.
        if (!name.empty() && !names.insert(name).second) {
            node.Field("name").Error("pool name \"" + name + "\" is used by an earlier pool");
        }
    }
    return pools;
}

}  // namespace game
