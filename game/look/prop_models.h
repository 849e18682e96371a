#pragma once
/// Templates of the props with behaviour or a place in the shipped levels. Every prop stands on its
/// origin (the bottom centre of its front; for the wall shelves, of the board, their brackets hanging
/// below), its front at z = 0 facing the camera and its body towards +z, so a level puts it where its
/// base goes.
///
/// Named children, for the prop behaviours to find:
/// - cup pyramid: "Cup 0" ... "Cup 5", bottom row first, each cup's origin at its centre;
/// - road block: "Visuals" (the intact barrier board), the pieces "Leg L", "Leg R" (seen while intact)
///   and "Board L", "Board R" (the broken halves, to hide while intact), each origin at its centre;
/// - bedside drawer: "Cabinet", and under the pivot "Drawers" the drawers "upperShelf" and
///   "lowerShelf", whose local z is how far each stands out (0.7 is shut, larger stands out further
///   towards the camera).

#include "engine/core/templates.h"

namespace game::look {

engine::TemplateBuilder CupPyramidTemplate();
engine::TemplateBuilder RoadBlockTemplate();
engine::TemplateBuilder BedsideDrawerTemplate();
/// A floor lamp.
engine::TemplateBuilder LampTemplate();
/// A wall shelf with a plant and a little box.
engine::TemplateBuilder ShelfTemplate();
/// A wall shelf holding a row of books; `seed` picks the books.
engine::TemplateBuilder ShelfWithBooksTemplate(unsigned seed);

/// Where a drawer of the bedside drawer is shut.
inline constexpr float DRAWER_SHUT_Z = 0.7f;

}  // namespace game::look
