#pragma once
/// TweenHandler<Args...>: what a value case hands its value to every tick, a callable taking Args... and
/// returning nothing. It does the job of std::function<void(Args...)> at a fraction of the cost per call,
/// which is what a tick of thousands of cases is made of: the target is reached through one function
/// pointer with the arguments passed as they are (in registers), and callables of up to four pointers
/// (a lambda capturing a shared handle and an object reference, say) are kept in place instead of on the
/// heap.
///
/// Calling an empty handler (default-made, or made from nullptr, a null function pointer or an empty
/// std::function) does nothing. Moving a handler never allocates; copying one copies its callable, which
/// allocates only when the callable is too large to be kept in place.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace game {

namespace tween_handler_detail {

/// Callables that can be empty, and are then kept as an empty handler.
template <typename F>
inline constexpr bool MAY_BE_EMPTY = std::is_pointer_v<F>;
template <typename Signature>
inline constexpr bool MAY_BE_EMPTY<std::function<Signature>> = true;

}  // namespace tween_handler_detail

template <typename... Args>
class TweenHandler {
public:
    TweenHandler() = default;
    TweenHandler(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): as std::function
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TweenHandler> &&
             std::is_invocable_v<std::decay_t<F>&, Args...> && std::is_copy_constructible_v<std::decay_t<F>>)
        TweenHandler(F&& function) {  // NOLINT(google-explicit-constructor): takes lambdas like std::function
        using Target = std::decay_t<F>;
        if constexpr (tween_handler_detail::MAY_BE_EMPTY<Target>) {
            if (!function) return;
        }
        if constexpr (FITS_IN_PLACE<Target>) {
            ::new (static_cast<void*>(storage_)) Target(std::forward<F>(function));
            invoke_ = &InvokeInPlace<Target>;
            release_ = &ReleaseInPlace<Target>;
            copy_ = &CopyInPlace<Target>;
        } else {
            ::new (static_cast<void*>(storage_)) Target*(new Target(std::forward<F>(function)));
            invoke_ = &InvokeOnHeap<Target>;
            release_ = &ReleaseOnHeap<Target>;
            copy_ = &CopyOnHeap<Target>;
        }
    }

    TweenHandler(TweenHandler&& other) noexcept { TakeFrom(other); }
    TweenHandler& operator=(TweenHandler&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    TweenHandler(const TweenHandler& other) { CopyFrom(other); }
    TweenHandler& operator=(const TweenHandler& other) {
        if (this != &other) {
            TweenHandler copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ~TweenHandler() { Reset(); }

    explicit operator bool() const { return release_ != nullptr; }

    void operator()(Args... args) { invoke_(storage_, std::forward<Args>(args)...); }

private:
    static constexpr std::size_t IN_PLACE_SIZE = 4 * sizeof(void*);
    // Moving a handler moves the callable kept in place, and that move must not throw.
    template <typename Target>
    static constexpr bool FITS_IN_PLACE =
        sizeof(Target) <= IN_PLACE_SIZE &&
        alignof(Target) <= alignof(void*) && std::is_nothrow_move_constructible_v<Target>;

    using Invoke = void (*)(void* storage, Args... args);
    /// Ends the callable in `storage`; with `to`, after moving it there first.
    using Release = void (*)(void* storage, void* to);
    /// Makes a copy of the callable in `from` in `to`.
    using Copy = void (*)(const void* from, void* to);

    // An empty handler calls this, so that a call is never preceded by a test; emptiness is told by
    // release_, which every callable has.
    static void InvokeNothing(void* /*storage*/, Args... /*args*/) {}

    template <typename Target>
    static void InvokeInPlace(void* storage, Args... args) {
        (*static_cast<Target*>(storage))(std::forward<Args>(args)...);
    }
    template <typename Target>
    static void InvokeOnHeap(void* storage, Args... args) {
        (**static_cast<Target**>(storage))(std::forward<Args>(args)...);
    }
    template <typename Target>
    static void ReleaseInPlace(void* storage, void* to) {
        Target& target = *static_cast<Target*>(storage);
        if (to) ::new (to) Target(std::move(target));
        target.~Target();
    }
    template <typename Target>
    static void CopyInPlace(const void* from, void* to) {
        ::new (to) Target(*static_cast<const Target*>(from));
    }
    template <typename Target>
    static void CopyOnHeap(const void* from, void* to) {
        ::new (to) Target*(new Target(**static_cast<Target* const*>(from)));
    }
    template <typename Target>
    static void ReleaseOnHeap(void* storage, void* to) {
        Target* target = *static_cast<Target**>(storage);
        if (to) {
            ::new (to) Target*(target);
        } else {
            delete target;
        }
    }

    void TakeFrom(TweenHandler& other) noexcept {
        if (!other.release_) return;
        other.release_(other.storage_, storage_);
        invoke_ = std::exchange(other.invoke_, &InvokeNothing);
        release_ = std::exchange(other.release_, nullptr);
        copy_ = std::exchange(other.copy_, nullptr);
    }
    void CopyFrom(const TweenHandler& other) {
        if (!other.release_) return;
        other.copy_(other.storage_, storage_);
        invoke_ = other.invoke_;
        release_ = other.release_;
        copy_ = other.copy_;
    }
    void Reset() noexcept {
        if (!release_) return;
        release_(storage_, nullptr);
        invoke_ = &InvokeNothing;
        release_ = nullptr;
        copy_ = nullptr;
    }

    alignas(void*) std::byte storage_[IN_PLACE_SIZE];
    Invoke invoke_ = &InvokeNothing;
    Release release_ = nullptr;
    Copy copy_ = nullptr;
};

}  // namespace game
