// Reading one level file. Besides its fields, a level is checked against the database (the parts and
// prop kinds it names) and against its own body (the snap-point numbers it uses), since the loader and
// the rover take those for granted and would index past the body's points otherwise.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/level/level_records_reader.h"

namespace game {
namespace {

using engine::ContentNode;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::shared_ptr<const RoverPart> FindPart(const ContentNode& node, const LevelCatalogue& catalogue) {
    const std::string name = node.AsString();
    if (!node.Exists() || name.empty()) return nullptr;
    const auto found = catalogue.parts.find(name);
    if (found == catalogue.parts.end()) {
        if (!catalogue.partsIncomplete) node.Error("no rover part named " + Quoted(name));
        return nullptr;
    }
    return found->second;
}

// Snap-point numbers are checked against the body only when the body itself could be read.
class SlotChecker {
public:
    explicit SlotChecker(const RoverPart* body) : body_(body) {}

    /// Reads one snap-point number; reports it when the body has no such point.
    int Read(const ContentNode& node) const {
        const int slot = node.AsInt({.min = 0});
        if (node.Exists() && !Exists(slot)) {
            node.Error("snap point " + std::to_string(slot) + " does not exist on body " + Quoted(body_->name) +
                       (body_->snapPoints.empty() ? ", which has none"
                                                  : ", whose snap points are 0 to " +
                                                        std::to_string(body_->snapPoints.size() - 1)));
        }
        return slot;
    }

    bool Exists(int slot) const {
        return body_ == nullptr || (slot >= 0 && static_cast<std::size_t>(slot) < body_->snapPoints.size());
    }

private:
    const RoverPart* body_;
};

RoverPartData ReadPartData(const ContentNode& node, const LevelCatalogue& catalogue,
                           const SlotChecker& slots) {
    RoverPartData data;
    const ContentNode partNode = node.Field("part");
    data.part = FindPart(partNode, catalogue);
    if (data.part && data.part->type == RoverPartType::Body) {
        partNode.Error(Quoted(data.part->name) +
                       " is a Body; only wheels and boosters are mounted on a body");
    }
    data.isPlacedAlready = node.BoolOr("isPlacedAlready", false);
    // A part in the tray that fits nowhere could never be placed.
    const std::vector<ContentNode> allowed =
        data.isPlacedAlready ? node.ArrayOrEmpty("alowedSlots") : node.Array("alowedSlots", 1);
    for (const ContentNode& slot : allowed) data.alowedSlots.push_back(slots.Read(slot));
    if (data.isPlacedAlready) {
        data.slot = slots.Read(node.Field("slot"));
    } else {
        data.slot = node.IntOr("slot", 0, {.min = 0});
    }
    return data;
}

// Two fixed parts on one snap point would sit inside each other.
void CheckFixedSlots(const std::vector<ContentNode>& nodes, const std::vector<RoverPartData>& parts,
                     std::set<int>& fixedSlots) {
    std::map<int, std::size_t> holder;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].isPlacedAlready) continue;
        const auto [at, fresh] = holder.emplace(parts[i].slot, i);
        if (!fresh) {
            nodes[i].Field("slot").Error("snap point " + std::to_string(parts[i].slot) +
                                         " already holds parts[" + std::to_string(at->second) + "]");
        }
        fixedSlots.insert(parts[i].slot);
    }
}

PropSave ReadPropSave(const ContentNode& node, const LevelCatalogue& catalogue) {
    PropSave save;
    const ContentNode kindNode = node.Field("prop");
    if (const std::optional<Item> kind = ReadItem(kindNode)) {
        save.prop = *kind;
        if (!catalogue.propKinds.contains(*kind) && !catalogue.propKindsIncomplete) {
            kindNode.Error("the database has no prop entry for the kind " + Quoted(ItemName(*kind)));
        }
    }
    save.position = node.GetVec3("position");
    save.rotation = node.Vec3Or("rotation", engine::Vec3(0.0f));
    return save;
}

CardboardSave ReadCardboard(const ContentNode& node) {
    CardboardSave track;
    const std::vector<ContentNode> points = node.Array("points", 2);
    if (points.size() > MOST_TRACK_POINTS) {
        node.Field("points").Error(std::to_string(points.size()) + " points, more than the " +
                                   std::to_string(MOST_TRACK_POINTS) + " a track may have");
    }
    for (const ContentNode& point : points) {
        GroundPoint ground;
        ground.position = point.GetVec3("position");
        ground.leftKey = point.Vec3Or("leftKey", engine::Vec3(0.0f));
        ground.rightKey = point.Vec3Or("rightKey", engine::Vec3(0.0f));
        ground.battery = point.BoolOr("battery", false);
        track.points.push_back(ground);
    }
    track.position = node.GetVec3("position");
    track.startTape = node.BoolOr("startTape", false);
    track.endTape = node.BoolOr("endTape", false);
    return track;
}

}  // namespace

Level ReadLevel(const ContentNode& root, std::string name, const LevelCatalogue& catalogue) {
    Level level;
    level.name = std::move(name);
    const ContentNode bodyNode = root.Field("bodyPart");
    level.bodyPart = FindPart(bodyNode, catalogue);
    const RoverPart* body = level.bodyPart.get();
    if (body != nullptr && body->type != RoverPartType::Body) {
        bodyNode.Error(Quoted(body->name) + " is a " + RoverPartTypeName(body->type) + ", not a Body");
        body = nullptr;
    }
    // A body whose file is broken cannot say which snap points exist; its own errors say why.
    const SlotChecker slots(body);

    const std::vector<ContentNode> partNodes = root.Array("parts");
    for (const ContentNode& node : partNodes) level.parts.push_back(ReadPartData(node, catalogue, slots));
    std::set<int> fixedSlots;
    CheckFixedSlots(partNodes, level.parts, fixedSlots);

    const ContentNode activeNode = root.Field("activeSlots");
    bool leftToPlayer = false;
    for (const ContentNode& node : activeNode.Elements(1)) {
        const int slot = slots.Read(node);
        level.activeSlots.push_back(slot);
        // A number the body lacks is reported already; it is not counted against the player as well.
        leftToPlayer = leftToPlayer || !slots.Exists(slot) || !fixedSlots.contains(slot);
    }
    if (!level.activeSlots.empty() && !leftToPlayer) {
        activeNode.Error("no snap point is left to the player: each active one holds a fixed part");
    }

    for (const ContentNode& node : root.ArrayOrEmpty("itemSaves")) {
        level.itemSaves.push_back(ReadPropSave(node, catalogue));
    }
    level.finishPosition = root.GetVec3("finishPosition");
    for (const ContentNode& node : root.ArrayOrEmpty("cardboards"))
        level.cardboards.push_back(ReadCardboard(node));
    return level;
}

}  // namespace game
