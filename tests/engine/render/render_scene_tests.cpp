// Offscreen renders of small known scenes, checked at the pixels that matter.

#include <algorithm>
#include <chrono>
#include <thread>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "tests/engine/render/render_test_scene.h"

namespace engine::testing {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

using RenderSceneTest = RenderTestScene;

// AtWorld turns a world point into a pixel through the camera's own projection, so the test
// follows the geometry and not fixed pixel positions.
TEST_F(RenderSceneTest, FacesTurnedToTheCameraAreDrawnOverTheClearColourTheRightWayUp) {
    AddQuad({0, 0, 0}, 4.0f, Unlit(RED));
    AddQuad({0, 4, 0}, 1.5f, Unlit(BLUE));
    // Each call of Unlit makes a new material, so the cull mode set on this one later leaves the
    // red and blue quads alone.
    auto& away = AddQuad({-4, 0, 0}, 1.5f, Unlit(GREEN));
    away.GetTransform().SetEulerAngles({0, 180, 0});

    Frame();
    ExpectColorNear(At(0.5f, 0.5f), RED);
    // With a 64 pixel target the fraction 0.02 becomes pixel 1 (0.02 * 63 = 1.26, cut), close to a
    // corner and clear of the quads.
    ExpectColorNear(At(0.02f, 0.02f), BACKGROUND);
    ExpectColorNear(AtWorld({0, 4, 0}), BLUE);
    // AtWorld finds its pixel by this same projection, so a picture and projection flipped
    // together would still pass the colour check above. This line ties the direction down.
    EXPECT_GT(camera->WorldToViewportPoint({0, 4, 0}).y, 0.75f);  // up in the world is up in the picture
    ExpectColorNear(AtWorld({-4, 0, 0}), BACKGROUND);             // its back is turned: culled

    away.GetMaterial()->SetCull(CullMode::Off);
    Frame();
    ExpectColorNear(AtWorld({-4, 0, 0}), GREEN);
}

// A scene is loaded under the loader's fade at a frame's end; the renderer makes it ready right then, so its
// first frame binds nothing new (no texture uploaded and mipmapped, no program built in the middle of it).
TEST_F(RenderSceneTest, ASceneLoadedAtAFramesEndIsMadeReadyThenAndItsFirstFrameUploadsNothing) {
    camera->GetObject().SurviveSceneChanges();
    Frame();
    auto texture = std::make_shared<Texture>(32, 32, [] { return Image(32, 32, GREEN); });
    texture->SetFilter(FilterMode::Trilinear);
    context.scenes.Register("Textured", [&] {
        auto material = std::make_shared<Material>(shaders::Unlit());
        material->SetTexture(properties::MAIN_TEX, texture);
        AddQuad({0, 0, 0}, 4.0f, material);
    });
    context.scenes.Load("Textured");
    Frame();  // the load happens at its end
    EXPECT_TRUE(texture->IsDrawn()) << "made ready with the load";
    Frame();
    EXPECT_EQ(renderer.LastFrame().uploads, 0);
    ExpectColorNear(At(0.5f, 0.5f), GREEN);
}

// A covered load (the screen hidden meanwhile) is made ready a share a frame: no camera draws until all is,
// and a second load asked half-way is made ready in its place, the first's pictures left undrawn.
TEST_F(RenderSceneTest, ACoveredLoadIsMadeReadyOverTheNextFramesWithoutDrawingTheCamerasTillItIs) {
    camera->GetObject().SurviveSceneChanges();
    AddQuad({0, 0, 0}, 4.0f, Unlit(RED));
    Frame();
    // Each picture takes longer to draw than a step may, so each step makes one.
    std::vector<std::shared_ptr<Texture>> slow;
    const auto makeSlow = [&] {
        slow.clear();
        for (int i = 0; i < 3; ++i) {
            slow.push_back(std::make_shared<Texture>(8, 8, [] {
                std::this_thread::sleep_for(std::chrono::duration<double>(Renderer::PREPARE_STEP_SECONDS * 1.5));
                return Image(8, 8, GREEN);
            }));
        }
    };
    makeSlow();
    const auto drawn = [&] { return std::count_if(slow.begin(), slow.end(), [](auto& t) { return t->IsDrawn(); }); };
    context.scenes.Register("Slow", [&] {
        for (int i = 0; i < 3; ++i) {
            auto material = std::make_shared<Material>(shaders::Unlit());
            material->SetTexture(properties::MAIN_TEX, slow[static_cast<std::size_t>(i)]);
            AddQuad({-1.5f + 1.5f * static_cast<float>(i), 0, 0}, 1.4f, material);
        }
    });
    context.scenes.Register("Blue", [&] { AddQuad({0, 0, 0}, 4.0f, Unlit(BLUE)); });

    ASSERT_TRUE(context.scenes.LoadCovered("Slow"));
    Frame();  // the load happens at its end
    EXPECT_TRUE(context.loop.Preparing());
    EXPECT_EQ(drawn(), 0);
    for (int step = 1; step <= 3; ++step) {
        Frame();
        EXPECT_EQ(drawn(), step);
        EXPECT_EQ(context.loop.Preparing(), step < 3) << "step " << step;
        ExpectColorNear(At(0.5f, 0.5f), RED);  // no camera drew: the picture is the last one drawn
    }
    Frame();
    EXPECT_EQ(renderer.LastFrame().uploads, 0);
    ExpectColorNear(At(0.5f, 0.5f), GREEN);

    makeSlow();
    ASSERT_TRUE(context.scenes.LoadCovered("Slow"));
    Frame();
    Frame();
    ASSERT_EQ(drawn(), 1);
    ASSERT_TRUE(context.scenes.LoadCovered("Blue"));  // half-way
    Frame();  // a step more of the first, then the second load at the frame's end
    EXPECT_TRUE(context.loop.Preparing());
    const auto left = drawn();
    Frame();
    EXPECT_FALSE(context.loop.Preparing());
    EXPECT_EQ(drawn(), left) << "the scene left is not made ready any further";
    ExpectColorNear(At(0.5f, 0.5f), GREEN);
    Frame();
    EXPECT_EQ(renderer.LastFrame().uploads, 0);
    ExpectColorNear(At(0.5f, 0.5f), BLUE);
}

// Seen from far, a fine checker reads from the smaller mipmap levels, each the mean of the one above: grey.
// Without every level a mipmapped texture is incomplete and samples black; without filtering, black or white.
TEST_F(RenderSceneTest, AMipmappedTextureSeenSmallShowsTheMeanOfItsTexels) {
    auto checker = std::make_shared<Texture>(64, 64, [] {
        Image picture(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, (x + y) % 2 ? Color::White() : Color(0, 0, 0, 1));
        }
        return picture;
    });
    checker->SetFilter(FilterMode::Trilinear);
    auto material = std::make_shared<Material>(shaders::Unlit());
    material->SetTexture(properties::MAIN_TEX, checker);
    AddQuad({0, 0, 0}, 1.0f, material);
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f), 0.08f);
}

// The parameter chooses the value of the FLAT property, so the same expectations hold for both
// ways of shading.
class LitFaceTest : public RenderTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(LitFaceTest, AFaceTurnedToTheLightIsBrighterThanOneTurnedAside) {
    Object* box = Object::Create("Box");
    // Turned by 20 about x and 40 about y, faceA comes out near (-0.60, 0.34, -0.72) and faceB
    // near (0.77, 0, -0.64), so both lean towards the camera.
    const Quat rotation = EulerToQuat({20, 40, 0});
    box->GetTransform().SetRotation(rotation);
    box->GetTransform().SetLocalScale({3, 3, 3});
    box->AddComponent<MeshFilter>().SetMesh(primitives::Box());
    auto material = std::make_shared<Material>(shaders::Lit());
    material->SetFloat(properties::FLAT, GetParam() ? 1.0f : 0.0f);
    box->AddComponent<MeshRenderer>().SetMaterial(material);

    // The two side faces the camera sees; light travels straight onto the first.
    const Vec3 faceA = rotation * Vec3(0, 0, -1);
    Vec3 faceB = rotation * Vec3(1, 0, 0);
    // The camera looks along +z, so an outward normal with negative z faces it. Negating picks the
    // opposite side of the box, which keeps the test valid if the angles above change.
    if (faceB.z > 0.0f) faceB = -faceB;
    // If either face were edge-on or turned away, the samples below would read some other surface,
    // so the test stops here.
    ASSERT_LT(faceA.z, -0.1f);
    ASSERT_LT(faceB.z, -0.1f);
    // The direction is the way the light travels, hence the minus. The two normals are at right
    // angles, so faceB gets nothing from this light and shows the ambient part alone.
    GetRenderSettings().lightDirection = -faceA;

    Frame();
    // Half of the scaled edge of 3 puts the sample in the middle of the face.
    const Color lit = AtWorld(faceA * 1.5f);
    const Color aside = AtWorld(faceB * 1.5f);
    EXPECT_GT(lit.r, aside.r + 0.3f);
    EXPECT_GT(aside.r, 0.2f);  // the hemisphere ambient still shows the unlit face
    EXPECT_NEAR(lit.r, lit.b, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(SmoothAndFlatNormals, LitFaceTest, ::testing::Bool());

/// Pixels of the picture that are neither the background nor `color`: what smooths an edge.
int BlendedPixels(const Image& picture, const Color& background, const Color& color) {
    int blended = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color pixel = picture.GetPixel(x, y);
            const float fromBackground = std::abs(pixel.r - background.r);
            const float fromColor = std::abs(pixel.r - color.r);
            blended += fromBackground > 0.1f && fromColor > 0.1f;
        }
    }
    return blended;
}

TEST_F(RenderSceneTest, TheSceneIsMultisampledSoASlantedEdgeIsSmoothAndWithoutItIsStepped) {
    const Color red(1, 0, 0, 1);
    AddQuad({0, 0, 0}, 5.0f, Unlit(red)).GetTransform().SetEulerAngles({0, 0, 20});
    Frame();
    EXPECT_GT(renderer.Multisampling(), 1) << "the offscreen context offers multisampling";
    EXPECT_GT(BlendedPixels(image, BACKGROUND, red), 40) << "the four slanted edges blend into the background";
    ExpectColorNear(AtWorld({0, 0, 0}), red);
    renderer.SetMultisampling(0);
    Frame();
    EXPECT_EQ(BlendedPixels(image, BACKGROUND, red), 0) << "one sample a pixel: every pixel is one or the other";
}

TEST_F(RenderSceneTest, ACameraDrawsOnlyTheLayersInItsCullingMask) {
    AddQuad({0, 0, 0}, 4.0f, Unlit(RED)).GetObject().SetLayer(5);
    // Layer n is bit n of the mask: layer 5 is 1u << 5, or 32. First all bits but that one are
    // set, then that one alone.
    camera->SetCullingMask(Camera::EVERYTHING & ~(1u << 5));
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), BACKGROUND);

    camera->SetCullingMask(1u << 5);
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), RED);
}

TEST_F(RenderSceneTest, ThePostPassDrawsTheFrameThroughItsMaterialWithThisFramesProperties) {
    AddQuad({0, 0, 0}, 4.0f, Unlit(RED));
    // The shader blends from the picture to its negative by _Amount. The test sets no _MainTex:
    // getting red back at amount 0 shows that the pass supplies the rendered frame there.
    auto invert = std::make_shared<Material>(Shader::FullScreen("Invert", R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform float _Amount;
uniform vec4 _Tint;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, v_Uv).rgb;
    fragColor = vec4(mix(c, 1.0 - c, _Amount) * _Tint.rgb, 1.0);
}
)"));
    // A tint of ones multiplies nothing away, which leaves _Amount as the one value that decides
    // the picture.
    invert->SetVector("_Tint", Vec4(1.0f));
    camera->SetPostMaterial(invert);

    invert->SetFloat("_Amount", 0.0f);
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), RED);

    // The material is already attached, so the change has to be picked up from it when the next
    // frame is drawn. Red (1, 0, 0) then becomes (0, 1, 1).
    invert->SetFloat("_Amount", 1.0f);
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), {0, 1, 1});
    // The clear colour goes through the pass too: (0.1, 0.2, 0.3) turns into (0.9, 0.8, 0.7).
    ExpectColorNear(At(0.02f, 0.02f), {1 - BACKGROUND.r, 1 - BACKGROUND.g, 1 - BACKGROUND.b});

    camera->SetPostMaterial(nullptr);
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), RED);
}

// Behind samples the post pass's picture takes only the resolve; without them the items draw straight into
// it, and it keeps a depth buffer: the near quad, drawn first (opaque near to far), hides the far one.
TEST_F(RenderSceneTest, WithoutMultisamplingThePostPassPictureKeepsADepthBuffer) {
    renderer.SetMultisampling(0);
    AddQuad({0, 0, 3}, 4.0f, Unlit(RED));
    AddQuad({0, 0, 0}, 4.0f, Unlit(GREEN));
    camera->SetPostMaterial(std::make_shared<Material>(Shader::FullScreen("Copy", R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(texture(_MainTex, v_Uv).rgb, 1.0); }
)")));
    Frame();
    ExpectColorNear(At(0.5f, 0.5f), GREEN);
}

TEST_F(RenderSceneTest, APropertyBlockOverridesTheSharedMaterialForOneRendererOnly) {
    auto shared = Unlit(RED);
    AddQuad({-2.5f, 0, 0}, 2.0f, shared);
    // The block belongs to this renderer. Writing the colour to the material instead would turn
    // the left quad green as well.
    AddQuad({2.5f, 0, 0}, 2.0f, shared).PropertyBlock().SetColor(properties::COLOR, GREEN);
    Frame();
    ExpectColorNear(AtWorld({-2.5f, 0, 0}), RED);
    ExpectColorNear(AtWorld({2.5f, 0, 0}), GREEN);
}

TEST_F(RenderSceneTest, AChangedMeshIsUploadedAgain) {
    auto& quad = AddQuad({0, 0, 0}, 2.0f, Unlit(RED));
    Frame();
    ExpectColorNear(AtWorld({0, 0, 0}), RED);

    // Rebuilt in place, as a track is when a level is laid out: same mesh, new vertices.
    Mesh& mesh = *quad.GetComponent<MeshFilter>()->GetMesh();
    std::vector<Vec3> moved = mesh.Vertices();
    // Vertices are in local space and the quad is scaled by 2, so 1.5 here moves it 3 world units:
    // from x -1 to 1 over to x 2 to 4.
    for (Vec3& vertex : moved) vertex.x += 1.5f;
    // The vector above is a copy, so nothing changes until it is set. The renderer has already
    // drawn this very mesh object and must notice its new contents.
    mesh.SetVertices(moved);
    Frame();
    ExpectColorNear(AtWorld({0, 0, 0}), BACKGROUND);
    ExpectColorNear(AtWorld({3, 0, 0}), RED);
}

TEST_F(RenderSceneTest, ATexturedSpriteFacesTheCameraWhateverItsRotation) {
    auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixel(0, 0, RED);
    texture->SetPixel(1, 0, BLUE);
    // Point filtering keeps each half of the sprite one flat colour. The sprite is 4 wide, so x =
    // -1 is a quarter of the way across, in the red texel, and x = 1 is in the blue one.
    texture->SetFilter(FilterMode::Point);
    Object* object = Object::Create("Sprite");
    object->GetTransform().SetEulerAngles({0, 90, 0});  // edge-on, were it a plain quad
    auto& sprite = object->AddComponent<SpriteRenderer>();
    sprite.SetSize({4, 2});
    sprite.SetTexture(texture);
    Frame();
    ExpectColorNear(AtWorld({-1, 0, 0}), RED);
    ExpectColorNear(AtWorld({1, 0, 0}), BLUE);
    // The sprite is 2 high and ends at y = 1, so this point lies above it.
    ExpectColorNear(AtWorld({0, 1.6f, 0}), BACKGROUND);

    sprite.SetColor(Color(1, 1, 1, 0.5f));  // half transparent: blends with the background
    Frame();
    // Half of red over the background gives (0.55, 0.1, 0.15). The tolerance is twice the default,
    // since blending rounds as well.
    ExpectColorNear(AtWorld({-1, 0, 0}), LerpUnclamped(BACKGROUND, RED, 0.5f), 3.0f / 255.0f);
}

TEST_F(RenderSceneTest, TrailsAndParticlesAreDrawnFromStreamedGeometry) {
    Object* mover = Object::Create("Mover");
    mover->GetTransform().SetPosition({-4, 2, 0});
    auto& trail = mover->AddComponent<TrailRenderer>();
    trail.SetWidthMultiplier(0.6f);
    trail.SetColorGradient(Gradient::Blend(GREEN, GREEN));

    Object* sparks = Object::Create("Sparks");
    sparks->GetTransform().SetPosition({0, -2, 0});
    ParticleSystem::Settings settings;
    // No steady emission: one burst of 20 at time 0 with zero speed keeps the particles where the
    // sample below looks for them.
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 20}};
    settings.startSpeed = {0.0f, 0.0f};
    settings.startColor = settings.startColorAlt = Color(1, 1, 0, 1);
    sparks->AddComponent<ParticleSystem>(settings);

    // Seventeen frames carry the mover from x = -4 to x = 4 in steps of 0.5. It moves before each
    // frame, so every frame has a new position for the trail to pick up.
    for (int i = 0; i <= 16; ++i) {
        mover->GetTransform().SetPosition({-4.0f + 0.5f * static_cast<float>(i), 2, 0});
        Frame();
    }
    EXPECT_GT(trail.PointCount(), 10);
    ExpectColorNear(AtWorld({0, 2, 0}), GREEN);
    ExpectColorNear(AtWorld({0, 2.8f, 0}), BACKGROUND);
    ExpectColorNear(AtWorld({0, -2, 0}), {1, 1, 0});
}

TEST_F(RenderSceneTest, AShaderThatDoesNotBuildIsReportedOnceAndTheRestIsDrawn) {
    // Capturing starts before the broken shader is made, so errors from its creation and from both
    // frames are counted.
    LogCapture log;
    AddQuad({-2.5f, 0, 0}, 2.0f,
            std::make_shared<Material>(std::make_shared<Shader>("Broken", "void main() {", "")));
    AddQuad({2.5f, 0, 0}, 2.0f, Unlit(RED));
    Frame();
    // The second frame meets the same broken shader again and must not add a second message.
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error, "[Renderer]: shader 'Broken' does not build: vertex stage"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ExpectColorNear(AtWorld({-2.5f, 0, 0}), BACKGROUND);
    ExpectColorNear(AtWorld({2.5f, 0, 0}), RED);
}

/// Two overlapping squares in pixels: red over the lower-left quarter, green over the middle of it.
class SquaresOverlay : public ScreenOverlay {
public:
    bool CollectOverlay(int width, int height, DrawList& list) override {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        Square(list, {0, 0}, {w / 2, h / 2}, RED);
        Square(list, {w / 4, h / 4}, {w / 2, h / 2}, GREEN);
        return true;
    }

private:
    void Square(DrawList& list, Vec2 low, Vec2 high, const Color& color) {
        // Indices count from the start of the whole list, so the vertex count is read before
        // appending. With four vertices already there the square uses 4, 5, 6, 6, 7, 4.
        const std::uint32_t base = list.VertexCount();
        StreamVertex* v = list.AppendVertices(4);
        v[0] = {{low.x, low.y, 0}, {0, 0}, color};
        v[1] = {{low.x, high.y, 0}, {0, 1}, color};
        v[2] = {{high.x, high.y, 0}, {1, 1}, color};
        v[3] = {{high.x, low.y, 0}, {1, 0}, color};
        // Also read before appending: it tells AddStream where this square's six indices begin.
        const std::uint32_t first = list.IndexCount();
        std::uint32_t* i = list.AppendIndices(6);
        const std::uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
        std::copy(quad, quad + 6, i);
        list.AddStream(*material, nullptr, first, 6, Mat4(1.0f), Vec3(0.0f));
    }
    // White, so the red and green in the picture can come only from the vertex colours.
    std::shared_ptr<Material> material = Unlit(Color::White());
};

TEST_F(RenderSceneTest, ScreenOverlaysDrawInPixelsOverEveryCameraInTheOrderTheyAddedItems) {
    AddQuad({0, 0, 0}, 4.0f, Unlit(BLUE));
    SquaresOverlay overlay;
    // The registry keeps a plain pointer to a local object, so it has to be cleared before the
    // test returns. EXPECT failures carry on to that line, while an ASSERT in between would skip
    // it.
    GetRenderRegistry().overlays.push_back(&overlay);
    Frame();
    ExpectColorNear(At(0.1f, 0.1f), RED);
    ExpectColorNear(At(0.4f, 0.4f), GREEN);  // over the red square and over the scene's quad
    ExpectColorNear(At(0.6f, 0.6f), BLUE);
    ExpectColorNear(At(0.9f, 0.9f), BACKGROUND);
    GetRenderRegistry().overlays.clear();
}

}  // namespace
}  // namespace engine::testing
