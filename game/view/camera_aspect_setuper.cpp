/*
 * Chooses a camera pose for the screen's width over height and keeps it for others to read.
 * Creation registers the setuper as the live instance, and enabling it runs GetSettings, which
 * sorts that instance's poses, picks or blends one and stores a copy. CurrentSettings then returns
 * the copy without choosing again.
 */
#include "game/view/camera_aspect_setuper.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>

namespace game {

namespace {

// A copy, not a pointer into the poses, so sorting or editing them later leaves the choice as it
// was.
engine::ContextStatic<CameraAspectSetuper::AspectRatioSettings> currentSettings;

CameraAspectSetuper& LiveSetuper() {
    CameraAspectSetuper* setuper = CameraAspectSetuper::instance.Get().Get();
    if (!setuper) throw std::logic_error("[CameraAspectSetuper] no CameraAspectSetuper exists in the scene");
    return *setuper;
}

// Widest first; equal ratios keep their authored order.
void SortWidestFirst(std::vector<CameraAspectSetuper::AspectRatioSettings>& poses) {
    std::stable_sort(poses.begin(), poses.end(),
                     [](const auto& a, const auto& b) { return a.aspectRatio > b.aspectRatio; });
}

}  // namespace

engine::ContextStatic<engine::Ref<CameraAspectSetuper>> CameraAspectSetuper::instance;

std::vector<CameraAspectSetuper::AspectRatioSettings>& CameraAspectSetuper::Settings() {
    return LiveSetuper().settings;
}

const CameraAspectSetuper::AspectRatioSettings& CameraAspectSetuper::CurrentSettings() {
    return currentSettings.Get();
}

const CameraAspectSetuper::AspectRatioSettings& CameraAspectSetuper::GetSettings() {
    std::vector<AspectRatioSettings>& poses = Settings();
    SortWidestFirst(poses);
    const float ratio = engine::Context::Current().screen.Aspect();

    // Starts from the narrowest pose, which remains the answer when the screen is narrower than
    // all of them.
    AspectRatioSettings chosen = poses.empty() ? AspectRatioSettings{} : poses.back();
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const AspectRatioSettings& pose = poses[i];
        if (ratio == pose.aspectRatio) {
            chosen = pose;
            break;
        }
        if (ratio > pose.aspectRatio) {
            if (i == 0) {
                chosen = pose;
            } else {
                const AspectRatioSettings& bigger = poses[i - 1];
                // With ratios 0.75, 0.5625 and 0.45, a screen of 0.5 stops at 0.45 and blends by
                // 0.05 / 0.1125, about 0.44, towards 0.5625. The divisor cannot be zero: the loop
                // passed `bigger` only because the screen is narrower than it.
                chosen = GetInterpolatedSettings(
                    pose, bigger, (ratio - pose.aspectRatio) / (bigger.aspectRatio - pose.aspectRatio));
            }
            break;
        }
    }
    currentSettings = chosen;
    return currentSettings.Get();
}

CameraAspectSetuper::AspectRatioSettings CameraAspectSetuper::GetInterpolatedSettings(
    const AspectRatioSettings& smallerSettings, const AspectRatioSettings& biggerSettings,
    float interpolationCoef) {
    const float t = engine::Clamp01(interpolationCoef);
    AspectRatioSettings blended;
    blended.ratioLabel = "interpolated";
    blended.startPosition = glm::mix(smallerSettings.startPosition, biggerSettings.startPosition, t);
    // Angles are blended as plain numbers, not the short way round: halfway between 350 and 10 is
    // 180. Neighbouring poses should therefore use nearby values.
    blended.startRotation = glm::mix(smallerSettings.startRotation, biggerSettings.startRotation, t);
    blended.targetOffset = glm::mix(smallerSettings.targetOffset, biggerSettings.targetOffset, t);
    blended.targetRotationOffset =
        glm::mix(smallerSettings.targetRotationOffset, biggerSettings.targetRotationOffset, t);
    return blended;
}

void CameraAspectSetuper::OnCreate() {
    instance = this;
}

void CameraAspectSetuper::OnEnable() {
    // Called for its side effect of filling CurrentSettings. It goes through `instance`, so
    // OnCreate must have run.
    GetSettings();
}

void CameraAspectSetuper::OnDestroy() {
    // A newer setuper may have taken over the instance; then it must stay registered.
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace game
