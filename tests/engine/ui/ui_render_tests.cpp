// The canvas drawn for real, offscreen: rounded corners, a radial fill, a group's opacity, the order of
// siblings and a switched-off page show as they should, a page of many widgets goes out in one draw call, and
// an image can show what another camera drew in the same frame.

#include "tests/engine/render/render_test_scene.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace {

class UiRender : public RenderTestScene {
protected:
    void SetUp() override {
        RenderTestScene::SetUp();
        if (IsSkipped()) return;
        root = Object::Create("Canvas");
        root->AddComponent<Canvas>();  // no scaler: one canvas unit per pixel
    }

    UIImage& Add(Object* parent, float x, float y, float size, const Color& color) {
        Object* object = Object::Create("Image", parent);
        object->AddComponent<RectTransform>().Place({0, 0}, {x, y}, {size, size});
        return object->AddComponent<UIImage>(color);
    }

    Color Pixel(int x, int y) const { return image.GetPixel(x, y); }

    Object* root = nullptr;
};

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

TEST_F(UiRender, ShapesFillsGroupsAndOrderLandOnTheRightPixels) {
    Add(root, 2, 2, 28, RED).cornerRadius = 14;  // a disc
    UIImage& quarter = Add(root, 34, 34, 28, GREEN);
    quarter.fillMethod = FillMethod::Radial360;
    quarter.fillAmount = 0.25f;  // the top-right quarter only
    Object* faded = Object::Create("Faded", root);
    faded->AddComponent<RectTransform>().StretchToParent();
    faded->AddComponent<CanvasGroup>(0.5f);
    Add(faded, 34, 2, 28, RED);
    Add(root, 2, 34, 28, RED);
    Add(root, 10, 42, 12, GREEN);  // a later sibling on top
    Object* page = Object::Create("HiddenPage", root);
    page->AddComponent<RectTransform>().StretchToParent();
    page->AddComponent<Canvas>().SetEnabled(false);
    Add(page, 0, 0, 64, GREEN);  // would cover everything

    Frame();
    ExpectColorNear(Pixel(16, 16), RED);
    ExpectColorNear(Pixel(3, 3), BACKGROUND);  // outside the disc's rim
    ExpectColorNear(Pixel(55, 55), GREEN);
    ExpectColorNear(Pixel(40, 55), BACKGROUND);  // top-left quarter: not filled yet
    ExpectColorNear(Pixel(55, 40), BACKGROUND);
    ExpectColorNear(Pixel(48, 16), LerpUnclamped(BACKGROUND, RED, 0.5f), 3.0f / 255.0f);
    ExpectColorNear(Pixel(16, 48), GREEN);
    ExpectColorNear(Pixel(5, 37), RED);
}

TEST_F(UiRender, TranslucentDiscsAndPillsOfFractionalSizesHaveNoSeams) {
    // Sizes whose halves are not whole pixels: the corners' pictures are rounded to whole pixels, and their
    // slices must neither overlap (a darker line) nor leave a gap (a lighter one).
    const Color half = RED.WithAlpha(0.5f);
    UIImage& disc = Add(root, 2.0f, 2.0f, 41.3f, half);
    disc.cornerRadius = 100.0f;
    UIImage& pill = Add(root, 2.0f, 44.0f, 10.0f, half);
    pill.cornerRadius = 100.0f;
    pill.GetComponent<RectTransform>()->sizeDelta = {59.4f, 17.3f};
    Frame();
    const Color inside = LerpUnclamped(BACKGROUND, RED, 0.5f);
    for (int y = 6; y <= 38; ++y) ExpectColorNear(Pixel(22, y), inside, 3.0f / 255.0f);
    for (int x = 6; x <= 38; ++x) ExpectColorNear(Pixel(x, 22), inside, 3.0f / 255.0f);
    for (int y = 47; y <= 57; ++y) ExpectColorNear(Pixel(31, y), inside, 3.0f / 255.0f);
    for (int x = 6; x <= 56; ++x) ExpectColorNear(Pixel(x, 52), inside, 3.0f / 255.0f);
}

TEST_F(UiRender, ABusyPageOfImagesAndTextsIsOneDrawCall) {
    for (int i = 0; i < 12; ++i) {
        Add(root, float(i % 4) * 16, float(i / 4) * 16, 14, RED).cornerRadius = float(i % 3) * 3;
        Object* label = Object::Create("Label", root);
        label->AddComponent<RectTransform>().Place({0, 0}, {float(i % 4) * 16, float(i / 4) * 16}, {14, 14});
        label->AddComponent<Text>("7", 12.0f);
    }
    Frame();
    EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
    EXPECT_EQ(root->GetComponent<Canvas>()->LastDrawItems(), 1);
}

TEST_F(UiRender, AnImageShowsTheCameraPictureOfItsRenderTargetUprightAndUpToDate) {
    // A second camera sees only layer 5: a green quad over the top half of its red picture.
    constexpr int PICTURE_LAYER = 5;
    camera->SetCullingMask(Camera::EVERYTHING & ~(1u << PICTURE_LAYER));
    auto picture = std::make_shared<RenderTarget>(16, 16);
    Object* lens = Object::Create("PictureCamera");
    lens->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& pictureCamera = lens->AddComponent<Camera>();
    pictureCamera.SetCullingMask(1u << PICTURE_LAYER);
    pictureCamera.SetBackgroundColor(RED);
    pictureCamera.SetTargetTexture(picture);
    MeshRenderer& quad = AddQuad({0.0f, 5.0f, 0.0f}, 10.0f, Unlit(GREEN));
    quad.GetObject().SetLayer(PICTURE_LAYER);

    UIImage& shown = Add(root, 0, 0, 32, Color::White());
    shown.sprite = std::make_shared<Sprite>();
    shown.sprite->texture = std::make_shared<Texture>(picture);
    EXPECT_EQ(shown.sprite->texture->Width(), 16);

    Frame();
    ExpectColorNear(Pixel(16, 26), GREEN);
    ExpectColorNear(Pixel(16, 6), RED);
    ExpectColorNear(Pixel(48, 48), BACKGROUND);  // the main camera does not see the picture's layer

    pictureCamera.SetBackgroundColor(GREEN);  // the next frame's picture reaches the image in that frame
    Frame();
    ExpectColorNear(Pixel(16, 6), GREEN);
}

}  // namespace
}  // namespace engine::testing
