/*
 * Chooses the builder for each prop kind's look and registers the templates a level is laid out
 * from. The database supplies each prop's kind and template name, so the kind picks the look and
 * the name is only the key it is stored under. Nothing is kept here between calls.
 */
#include "game/look/look_templates.h"

#include <string>

#include "game/look/decor_models.h"
#include "game/look/prop_models.h"
#include "game/look/wall_materials.h"

namespace game::look {

engine::TemplateBuilder PropTemplate(Item kind) {
    switch (kind) {
        case Item::Shelf: return ShelfTemplate();
        case Item::StackedShelf: return StackedShelfTemplate();
        case Item::BadsideDrawer: return BedsideDrawerTemplate();
        case Item::LowShelf: return LowShelfTemplate();
        case Item::TVSet: return TvSetTemplate();
        case Item::Picture: return PictureTemplate();
        case Item::WallClock: return WallClockTemplate();
        case Item::Lamp: return LampTemplate();
        case Item::Lamp2: return TableLampTemplate();
        case Item::WallLamp: return WallLampTemplate();
        case Item::Door: return DoorTemplate();
        case Item::Pano: return PanoTemplate();
        case Item::Window: return WindowTemplate();
        case Item::CupPyramid: return CupPyramidTemplate();
        case Item::RoadBlock: return RoadBlockTemplate();
        // The three book shelves share one builder and differ only in the number passed.
        case Item::ShelfWithBooks: return ShelfWithBooksTemplate(1u);
        case Item::ShelfWithBooks2: return ShelfWithBooksTemplate(2u);
        case Item::ShelfWithBooks3: return ShelfWithBooksTemplate(3u);
        case Item::FinishTape: return FinishTapeTemplate();
    }
    // Reached only by a value outside the enumeration, such as 5, or by a new kind that has no
    // case yet.
    return ShelfTemplate();
}

void RegisterLookTemplates(engine::Templates& templates, const LevelDatabase& levels, const TrackSize& track) {
    templates.Register(std::string(COIN_TEMPLATE), CoinTemplate());
    templates.Register(std::string(TAPE_TEMPLATE), TapeTemplate(track));
    templates.Register(std::string(FINISH_TEMPLATE), FinishTemplate());
    // An empty prop list leaves just the three fixed templates above.
    for (const Prop& prop : levels.prop) templates.Register(prop.templateName, PropTemplate(prop.type));
}

}  // namespace game::look
