#pragma once
// The builders of each part kind's working template and tray look; RegisterRoverTemplates picks them by
// the kind's name. Models are made here, once per call, and shared by every copy.

#include "engine/core/templates.h"
#include "game/level/level_records.h"

namespace game {

engine::TemplateBuilder BodyPartTemplate(const RoverPart& part);
engine::TemplateBuilder BodyVisualsTemplate();
/// `spiked` adds the spikes and their button.
engine::TemplateBuilder WheelPartTemplate(const RoverPart& part, bool spiked);
engine::TemplateBuilder WheelVisualsTemplate(const RoverPart& part, bool spiked);
engine::TemplateBuilder FanPartTemplate(const RoverPart& part);
engine::TemplateBuilder FanVisualsTemplate();
engine::TemplateBuilder RocketPartTemplate(const RoverPart& part);
engine::TemplateBuilder RocketVisualsTemplate();
engine::TemplateBuilder WingsPartTemplate(const RoverPart& part);
engine::TemplateBuilder WingsVisualsTemplate();

}  // namespace game
