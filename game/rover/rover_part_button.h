#pragma once
/// RoverPartButton: the on-screen control button of one kind of mounted part, shared by every mounted
/// part of that kind (the in-game page groups them and calls Init at the launch). It forwards the
/// player's presses to its parts' button operations, gives a press the power-up sound and a pushed-in
/// look, and runs the kind's cooldown.
///
/// - Momentary kind: a press pushes the face in and presses the parts; the release raises it and releases
///   them. With a cooldown the release also locks the button (its `button` off) for `cooldownTime`
///   seconds, with `progressImage` filling down from 1 to 0; a press during the lock is ignored, and so
///   is the release after it.
/// - Toggle kind: each press flips it on (pushed in, parts pressed) or off (raised, parts released);
///   releases and clicks do nothing.
///
/// The face is the button's own element: raised at anchored (0, 15) with its drop shadow `buttonShadow`,
/// pushed in at (0, 0) without it. The button's press, release and click events are heard while this
/// behaviour is enabled.
///
/// `button` and, for kinds with a cooldown, `progressImage` must be set; the other elements are looks.
/// The part kind's icon is found by its `buttonSprite` through `iconForSprite`, which the screen that
/// builds the button sets (the icons belong to the screens).

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/level/level_records.h"

namespace game {

class RoverPartBehavior;

class RoverPartButton : public engine::Behaviour {
public:
    static constexpr engine::Vec2 RAISED_FACE_POSITION{0.0f, 15.0f};
    static constexpr engine::Vec2 PUSHED_FACE_POSITION{0.0f, 0.0f};

    RoverPartButton() : engine::Behaviour(engine::TickNone) {}

    engine::Ref<engine::UIImage> iconImage;
    engine::Ref<engine::Shadow> buttonShadow;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::UIImage> toggleBottomImage;
    engine::Ref<engine::UIImage> progressImage;
    /// Number of parts the button was set up with.
    int partCount = 0;
    /// The icon a part kind's `buttonSprite` names (nullptr: none).
    engine::IconPainter (*iconForSprite)(std::string_view buttonSprite) = nullptr;

    const std::vector<engine::Ref<RoverPartBehavior>>& Parts() const { return parts; }
    void SetParts(const std::vector<RoverPartBehavior*>& roverParts);
    const RoverPart* Data() const { return data; }
    void SetData(const RoverPart* value) { data = value; }
    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool value) { isPressed = value; }

    /// Sets the button up for the part kind `partData` and the mounted parts of that kind, in the order
    /// they were mounted: icon and colours, the toggle base or the cooldown fill, the face's rest place.
    void Init(const RoverPart& partData, const std::vector<RoverPartBehavior*>& roverParts);

    void OnPressed();
    void OnReleased();
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PushIn();
    void Raise();
    void SetFacePosition(const engine::Vec2& position);
    void StartCooldown();
    /// Whether the button takes presses: not while a cooldown runs.
    bool Unlocked() const;
    template <typename Operation>
    void ForEachPart(Operation operation);

    std::vector<engine::Ref<RoverPartBehavior>> parts;
    const RoverPart* data = nullptr;
    bool isPressed = false;
    engine::Event<>::Token pressToken_ = 0;
    engine::Event<>::Token releaseToken_ = 0;
    engine::Event<>::Token clickToken_ = 0;
};

}  // namespace game
