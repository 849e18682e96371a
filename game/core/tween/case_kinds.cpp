/*
 * Ties next-frame cases to the tick counter of the list in their template argument.
 */
#include "game/core/tween/case_kinds.h"

#include "game/core/tween/tween.h"

namespace game {

template <TweenType LIST>
std::shared_ptr<TweenCase> TweenCaseNextFrameOf<LIST>::StartTween() {
    // With an offset of 2 at count 10, resultFrame is 12 and the check passes from 12 on.
    resultFrame = framesOffset + Tween::FramesCount(LIST);
    return TweenCaseNextFrame::StartTween();
}

template <TweenType LIST>
bool TweenCaseNextFrameOf<LIST>::CheckFrameState() {
    return resultFrame <= Tween::FramesCount(LIST);
}

template class TweenCaseNextFrameOf<TweenType::Update>;
template class TweenCaseNextFrameOf<TweenType::PhysicsStep>;
template class TweenCaseNextFrameOf<TweenType::LateFrame>;

}  // namespace game
