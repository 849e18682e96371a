#include "app/progress_trace.h"

#include <cstdio>
#include <limits>

#include "engine/core/behaviour.h"
#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/prefs/settings.h"
#include "game/flow/game_controller.h"
#include "game/store/store_controller.h"

namespace app {

namespace {

/// Last in the late call-ins, so the line holds every change the frame made; and before the frame's end,
/// where the preferences are written, so a credit is on stdout before it can be in the file.
class ProgressTrace : public engine::Behaviour {
public:
    ProgressTrace() : engine::Behaviour(engine::TickLateUpdate, std::numeric_limits<int>::max()) {}

protected:
    void OnLateUpdate() override {
        // Before the settings are read there is no progress to tell, only defaults.
        if (!game::PrefsSettings::Published() || !game::StoreController::IsInitialized()) return;
        std::printf("frame %lld coins %d level %d unlocked",
                    static_cast<long long>(engine::Context::Current().time.FrameCount()),
                    game::GameController::Coins(), game::GameController::CurrentLevelNumber());
        const char* separator = " ";
        for (const std::int32_t id : game::StoreController::SavedData().unlockedProductsIds) {
            std::printf("%s%d", separator, id);
            separator = ",";
        }
        std::fputc('\n', stdout);
        // A reader may kill the game right after this line: nothing of it may wait in a buffer.
        std::fflush(stdout);
    }
};

}  // namespace

void StartProgressTrace() {
    engine::Object* object = engine::Object::Create("Progress trace");
    object->SurviveSceneChanges();
    object->AddComponent<ProgressTrace>();
}

}  // namespace app
