#pragma once
/// WallsBehaviour: the room's walls wear the material of the environment skin the store has selected.
///
/// When created it becomes `instance`; while enabled it follows StoreController::OnProductSelected, so a
/// skin bought or tapped in the store reaches the walls at once. Init() (called by the game controller on
/// its first frame) applies the skin the store has selected when the scene starts.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/render_component.h"
#include "game/store/store_product.h"

namespace game {

class WallsBehaviour : public engine::Behaviour {
public:
    /// The renderers of the room's walls, in the order they take the skin.
    std::vector<engine::Ref<engine::RenderComponent>> wallRenderers;

    /// The live walls, or nullptr.
    static WallsBehaviour* Instance();
    /// Applies the store's selected EnvironmentSkin to the live walls. Needs a StoreController.
    static void Init();

    /// Puts the skin's wall material on every wall renderer, in order; products that are not environment
    /// skins leave the walls as they are.
    void OnWallSkinSelected(StoreProduct& product);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Event<StoreProduct&>::Token selectionToken_ = 0;
};

}  // namespace game
