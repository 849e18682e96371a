#pragma once
/// Where tween cases live. MakeCase is std::make_shared for cases, except that the memory of a case (one
/// block holding the case and its reference counts) is kept when the case is gone and handed to the next
/// case of the same kind: the same few effects start again and again, so once each kind has run as many
/// cases at a time as it ever will, starting one allocates nothing.
///
/// A block is kept only once no std::shared_ptr and no std::weak_ptr refers to its case any more, so a
/// handle kept after its case finished (or was killed) still refers to that case and can never reach a
/// newer one. The kept blocks belong to the thread that let them go and are freed when it ends. Under
/// AddressSanitizer a kept block is poisoned, so a stray raw pointer to a gone case is still caught.

#include <cstddef>
#include <memory>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace game {

/// The kept blocks of one block type, per thread.
template <typename Block>
class TweenCaseBlocks {
public:
    ~TweenCaseBlocks() {
        while (FreeBlock* block = head_) {
            Unpoison(block);
            head_ = block->next;
            std::allocator<Block>().deallocate(reinterpret_cast<Block*>(block), 1);
        }
        gone_ = true;
    }

    static Block* Take() {
        if (!gone_) {
            FreeBlock*& head = kept_.head_;
            if (FreeBlock* block = head) {
                Unpoison(block);
                head = block->next;
                return reinterpret_cast<Block*>(block);
            }
        }
        return std::allocator<Block>().allocate(1);
    }

    static void Give(Block* memory) {
        // A case that outlives its thread's kept blocks (one held by a static) is simply freed.
        if (gone_) {
            std::allocator<Block>().deallocate(memory, 1);
            return;
        }
        FreeBlock*& head = kept_.head_;
        head = ::new (static_cast<void*>(memory)) FreeBlock{head};
        Poison(head);
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static_assert(sizeof(Block) >= sizeof(FreeBlock) && alignof(Block) >= alignof(FreeBlock));

#if defined(__SANITIZE_ADDRESS__)
    static void Poison(FreeBlock* block) {
        ASAN_POISON_MEMORY_REGION(block, sizeof(Block));
    }
    static void Unpoison(FreeBlock* block) {
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Block));
    }
#else
    static void Poison(FreeBlock* /*block*/) {}
    static void Unpoison(FreeBlock* /*block*/) {}
#endif

    FreeBlock* head_ = nullptr;
    static thread_local TweenCaseBlocks kept_;
    static thread_local bool gone_;
};

template <typename Block>
thread_local TweenCaseBlocks<Block> TweenCaseBlocks<Block>::kept_;
template <typename Block>
thread_local bool TweenCaseBlocks<Block>::gone_ = false;

/// The allocator std::allocate_shared is handed: single blocks come from and go back to TweenCaseBlocks.
template <typename T>
class TweenCaseAllocator {
public:
    using value_type = T;

    TweenCaseAllocator() = default;
    template <typename U>
    // NOLINTNEXTLINE(google-explicit-constructor): allocate_shared converts it to the block type's allocator
    TweenCaseAllocator(const TweenCaseAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        return count == 1 ? TweenCaseBlocks<T>::Take() : std::allocator<T>().allocate(count);
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        if (count == 1) {
            TweenCaseBlocks<T>::Give(memory);
        } else {
            std::allocator<T>().deallocate(memory, count);
        }
    }

    template <typename U>
    bool operator==(const TweenCaseAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

/// Makes a case of type Case in kept memory of its kind (see above).
template <typename Case, typename... Args>
std::shared_ptr<Case> MakeCase(Args&&... args) {
    return std::allocate_shared<Case>(TweenCaseAllocator<Case>(), std::forward<Args>(args)...);
}

}  // namespace game
