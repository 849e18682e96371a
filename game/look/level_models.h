#pragma once
/// Templates of the objects a level lays out besides its props: the coin, the tape at track ends and
/// the finish. Each function returns the template's builder; the models are made once, when it is called.

#include "engine/core/templates.h"

namespace game::look {

/// The cross-section of the tracks the tape is stuck over (the track template's width and height).
struct TrackSize {
    float width = 1.6f;
    float height = 0.4f;
};

/// Root "Coin" (placed on the track's top surface, its up along the track's normal) with the child
/// "Visuals" holding the gold disc above the surface; the coin spins by turning "Visuals" about its
/// vertical axis.
engine::TemplateBuilder CoinTemplate();

/// Root "Tape": a strip of masking tape over the track's top and its camera side, centred on the
/// track end it is put at (the top surface's centre line there).
engine::TemplateBuilder TapeTemplate(const TrackSize& track);

/// Root "Finish", put half a unit above the track's top: a gate behind the track with a chequered
/// band across its top and a flag, and the child "Finish Tape" stretched between its posts at the
/// rover's height. The child "Finish Point" marks where the rover is handed over.
engine::TemplateBuilder FinishTemplate();

/// Root "FinishTape": a red and white ribbon on two short posts, the finish tape as a prop of its own.
engine::TemplateBuilder FinishTapeTemplate();

}  // namespace game::look
