/*
 * Keeps the enabled covers in the order they were switched on, so the last entry is the topmost
 * one.
 */
#include "game/ui/keyboard_cover.h"

#include <algorithm>

namespace game {

engine::ContextStatic<std::vector<engine::Ref<KeyboardCover>>> KeyboardCover::shown;

KeyboardCover* KeyboardCover::Topmost() {
    std::vector<engine::Ref<KeyboardCover>>& covers = shown.Get();
    // A cover destroyed while shown leaves an empty handle behind.
    std::erase_if(covers, [](const engine::Ref<KeyboardCover>& cover) { return !cover; });
    return covers.empty() ? nullptr : covers.back().Get();
}

void KeyboardCover::OnEnable() {
    shown->emplace_back(this);
}

void KeyboardCover::OnDisable() {
    // Removes this cover wherever it stands, since covers may close in another order than they
    // opened.
    std::erase_if(shown.Get(), [this](const engine::Ref<KeyboardCover>& cover) { return cover.Get() == this; });
}

}  // namespace game
