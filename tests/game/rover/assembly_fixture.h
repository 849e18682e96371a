#pragma once
// The build phase on top of the rover fixture: a main camera facing the rover, a 540 x 960 screen under
// a canvas made for 1080 x 1920 (half a pixel per canvas unit) with the tray panel and five slot images on
// a page that is switched off, the tray (its tray objects copied from their templates and reused once
// switched off, the stand-in for the level pools), and the touch handler on a full-screen image of its own
// canvas, which hears the pointer events fed to Input at the screen points of world positions.

#include <map>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/rover/slots_controller.h"
#include "game/rover/snap_point.h"
#include "game/rover/ui_touch_handler.h"
#include "game/view/camera_controller.h"
#include "tests/game/rover/rover_fixture.h"

namespace game {

class AssemblyFixture : public RoverFixture {
protected:
    static constexpr int SLOT_COUNT = 5;
    static constexpr float PANEL_HEIGHT = 300.0f;
    static constexpr float SLOT_Y = 100.0f;
    static constexpr float SLOT_SIZE = 150.0f;
    /// Canvas units to pixels on the test screen.
    static constexpr float CANVAS_SCALE = 0.5f;
    /// Tray entries of the level below, by index.
    static constexpr int FIRST_WHEEL = 0, SECOND_WHEEL = 1, ROCKET = 2;

    static float SlotX(int slot) { return 100.0f + 230.0f * static_cast<float>(slot); }
    /// Where the tray object of `slot` shows on the screen, pixels.
    static engine::Vec2 SlotPixel(int slot) {
        return engine::Vec2(SlotX(slot), SLOT_Y + PANEL_HEIGHT + 0.5f * SLOT_SIZE) * CANVAS_SCALE;
    }

    void SetUp() override {
        RoverFixture::SetUp();
        context.screen.SetSize(540, 960);
        CameraAspectSetuper::AspectRatioSettings pose;
        pose.startPosition = {0.0f, 0.0f, -8.0f};
        engine::Object::Create("Setuper")->AddComponent<CameraAspectSetuper>(
            std::vector<CameraAspectSetuper::AspectRatioSettings>{pose});
        engine::Object* cameraObject = engine::Object::Create("Main Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<CameraController>();
        Steps(1);
        CameraController::ResetLevel();
        // Wide enough that the tray objects' pick spheres, two units from the camera, lie apart.
        camera->SetFieldOfView(120.0f);

        tray = &engine::Object::Create("Slots")->AddComponent<SlotsController>();
        BuildTrayPanel();
        tray->rover = rover;
        tray->visualsSource = [this](const RoverPart& part) { return Visuals(part); };
        tray->showPlayButton = [this] { ++playButtonShown; };
        engine::Object* touchCanvas = engine::Object::Create("Touch Canvas");
        touchCanvas->AddComponent<engine::Canvas>();
        engine::Object* touchArea = engine::Object::Create("Touch Area", touchCanvas);
        touchArea->AddComponent<engine::RectTransform>().StretchToParent();
        touchArea->AddComponent<engine::UIImage>(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        touch = &touchArea->AddComponent<UITouchHandler>();
        touch->slotsController = tray;

        level = {Offered("wheel", {REAR_WHEEL, FRONT_WHEEL}), Offered("wheel", {REAR_WHEEL, FRONT_WHEEL}),
                 Offered("rocket", {REAR})};
        RoverPartData fixedFan = Offered("fan", {});
        fixedFan.isPlacedAlready = true;
        fixedFan.slot = ROOF;
        level.push_back(fixedFan);
    }

    RoverPartData Offered(std::string_view partName, std::vector<int> allowed) const {
        RoverPartData data;
        for (const auto& part : content.database.roverParts) {
            if (part->name == partName) data.part = part;
        }
        data.alowedSlots = std::move(allowed);
        return data;
    }

    /// Body with the level's snap points, the tray filled, and time for the tray objects to spawn and settle.
    void LoadLevel() {
        MountBody({REAR_WHEEL, FRONT_WHEEL, REAR, ROOF});
        tray->InitSlots(level);
        Steps(30);
    }

    engine::Object& TrayObject(int index) { return *tray->partVisuals.at(static_cast<std::size_t>(index)); }
    SnapPoint& Snap(int id) { return *rover->Body()->SnapPoints()[static_cast<std::size_t>(id)]; }
    bool IsOffered(int id) { return Snap(id).snapCollider->Enabled(); }
    bool IsGreen(int id) { return Snap(id).renderer->GetMaterial() == Snap(id).greenMaterial; }

    /// The pixel where `world` shows.
    engine::Vec2 ScreenPoint(const engine::Vec3& world) const {
        const engine::Vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    /// The centre of a collider, on screen.
    engine::Vec2 ScreenPoint(const engine::Collider3D& collider) const {
        return ScreenPoint(collider.GetTransform().TransformPoint(collider.Center()));
    }
    engine::Vec2 OnSnap(int id) { return ScreenPoint(*Snap(id).snapCollider); }
    engine::Vec2 OnTrayObject(int index) {
        return ScreenPoint(*TrayObject(index).GetComponent<engine::Collider3D>());
    }
    engine::Vec2 OnPart(const RoverPartBehavior& part) const { return ScreenPoint(*part.pickableCollidier); }

    void Pointer(engine::PointerPhase phase, const engine::Vec2& position) {
        context.input.Feed(engine::PointerEvent{engine::MOUSE_POINTER_ID, phase, position});
    }
    /// Presses at `from`, moves through `through` (one drag event each), and releases at the last point.
    void Drag(const engine::Vec2& from, const std::vector<engine::Vec2>& through) {
        Pointer(engine::PointerPhase::Down, from);
        for (const engine::Vec2& point : through) Pointer(engine::PointerPhase::Move, point);
        Pointer(engine::PointerPhase::Up, through.empty() ? from : through.back());
    }
    void Tap(const engine::Vec2& at) { Drag(at, {}); }

    engine::Camera* camera = nullptr;
    SlotsController* tray = nullptr;
    UITouchHandler* touch = nullptr;
    std::vector<RoverPartData> level;
    std::vector<engine::UIImage*> slotImages;
    int playButtonShown = 0;

private:
    void BuildTrayPanel() {
        engine::Object* root = engine::Object::Create("Main Canvas");
        tray->mainCanvas = &root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>().referenceResolution = {1080.0f, 1920.0f};
        engine::Object* page = engine::Object::Create("In-Game Page", root);
        page->AddComponent<engine::RectTransform>().StretchToParent();
        page->AddComponent<engine::Canvas>().SetEnabled(false);
        engine::Object* panel = engine::Object::Create("Panel", page);
        auto& panelRect = panel->AddComponent<engine::RectTransform>();
        panelRect.anchorMin = {0.0f, 0.0f};
        panelRect.anchorMax = {1.0f, 0.0f};
        panelRect.pivot = {0.5f, 0.0f};
        panelRect.sizeDelta = {0.0f, PANEL_HEIGHT};
        tray->slotsParent = &panelRect;
        for (int i = 0; i < SLOT_COUNT; ++i) {
            engine::Object* slot = engine::Object::Create("Slot " + std::to_string(i), panel);
            slot->AddComponent<engine::RectTransform>().Place({0.0f, 0.0f}, {SlotX(i), SLOT_Y},
                                                              engine::Vec2(SLOT_SIZE));
            slotImages.push_back(&slot->AddComponent<engine::UIImage>());
            tray->slots.emplace_back(slotImages.back());
        }
    }

    engine::Object* Visuals(const RoverPart& part) {
        std::vector<engine::Object*>& copies = visualsCopies[part.buildVisuals];
        for (engine::Object* copy : copies) {
            if (copy->ActiveSelf()) continue;
            copy->SetActive(true);
            return copy;
        }
        copies.push_back(context.templates.Get(part.buildVisuals).Instantiate());
        return copies.back();
    }

    std::map<std::string, std::vector<engine::Object*>> visualsCopies;
};

inline void ExpectVec3Near(const engine::Vec3& got, const engine::Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

}  // namespace game
