#pragma once
/// CurrencyCloudController: coins (or any other kind of element, a *cloud*) that burst out of the place a
/// reward is shown, hang a moment and fly into a counter, which bumps as they land; and a floating caption
/// that pops up and drifts away. One per scene, in the UI.
///
/// Each cloud has its own pool of element copies (10 made on first use, more on demand). A flight plays
/// entirely on the per-frame list in real time, so it runs at the same speed whatever the game's time
/// scale (also at 0, on a paused game).
///
/// Positions are canvas positions: canvas units from the bottom-left corner of the canvas, as the last
/// layout placed the rectangles. An element flies to its target's pivot, and is parented under the target
/// for the flight (so it draws with it and is scaled by its bump).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/pool/generic.h"
#include "game/core/tween/callback.h"
#include "game/core/tween/case.h"

namespace game {

struct CurrencyFlight;

/// One kind of flying element: a name and the template of one element (a UI element with an image).
class FloatingCloudCase {
public:
    static constexpr int POOL_SIZE = 10;

    std::string name;
    /// The element template (`template` is a keyword).
    engine::Template templateObject;

    const std::string& Name() const { return name; }
    const engine::Template& Template() const { return templateObject; }
    /// The cloud's own pool (not in the pool registry); none before Init.
    PoolGeneric<engine::UIImage>* Pool() const { return pool_.get(); }

    /// Creates the pool "FloatingCloud_<name>": the template, 10 copies, growing, no container.
    void Init();

private:
    friend class CurrencyCloudController;
    std::unique_ptr<PoolGeneric<engine::UIImage>> pool_;
    /// The cloud's running flight, cut off when the next one starts.
    std::weak_ptr<CurrencyFlight> flight_;
};

class CurrencyCloudController : public engine::Behaviour {
public:
    static constexpr int DEFAULT_FONT_SIZE = 130;

    std::vector<FloatingCloudCase> floatingCloudCases;
    /// The caption shared by every cloud (a text on a UI element).
    engine::Ref<engine::Text> floatingText;
    /// Radius of the burst, in the target's canvas units.
    float cloudRadius = 1.0f;

    static engine::ContextStatic<engine::Ref<CurrencyCloudController>> currencyCloud;
    /// The clouds by the hash of their name (pointing into the controller's floatingCloudCases).
    static engine::ContextStatic<std::map<int, FloatingCloudCase*>> floatingCloudCasesLink;

    /// A hash of the name, stable within the process (used only to register and find clouds).
    static int StringToHash(std::string_view cloudName);

    /// Flies `elementsAmount` elements of the cloud registered under `hash` from `origin` to `target`;
    /// `onCurrencyHittedTarget` runs once, when the first one lands. Copies still out from an earlier flight
    /// of the cloud go back to the pool first, and that flight stops calling back. A non-empty `text` also
    /// pops the caption up at the origin. An unregistered hash logs an error and flies nothing.
    static void SpawnCurrency(int hash, engine::RectTransform& origin, engine::RectTransform& target,
                              int elementsAmount, std::string_view text,
                              TweenCallback onCurrencyHittedTarget = {});
    /// Pops the caption up at `position` (canvas units) under `target` and lets it drift away; an empty
    /// `text` does nothing.
    static void FloatingText(std::string_view text, engine::RectTransform& target, const engine::Vec2& position,
                             int fontSize = DEFAULT_FONT_SIZE);

protected:
    /// Registers the clouds by name; a second cloud of one name is skipped with an error.
    void OnCreate() override;
    /// Forgets the clouds, which live in this controller.
    void OnDestroy() override;

private:
    void Fly(FloatingCloudCase& cloud, engine::RectTransform& origin, engine::RectTransform& target,
             int elementsAmount, TweenCallback onCurrencyHittedTarget);
    /// Shows the caption: pop in, then fade and drift up over `driftTime` seconds.
    void ShowCaption(std::string_view text, engine::RectTransform& target, const engine::Vec2& position,
                     float driftTime);
    /// The caption's second half: fade out while drifting up, then switch off.
    void Drift(float driftTime);

    /// The caption's running grow, fade and drift, killed when it restarts.
    std::shared_ptr<TweenCase> captionCases_[3];
};

}  // namespace game
