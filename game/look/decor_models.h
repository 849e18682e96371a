#pragma once
/// Templates of the decor props: furniture and things on the walls that only dress the room.
///
/// Standing decor (stacked shelf, low shelf, TV set, table lamp) stands like the other props: origin at
/// the bottom centre of its front, body towards +z. Wall decor (picture, wall clock, wall lamp, door,
/// panorama, window) hangs with its back on its origin, body towards -z, so a
/// level puts it at the back wall's z; the door's origin is the bottom of its back, so it stands on the
/// floor.

#include "engine/core/templates.h"

namespace game::look {

engine::TemplateBuilder StackedShelfTemplate();
engine::TemplateBuilder LowShelfTemplate();
engine::TemplateBuilder TvSetTemplate();
engine::TemplateBuilder PictureTemplate();
engine::TemplateBuilder WallClockTemplate();
/// A table lamp (the second lamp kind).
engine::TemplateBuilder TableLampTemplate();
engine::TemplateBuilder WallLampTemplate();
engine::TemplateBuilder DoorTemplate();
/// A wide panoramic picture of hills.
engine::TemplateBuilder PanoTemplate();
engine::TemplateBuilder WindowTemplate();

}  // namespace game::look
