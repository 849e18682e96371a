#pragma once
/// What the ads layer adds to start-up: the templates of its canvases (the placeholder adverts, the
/// consent panel, the floating message) and the module kinds "AdsManagerInitModule" and
/// "FloatingMessageInitModule" that init.json may name.

namespace game {

/// Registers both in the current context; call it before init.json is read.
void RegisterAdsStartup();

}  // namespace game
