#pragma once
/// CameraAspectSetuper: picks the camera pose authored for the screen's shape.
///
/// Phones differ in width over height, so the build-phase pose and the follow offsets are authored for a
/// few aspect ratios (content/camera.json). When the setuper is enabled it sorts them widest first and takes
/// the one that matches the screen, or blends the two authored ratios the screen lies between; a screen
/// outside the authored range takes the nearest end. The choice is made when the game scene starts (the
/// camera copies it on its first frame) and again by the camera whenever the screen changes size.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class CameraAspectSetuper : public engine::Behaviour {
public:
    /// One authored pose. Angles are Euler degrees; offsets are from the followed rover's pose.
    struct AspectRatioSettings {
        std::string ratioLabel = "new ratio";     ///< for the author only
        float aspectRatio = 0.0f;                 ///< screen width / height this pose is made for
        engine::Vec3 startPosition{0.0f};         ///< camera position in the build phase
        engine::Vec3 startRotation{0.0f};         ///< camera Euler angles in the build phase
        engine::Vec3 targetOffset{0.0f};          ///< follow offset from the rover's position
        engine::Vec3 targetRotationOffset{0.0f};  ///< follow offset from the rover's Euler angles
    };

    explicit CameraAspectSetuper(std::vector<AspectRatioSettings> authored = {})
        : settings(std::move(authored)) {}

    /// The authored poses; GetSettings leaves them sorted by aspectRatio, largest first.
    std::vector<AspectRatioSettings> settings;

    /// The live setuper, or none.
    static engine::ContextStatic<engine::Ref<CameraAspectSetuper>> instance;

    /// The live setuper's poses (read and write). There must be a live setuper.
    static std::vector<AspectRatioSettings>& Settings();
    /// The pose chosen for this screen by the last GetSettings (a default record before the first).
    static const AspectRatioSettings& CurrentSettings();

    /// Sorts the live setuper's poses and chooses the one for Context::screen's width / height, which
    /// also becomes CurrentSettings. With no poses authored the answer is a default record.
    static const AspectRatioSettings& GetSettings();
    /// A pose "interpolated" from `smallerSettings` towards `biggerSettings` by the coefficient clamped to
    /// [0, 1], component by component; its aspectRatio is 0.
    static AspectRatioSettings GetInterpolatedSettings(const AspectRatioSettings& smallerSettings,
                                                       const AspectRatioSettings& biggerSettings,
                                                       float interpolationCoef);
    /// Does nothing: the camera takes its pose itself (CameraController copies CurrentSettings on its
    /// first frame and ResetLevel puts it there).
    static void ApplyAspectRatioSettings(const AspectRatioSettings& /*settings*/) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game
