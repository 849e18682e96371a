#pragma once
/// The easing curves every tween maps its progress through: the polynomial, sine, circular, exponential,
/// elastic, back and bounce families in their in, out and in-out forms.
///
/// All curves take and return single-precision floats and neither clamp their input nor their output
/// (the back and elastic curves leave [0, 1]). The back curves are p^3 - p sin(p pi) without an overshoot
/// constant; the elastic curves use the single frequency 13 pi / 2 without amplitude or period.

#include <functional>
#include <type_traits>
#include <utility>

namespace game {

/// Maps a tween's linear progress to its interpolation factor. A built-in curve is reached by one direct
/// call, as a tick calls it once per running case; any other function pointer goes through one more call,
/// and any other callable (a keyframed curve) is held in a std::function.
class EaseFunction {
public:
    using Curve = float (*)(float);

    /// Empty, like an empty std::function: calling it throws std::bad_function_call.
    EaseFunction() = default;
    EaseFunction(Curve curve)  // NOLINT(google-explicit-constructor)
        : call_(curve ? &CallCurve : &CallOther), curve_(curve) {}
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, EaseFunction> && !std::is_convertible_v<F, Curve> &&
             std::is_invocable_r_v<float, F&, float>)
        EaseFunction(F&& function)  // NOLINT(google-explicit-constructor)
        : other_(std::forward<F>(function)) {}

    float operator()(float p) const { return call_(*this, p); }

private:
    friend class Ease;
    using Call = float (*)(const EaseFunction& self, float p);

    /// A built-in curve: `call` is that curve itself, taking (and ignoring) the function object.
    explicit EaseFunction(Call call) : call_(call) {}

    static float CallCurve(const EaseFunction& self, float p) { return self.curve_(p); }
    static float CallOther(const EaseFunction& self, float p);

    Call call_ = &CallOther;
    Curve curve_ = nullptr;
    std::function<float(float)> other_;
};

class Ease {
public:
    /// The curves by number; values are stored in content, so the numbering is fixed. `QuadOutIn` is the
    /// in-out quadratic and `ElastinInOut` the in-out elastic curve.
    enum class Type : int {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int TYPE_COUNT = 31;

    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    /// The function object of `ease`, the same object on every call (built once, never freed). A value
    /// outside 0..30 gives the linear function.
    static const EaseFunction& GetFunction(Type ease);
    /// f(p) for `ease`, evaluated directly; a value outside 0..30 gives p. Allocates nothing.
    static float Interpolate(float p, Type ease);

    static float BounceEaseIn(float p);
    /// Four parabolas joined at 4/11, 8/11 and 9/10.
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

}  // namespace game
