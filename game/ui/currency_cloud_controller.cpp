/*
 * Runs reward flights and the floating caption as chains of tweens, where the end of one step
 * starts the next. SpawnCurrency looks a cloud up by hash and hands it to Fly, which bursts pooled
 * copies outward; FlyHome then sends them to the target and Land reports the first arrival and
 * bumps the target. The tween callbacks share one CurrencyFlight and keep it alive, while the
 * cloud holds it only weakly. The caption goes through ShowCaption, then Drift. The static entry
 * points rely on OnCreate having registered the controller and its clouds.
 */
#include "game/ui/currency_cloud_controller.h"

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "game/core/tween/tween.h"
#include "game/core/tween/case_storage.h"
#include "game/core/tween/transform.h"
#include "game/core/tween/ui_targets.h"

namespace game {

/// One call of SpawnCurrency: lives as long as one of its elements is still flying.
struct CurrencyFlight {
    // May be empty, so Land tests it before the call.
    TweenCallback onCurrencyHittedTarget;
    bool currencyHittedTarget = false;
    engine::Ref<engine::RectTransform> target;
    /// The target's running bump: its grow, then its return.
    std::shared_ptr<TweenCase> bumpCase;
    /// A later flight of the same cloud took the copies back.
    bool cutOff = false;
};

namespace {

// Times are in seconds. An element lands 0.8 to 1.0 s after its spawn: 0.2 to 0.4 of burst, 0.1 of
// hang and 0.5 of flight. The random burst time is what spreads the landings.
constexpr float FADE_IN_TIME = 0.2f;
constexpr float BURST_MIN_TIME = 0.2f;
constexpr float BURST_MAX_TIME = 0.4f;
constexpr float HANG_TIME = 0.1f;
constexpr float FLY_TIME = 0.5f;
constexpr float FLYING_SCALE = 0.3f;
constexpr float BUMP_SCALE = 1.2f;
constexpr float BUMP_GROW_TIME = 0.15f;
constexpr float BUMP_RETURN_TIME = 0.1f;
/// A landing bumps the target again only once the running bump has got this far.
constexpr float BUMP_RESTART_PROGRESS = 0.8f;
constexpr float CAPTION_GROW_TIME = 0.3f;
constexpr float FLIGHT_CAPTION_DRIFT_TIME = 0.5f;
constexpr float FLOATING_CAPTION_DRIFT_TIME = 1.2f;
constexpr float CAPTION_RISE = 0.1f;

/// Where the last layout put the rectangle's pivot, canvas units.
engine::Vec2 PivotPoint(const engine::RectTransform& rect) {
    const engine::UiRect& placed = rect.GetRect();
    return placed.min + placed.Size() * rect.pivot;
}

/// Parents `element` under `target`, anchored at the target's pivot and placed at canvas position `at`.
void PlaceUnder(engine::RectTransform& element, engine::RectTransform& target, const engine::Vec2& at) {
    element.GetTransform().SetParent(&target.GetTransform(), false);
    element.anchorMin = element.anchorMax = target.pivot;
    // With the anchor on the target's pivot, (0, 0) means "arrived". For a target pivot at (120,
    // 210) and `at` = (20, 10), the element starts at (-100, -200).
    element.anchoredPosition = at - PivotPoint(target);
}

void Bump(const std::shared_ptr<CurrencyFlight>& flight, engine::Transform& target) {
    // Landings come close together, so one that falls early in a running bump is absorbed. A grow
    // of 0.15 s has to reach 0.8 before another landing replaces it.
    if (flight->bumpCase && flight->bumpCase->state < BUMP_RESTART_PROGRESS) return;
    if (flight->bumpCase) flight->bumpCase->Kill();
    // The return must run even when the flight is over by then, so the grow holds the flight only weakly.
    flight->bumpCase = DOScale(target, BUMP_SCALE, BUMP_GROW_TIME, true)
                           ->OnComplete([weakFlight = std::weak_ptr(flight), grown = &target] {
                               // A strong capture here would also form a cycle: the flight owns
                               // bumpCase, whose callback would own the flight. Storing the return
                               // as bumpCase lets the next landing find it and apply the same
                               // progress test.
                               auto settle = DOScale(*grown, 1.0f, BUMP_RETURN_TIME, true);
                               if (const auto alive = weakFlight.lock()) alive->bumpCase = std::move(settle);
                           });
}

void Land(const std::shared_ptr<CurrencyFlight>& flight, engine::Object& element) {
    // A cut-off flight must neither call back nor touch the element, which the newer flight may
    // already be using.
    if (flight->cutOff) return;
    if (!flight->currencyHittedTarget) {
        flight->currencyHittedTarget = true;
        if (flight->onCurrencyHittedTarget) flight->onCurrencyHittedTarget.Invoke();
    }
    // Looked up only after the callback, which runs even when the target is gone.
    engine::RectTransform* target = flight->target.Get();
    if (!target) return;
    Bump(flight, target->GetTransform());
    element.GetTransform().SetParent(&target->GetTransform(), false);
    element.SetActive(false);
}

/// After the burst: the hang, then the shrinking flight into the target's pivot.
void FlyHome(const std::shared_ptr<CurrencyFlight>& flight, engine::RectTransform& element) {
    Tween::DelayedCall(
        HANG_TIME,
        [flight, flying = engine::Ref<engine::RectTransform>(&element)] {
            engine::RectTransform* rect = flying.Get();
            // Tested after the hang, because the element can vanish or a newer flight can start
            // while this call waits.
            if (!rect || flight->cutOff) return;
            DOScale(rect->GetTransform(), FLYING_SCALE, FLY_TIME, true)->SetEasing(Ease::Type::ExpoIn);
            // Zero is the target's pivot, thanks to the anchors set in PlaceUnder. It takes as
            // long as the shrink, so the element arrives just as it reaches its smallest scale.
            DOAnchoredPosition(*rect, engine::Vec2(0.0f), FLY_TIME, true)
                ->SetEasing(Ease::Type::SineIn)
                ->OnComplete([flight, rect] { Land(flight, rect->GetObject()); });
        },
        true);
}

}  // namespace

// OnCreate fills both of these and OnDestroy clears them together, so a cloud found in the map
// comes with a controller to run it.
engine::ContextStatic<engine::Ref<CurrencyCloudController>> CurrencyCloudController::currencyCloud;
engine::ContextStatic<std::map<int, FloatingCloudCase*>> CurrencyCloudController::floatingCloudCasesLink;

void FloatingCloudCase::Init() {
    pool_ = std::make_unique<PoolGeneric<engine::UIImage>>(
        PoolSettings("FloatingCloud_" + name, templateObject, POOL_SIZE, true));
}

int CurrencyCloudController::StringToHash(std::string_view cloudName) {
    // Keeps the low 32 bits of the standard hash, so the result can be negative. The standard
    // fixes no values for it, so don't save one or write one into content.
    return static_cast<int>(static_cast<std::uint32_t>(std::hash<std::string_view>{}(cloudName)));
}

void CurrencyCloudController::OnCreate() {
    currencyCloud = this;
    auto& link = floatingCloudCasesLink.Get();
    link.clear();
    for (FloatingCloudCase& cloud : floatingCloudCases) {
        const int key = StringToHash(cloud.name);
        if (link.contains(key)) {
            engine::GetLog().Error("Cloud " + cloud.name + " already registered!");
            continue;
        }
        cloud.Init();
        // The map keeps the address of the vector's element, so floatingCloudCases must not grow
        // or be reassigned after this.
        link.emplace(key, &cloud);
    }
}

void CurrencyCloudController::OnDestroy() {
    // When another controller has already registered itself, the map holds its clouds and must be
    // left alone.
    if (const CurrencyCloudController* current = currencyCloud->Get(); current && current != this) return;
    floatingCloudCasesLink->clear();
    currencyCloud = nullptr;
}

void CurrencyCloudController::SpawnCurrency(int hash, engine::RectTransform& origin,
                                            engine::RectTransform& target, int elementsAmount,
                                            std::string_view text, TweenCallback onCurrencyHittedTarget) {
    const auto& link = floatingCloudCasesLink.Get();
    const auto found = link.find(hash);
    if (found == link.end()) {
        engine::GetLog().Error("Cloud with hash " + std::to_string(hash) + " isn't registered!");
        return;
    }
    CurrencyCloudController& controller = *currencyCloud->Get();
    controller.Fly(*found->second, origin, target, elementsAmount, std::move(onCurrencyHittedTarget));
    // The caption starts at the origin but is parented under the target, like the elements.
    if (!text.empty()) controller.ShowCaption(text, target, PivotPoint(origin), FLIGHT_CAPTION_DRIFT_TIME);
}

void CurrencyCloudController::FloatingText(std::string_view text, engine::RectTransform& target,
                                           const engine::Vec2& position, int fontSize) {
    if (text.empty()) return;
    CurrencyCloudController& controller = *currencyCloud->Get();
    // The size stays on the shared text, so later captions from SpawnCurrency, which sets none,
    // use it too.
    controller.floatingText->fontSize = static_cast<float>(fontSize);
    controller.ShowCaption(text, target, position, FLOATING_CAPTION_DRIFT_TIME);
}

void CurrencyCloudController::Fly(FloatingCloudCase& cloud, engine::RectTransform& origin,
                                  engine::RectTransform& target, int elementsAmount,
                                  TweenCallback onCurrencyHittedTarget) {
    // Marked before the copies are reused: pending callbacks of the earlier flight still point at
    // them and check this flag. If none of its elements had landed, its callback never runs.
    if (const auto earlier = cloud.flight_.lock()) earlier->cutOff = true;
    cloud.flight_.reset();
    cloud.pool_->ReturnToPoolEverything(true);

    // The record lives as long as its coins' tween callbacks, in the same kept memory as tween cases: a
    // finished flight's memory goes to the next one, so a reward's flight allocates nothing once warm.
    auto flight = std::allocate_shared<CurrencyFlight>(TweenCaseAllocator<CurrencyFlight>());
    flight->onCurrencyHittedTarget = std::move(onCurrencyHittedTarget);
    flight->target = &target;
    cloud.flight_ = flight;

    engine::Random& random = engine::Context::Current().random;
    const engine::Vec2 start = PivotPoint(origin);
    // With an amount of zero or less nothing flies, so nothing lands and the callback doesn't run.
    for (int i = 0; i < elementsAmount; ++i) {
        engine::UIImage* image = cloud.pool_->GetPooledComponent(true);
        engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        PlaceUnder(*rect, target, start);
        engine::Transform& transform = rect->GetTransform();
        transform.SetLocalRotation(glm::identity<engine::Quat>());
        // A copy that has flown before was left at FLYING_SCALE, so its scale has to be restored.
        transform.SetLocalScale(engine::Vec3(1.0f));

        // Starts transparent; the fade takes 0.2 s, no longer than the shortest burst.
        image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        DOFade(*image, 1.0f, FADE_IN_TIME, true);
        // A random point within cloudRadius of the start, as an offset from the target's pivot.
        const engine::Vec2 burst = rect->anchoredPosition + random.InsideUnitCircle() * cloudRadius;
        DOAnchoredPosition(*rect, burst, random.Range(BURST_MIN_TIME, BURST_MAX_TIME), true)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([flight, rect] { FlyHome(flight, *rect); });
    }
}

void CurrencyCloudController::ShowCaption(std::string_view text, engine::RectTransform& target,
                                          const engine::Vec2& position, float driftTime) {
    engine::Text& caption = *floatingText;
    engine::RectTransform& rect = *caption.GetComponent<engine::RectTransform>();
    engine::Transform& transform = caption.GetTransform();
    // An earlier drift left running would fade the new caption and switch it off when it ends.
    for (auto& running : captionCases_) {
        if (running) running->Kill();
        running.reset();
    }

    caption.GetObject().SetActive(true);
    caption.SetText(text);
    transform.SetLocalScale(engine::Vec3(0.0f));
    // The transform has no "move to last sibling", so leave the target first when already under it.
    if (transform.Parent() == &target.GetTransform()) transform.SetParent(nullptr, false);
    PlaceUnder(rect, target, position);
    // The last Drift may have left the text fully faded.
    caption.SetAlpha(1.0f);

    captionCases_[0] = DOScale(transform, 1.0f, CAPTION_GROW_TIME, true)
                           ->SetEasing(Ease::Type::CubicOut)
                           ->OnComplete([owner = engine::Ref<CurrencyCloudController>(this), driftTime] {
                               if (CurrencyCloudController* controller = owner.Get()) controller->Drift(driftTime);
                           });
}

// Begins once the 0.3 s grow is done, so a caption lasts 0.8 s with a flight and 1.5 s from
// FloatingText.
void CurrencyCloudController::Drift(float driftTime) {
    engine::Text* caption = floatingText.Get();
    if (!caption) return;
    engine::RectTransform& rect = *caption->GetComponent<engine::RectTransform>();
    captionCases_[1] = DOFade(*caption, 0.0f, driftTime, true)->SetEasing(Ease::Type::ExpoIn);
    // Lasts as long as the fade, so its end can switch the object off when the text is already
    // invisible.
    captionCases_[2] = DOAnchoredPosition(rect, rect.anchoredPosition + engine::Vec2(0.0f, CAPTION_RISE), driftTime,
                                          true)
                           ->SetEasing(Ease::Type::QuadIn)
                           ->OnComplete([shown = engine::Ref<engine::Text>(caption)] {
                               if (engine::Text* done = shown.Get()) done->GetObject().SetActive(false);
                           });
}

}  // namespace game
