/*
 * Draws a frame by sorting the registered cameras, collecting each one's visible items into a
 * shared draw list, and issuing GL calls for them. TargetsFor picks the framebuffers, RenderCamera
 * clears, collects, draws, resolves samples and runs the post pass, and Draw sets state and
 * uniforms through ApplyState and Bind. Overlays reuse the same list and stream buffers once the
 * cameras are done, so each collection must be uploaded and drawn before the next one replaces it.
 * Preparation sends the same camera code into a 1 x 1 picture, either in one go or in timed steps
 * taken by Render. Everything depends on Initialise having succeeded with a current GL context.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

// The frame counter is raised before it is tested, so the sweeps fall on frames 120, 240 and so
// on, after the frame's drawing.
constexpr long long SWEEP_EVERY_FRAMES = 120;
constexpr PropertyId MAIN_TEX_ID{properties::MAIN_TEX};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A negative location means the program has no such uniform, and the call is skipped. The scaled
// result is not clamped: (1, 0.5, 0) at scale 2 is sent as (2, 1, 0). Alpha is not sent.
void SetVec3(GLint location, const Color& color, float scale = 1.0f) {
    if (location >= 0) glUniform3f(location, color.r * scale, color.g * scale, color.b * scale);
}

/// Few cameras and overlays: an insertion sort keeps registration order among equals and allocates nothing
/// once `sorted` has grown.
template <typename T, typename Key>
void SortInto(std::vector<T*>& sorted, const std::vector<T*>& items, Key key) {
    sorted.clear();
    for (T* item : items) {
        // Walks back from the end past strictly greater keys only. Keys 2, 0, 2 give [2], then [0,
        // 2], and the second 2 stops at once behind the first.
        auto at = sorted.end();
        while (at != sorted.begin() && key(*(at - 1)) > key(item)) --at;
        sorted.insert(at, item);
    }
}

/// The pixel size of `target`, or of the screen when there is none.
void SizeOf(const std::shared_ptr<RenderTarget>& target, int& width, int& height) {
    const Screen& screen = Context::Current().screen;
    // The screen size is raised to at least 1, so a 0 x 0 window still gives a valid viewport and
    // Bind can divide by the width and height.
    width = target ? target->Width() : std::max(screen.Width(), 1);
    height = target ? target->Height() : std::max(screen.Height(), 1);
}

// A property without an entry is sent as zeros, because uniforms keep their value in the program
// and would otherwise show what an earlier draw set. `texture` matters only for samplers; the
// other types read as many components of the value as they need.
void Upload(const GpuUniform& uniform, const MaterialProperties::Entry* entry, GLuint texture) {
    const Vec4 value = entry ? entry->value : Vec4(0.0f);
    switch (uniform.type) {
        case GL_FLOAT:
            glUniform1f(uniform.location, value.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(uniform.location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(uniform.location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
            break;
        case GL_INT:
        case GL_BOOL:
            // Properties are stored as floats, so the value is rounded: 0.9999 becomes 1, where a
            // plain cast would give 0.
            glUniform1i(uniform.location, static_cast<GLint>(std::lround(value.x)));
            break;
        case GL_SAMPLER_2D:
            // glBindTexture acts on the active unit, so the unit has to be selected first.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
            glBindTexture(GL_TEXTURE_2D, texture);
            break;
        default:
            break;  // matrices and arrays are not material properties
    }
}
}  // namespace

Renderer::Renderer() = default;

// Without `gpu_` initialisation never succeeded and no GL names exist, so no GL call is made.
// Otherwise the context must still be current. The explicit reset frees the GPU resources while
// the white texture and the render targets are still alive.
Renderer::~Renderer() {
    if (!gpu_) return;
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &streamVertices_);
    glDeleteBuffers(1, &streamIndices_);
    gpu_.reset();
}

// Can be called before any GL work: success and failure are both remembered, so the set-up runs
// once and the error is logged once.
bool Renderer::Initialise() {
    if (gpu_) return true;
    if (failed_) return false;
    const bool desktop = GlIsDesktop();
    const int version = GlVersion();
    // Versions are held as major times ten plus minor: 3.3 is 33, and 21 is printed as "2.1". 0
    // stands for no context.
    if (version < (desktop ? 33 : 30)) {
        GetLog().Error(version == 0 ? "[Renderer]: no GL context is current; nothing will be drawn"
                                    : "[Renderer]: OpenGL " + std::to_string(version / 10) + "." +
                                          std::to_string(version % 10) +
                                          " is too old (3.3, or ES 3.0, is needed); nothing will be drawn");
        failed_ = true;
        return false;
    }
    gpu_ = std::make_unique<GpuResources>(desktop ? ShaderDialect::Desktop330 : ShaderDialect::Es300);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With the default of 4 and a context that offers 2, the scene is drawn with 2 samples.
    samples_ = std::min(samples_, static_cast<int>(maxSamples));
    // Bound by Bind wherever a sampler has no usable texture, so a shader that multiplies by its
    // texture keeps its colour unchanged.
    white_ = std::make_shared<Texture>(1, 1, Color::White());

    glGenVertexArrays(1, &streamVao_);
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &streamVertices_);
    glGenBuffers(1, &streamIndices_);
    // The vertex array must be bound first, because it records the index buffer binding that
    // UploadStream and Draw later rely on. The GL_ARRAY_BUFFER binding is not recorded as such;
    // each glVertexAttribPointer call captures it for its own attribute.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
    const auto stride = static_cast<GLsizei>(sizeof(StreamVertex));
    // Streamed vertices supply inputs 0, 2 and 3. Input 1 stays disabled, so a shader that reads
    // it gets the constant set below.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(StreamVertex, color)));
    // Unbound so that a later index buffer binding cannot replace the one stored in this vertex
    // array.
    glBindVertexArray(0);

    // What a shader reads from an input the geometry lacks (constant attributes are context state).
    glVertexAttrib3f(1, 0.0f, 0.0f, -1.0f);
    glVertexAttrib2f(2, 0.0f, 0.0f);
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    // Front faces wind clockwise on screen: that is where (B - A) x (C - A) points at a left-handed viewer.
    glFrontFace(GL_CW);
    return true;
}

void Renderer::Render() {
    if (!Initialise()) return;
    const Clock::time_point start = Clock::now();
    stats_ = Stats{};
    ++frames_;
    // Uploads() is a running total; the difference at the end of the frame is what this frame
    // caused.
    const long long uploadsBefore = gpu_->Uploads();

    SortCameras();
    // While a preparation runs, each frame takes one step of it in place of drawing the cameras,
    // and the overlays are still drawn. The frame that takes the last step shows no camera picture
    // either; cameras draw from the next one.
    if (preparing_) {
        preparing_ = PrepareStep();
    } else {
        for (const Camera* camera : cameras_) RenderCamera(*camera);
    }
    RenderOverlays();
    UnbindAll();

    if (frames_ % SWEEP_EVERY_FRAMES == 0) gpu_->Sweep();
    const GLenum error = glGetError();
    // The error is read every frame but logged only the first time, so a fault that repeats does
    // not flood the log.
    if (error != GL_NO_ERROR && !reportedGlError_) {
        char code[16];
        std::snprintf(code, sizeof(code), "0x%04x", error);
        GetLog().Error(std::string("[Renderer]: OpenGL reported error ") + code + " while drawing a frame");
        reportedGlError_ = true;
    }
    stats_.cameras = static_cast<int>(cameras_.size());
    stats_.uploads = static_cast<int>(gpu_->Uploads() - uploadsBefore);
    stats_.frameSeconds = SecondsSince(start);
}

// Rebuilds the list from the registry. It holds plain pointers, so it has to be refreshed before
// each walk over the cameras rather than kept from an earlier frame.
void Renderer::SortCameras() {
    SortInto(cameras_, GetRenderRegistry().cameras, [](const Camera* camera) { return camera->Depth(); });
}

void Renderer::UnbindAll() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
}

// The position is reset before GL is tried, so a running walk restarts from the first camera. The
// 1 x 1 picture is kept and used again by later preparations.
bool Renderer::StartWalk() {
    prepareCamera_ = prepareItem_ = 0;
    prepareTargetsMade_ = false;
    if (!Initialise()) return false;
    if (!prepareTarget_) prepareTarget_ = std::make_shared<RenderTarget>(1, 1, true);
    return true;
}

void Renderer::Prepare() {
    // A spread preparation under way starts its walk again: the scene changed under it.
    if (!StartWalk() || preparing_) return;
    SortCameras();
    for (const Camera* camera : cameras_) {
        // Called only for what it creates: the draw below goes into a 1 x 1 picture and would not
        // make the full-size ones.
        TargetsFor(*camera, nullptr);
        RenderCamera(*camera, &prepareTarget_);
    }
    UnbindAll();
}

// Only raises the flag; the work is done by the following Render calls. Calling it again during a
// preparation restarts the walk.
void Renderer::BeginPreparation() {
    if (StartWalk()) preparing_ = true;
}

bool Renderer::PrepareStep() {
    // Cameras and items are found again every step by index: the scene may change between steps, and an
    // item a change moved past the walk is made at its first draw, as anything shown later is.
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(PREPARE_STEP_SECONDS));
    // Relies on Render having sorted the cameras just before. Each pass that reaches the drawing
    // handles at least one remaining item before the deadline is looked at, so even an item slower
    // than a whole step cannot stall the walk.
    while (prepareCamera_ < cameras_.size()) {
        const Camera& camera = *cameras_[prepareCamera_];
        // The index alone is not enough: if the step ends right after the targets are made, the
        // next one starts at item 0 again, and the flag sends it on to the drawing.
        if (prepareItem_ == 0 && !prepareTargetsMade_) {
            // The full-size pictures first, a step of their own: a multisampled one is tens of megabytes.
            prepareTargetsMade_ = true;
            const long long uploads = gpu_->Uploads();
            TargetsFor(camera, nullptr);
            // Ends the step only when something was really made and the time is used up; if the
            // targets already existed, the same step goes on to the items.
            if (gpu_->Uploads() != uploads && Clock::now() > deadline) return true;
        }
        // The items are collected afresh and drawing resumes at the stored index. If item 4 ran
        // past the deadline, 5 is stored and the next step starts there. Should the list have
        // shrunk to 5 items or fewer by then, nothing is left to draw and the camera counts as
        // done.
        prepareItem_ = RenderCamera(camera, &prepareTarget_, prepareItem_, &deadline);
        if (prepareItem_ != ALL_DRAWN) return true;
        ++prepareCamera_;
        prepareItem_ = 0;
        prepareTargetsMade_ = false;
        if (Clock::now() > deadline) break;
    }
    // Tells whether cameras remain, not whether time ran out: finishing the last camera late still
    // ends the preparation.
    return prepareCamera_ < cameras_.size();
}

// The reference points into the vector, so it is good only until the next call, which may add or
// move elements. The callers pass it straight to the GPU resources.
std::shared_ptr<RenderTarget>& Renderer::SceneTarget(int width, int height, int samples, bool depth) {
    constexpr std::size_t KEPT = 4;
    std::shared_ptr<RenderTarget>* oldest = nullptr;
    for (auto& target : sceneTargets_) {
        // Sample count and depth must match exactly; only the size of a kept picture may be
        // changed.
        if (target->Samples() != samples || target->HasDepth() != depth) continue;
        if (target->Width() == width && target->Height() == height) return target;
        // New and remade pictures go to the back, so the first match of the right kind but the
        // wrong size is the oldest.
        if (!oldest) oldest = &target;
    }
    // The limit counts pictures of every kind, but only one of the same kind is reused. With four
    // multisampled pictures kept, a first request for a plain one adds a fifth.
    if (oldest && sceneTargets_.size() >= KEPT) {
        // Moved to the back, so the next size remakes the next oldest.
        std::shared_ptr<RenderTarget> reused = std::move(*oldest);
        // The pointer's distance from the start gives the index to erase. The picture was moved
        // out beforehand, since erasing shifts the later elements down over its slot.
        sceneTargets_.erase(sceneTargets_.begin() + (oldest - sceneTargets_.data()));
        reused->SetSize(width, height);
        return sceneTargets_.emplace_back(std::move(reused));
    }
    return sceneTargets_.emplace_back(std::make_shared<RenderTarget>(width, height, depth, samples));
}

// Chooses the pictures and makes those that are missing, without binding any for drawing. `ok`
// stays false when the final target cannot be made, and the caller then skips the camera.
Renderer::CameraTargets Renderer::TargetsFor(const Camera& camera, const std::shared_ptr<RenderTarget>* into) {
    const std::shared_ptr<RenderTarget>& target = into           ? *into
                                                  : camera.TargetTexture() ? camera.TargetTexture()
                                                                           : output_;
    CameraTargets targets;
    SizeOf(target, targets.width, targets.height);
    // 0 means the default framebuffer when there is no target, but a failure when there is one;
    // the next line tells the two apart.
    targets.finalFramebuffer = target ? gpu_->Target(target).framebuffer : 0;
    if (target && !targets.finalFramebuffer) return targets;  // could not be made; logged once

    // A camera that starts from a clear picture draws multisampled and is resolved into the scene's picture;
    // one that draws over earlier cameras cannot (their picture cannot be copied into samples).
    GLuint multisampled = 0;
    if (samples_ > 1 && camera.ClearFlags() == CameraClear::SolidColor) {
        multisampled = gpu_->Target(SceneTarget(targets.width, targets.height, samples_, true)).framebuffer;
        if (!multisampled) {
            GetLog().Info("[Renderer]: the context refuses " + std::to_string(samples_) +
                          "x multisampling; the scene is drawn without it");
            // Turned off for later cameras and frames too, so the refused picture is not requested
            // again and the line is logged once.
            samples_ = 0;
        }
    }
    targets.post = camera.PostMaterial().get();
    targets.sceneFramebuffer = targets.finalFramebuffer;
    if (targets.post) {
        // Behind samples, the post pass's picture only takes the resolve: no depth buffer of its own (a
        // full-screen one is 8 MiB at 1080 x 1920).
        const GpuTarget& offscreen = gpu_->Target(SceneTarget(targets.width, targets.height, 0, multisampled == 0));
        targets.sceneFramebuffer = offscreen.framebuffer;
        targets.sceneColor = offscreen.color;
        // Without an offscreen picture the post pass is dropped and the camera draws straight into
        // its target.
        if (!targets.sceneFramebuffer) {
            targets.post = nullptr;
            targets.sceneFramebuffer = targets.finalFramebuffer;
        }
    }
    // With samples and a post pass, items go to the multisampled picture, are resolved into the
    // offscreen one and then pass through the material. With samples alone they are resolved into
    // the final target. With neither, all three framebuffers are the same and RenderCamera skips
    // both extra stages.
    targets.drawFramebuffer = multisampled ? multisampled : targets.sceneFramebuffer;
    targets.ok = true;
    return targets;
}

// A resumed call clears and collects again but draws only from `first`, so its picture is
// incomplete. That is acceptable only for the preparation picture, which is never shown.
std::size_t Renderer::RenderCamera(const Camera& camera, const std::shared_ptr<RenderTarget>* into,
                                   std::size_t first, const Clock::time_point* deadline) {
    const CameraTargets targets = TargetsFor(camera, into);
    if (!targets.ok) return ALL_DRAWN;
    const GLuint finalFramebuffer = targets.finalFramebuffer, sceneFramebuffer = targets.sceneFramebuffer;
    const GLuint drawFramebuffer = targets.drawFramebuffer;
    const int width = targets.width, height = targets.height;
    const Material* post = targets.post;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor test and the write masks. The last draw may have left depth writes
    // off, and the depth clear below would then do nothing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.ClearFlags() == CameraClear::SolidColor) {
        const Color& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (post) {
        // The pass draws over what earlier cameras left in the target, so it must start from that picture.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, finalFramebuffer);
        // Reads from the target and writes to the offscreen picture, which is still bound for
        // drawing. A camera that does not clear to a colour is never multisampled, so the two
        // sides can be copied directly.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
        // Only colour was copied; the offscreen picture's depth is left from its last use and must
        // be cleared whatever the clear mode.
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Clock::time_point prepareStart = Clock::now();
    const CameraView view = camera.MakeView(width, height);
    // The list is shared by all cameras and overlays, so it is emptied here and holds this
    // camera's items only.
    list_.Clear(view.view);
    for (RenderComponent* renderer : GetRenderRegistry().renderers) {
        if (camera.SeesLayer(renderer->GetObject().Layer())) renderer->Collect(view, list_);
    }
    list_.Sort();
    stats_.prepareSeconds += SecondsSince(prepareStart);

    UploadStream();
    const std::vector<DrawItem>& items = list_.Items();
    for (std::size_t i = first; i < items.size(); ++i) {
        Draw(items[i], view, false);
        // The last item never ends a step early, so the resolve and the post pass always follow it
        // in the same call.
        if (deadline && i + 1 < items.size() && Clock::now() > *deadline) return i + 1;
    }

    if (drawFramebuffer != sceneFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFramebuffer);
        // Copying from a multisampled framebuffer averages its samples and needs source and
        // destination of the same size. Depth is not copied, as only the scene drawing uses it.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (post) {
        glBindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer);
        PostPass(*post, targets.sceneColor, view);
    }
    return ALL_DRAWN;
}

// Replaces the whole contents of both buffers, so it must run after collecting and before the
// first Draw of the list. Lists made only of meshes skip it.
void Renderer::UploadStream() {
    if (list_.Vertices().empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list_.Vertices().size() * sizeof(StreamVertex)),
                 list_.Vertices().data(), GL_STREAM_DRAW);
    // No index buffer is bound here: the target is the one stored in the stream vertex array,
    // which is why that array is bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list_.Indices().size() * sizeof(std::uint32_t)),
                 list_.Indices().data(), GL_STREAM_DRAW);
}

void Renderer::RenderOverlays() {
    const auto& registered = GetRenderRegistry().overlays;
    if (registered.empty()) return;
    SortInto(overlays_, registered, [](const ScreenOverlay* overlay) { return overlay->Order(); });
    int width = 0, height = 0;
    SizeOf(output_, width, height);
    const GLuint framebuffer = output_ ? gpu_->Target(output_).framebuffer : 0;
    if (output_ && !framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);

    CameraView view;
    // Maps pixels to clip space with the origin at the bottom left: at a width of 1920, x = 0
    // becomes -1, 960 becomes 0 and 1920 becomes 1.
    view.projection =
        glm::orthoLH_NO(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    view.position = Vec3(0.0f, 0.0f, -1.0f);
    view.pixelWidth = width;
    view.pixelHeight = height;
    const Clock::time_point prepareStart = Clock::now();
    // Stops at the first overlay that reports a rebuild. Each attempt starts from an empty list,
    // so a repeat does not leave items twice.
    const auto collect = [&] {
        list_.Clear(view.view);
        for (ScreenOverlay* overlay : overlays_) {
            if (!overlay->CollectOverlay(width, height, list_)) return false;
        }
        return true;
    };
    // At most two attempts: the second result is not looked at, so overlays that keep rebuilding
    // cannot hold the frame in a loop.
    if (!collect()) collect();
    stats_.prepareSeconds += SecondsSince(prepareStart);
    UploadStream();
    // The list is not sorted here, because overlays must cover each other in the order they were
    // appended.
    for (const DrawItem& item : list_.Items()) Draw(item, view, true);
}

// GL state carries over from draw to draw, so every branch sets its state explicitly, including
// the disabled cases.
void Renderer::ApplyState(const Material& material, bool screenSpace) {
    if (material.DepthTest() && !screenSpace) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so geometry drawn again at the same depth still shows.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(material.DepthWrite() && !screenSpace ? GL_TRUE : GL_FALSE);
    switch (material.Blend()) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that the target collects coverage: 0.5 over 0.5 gives
            // 0.5 + 0.5 x 0.5 = 0.75. Using the source alpha as a factor there as well would give
            // 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour weighted by the source alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    if (material.Cull() == CullMode::Off || screenSpace) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(material.Cull() == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

void Renderer::Bind(const GpuProgram& program, const Material& material, const MaterialProperties* block,
                    const CameraView& view, unsigned sourceTexture) {
    // Looks in the per-draw block first and in the material only when the block has no entry. A
    // block entry without a texture therefore still hides the material's one, and white is bound.
    auto resolve = [&](PropertyId id) {
        const MaterialProperties::Entry* entry = block ? block->Find(id) : nullptr;
        return entry ? entry : material.Resolve(id);
    };
    auto textureOf = [&](const GpuUniform& uniform, const MaterialProperties::Entry* entry) -> GLuint {
        // Checked before the entry, so the picture given to a post pass wins over a texture set on
        // the material.
        if (sourceTexture && uniform.id == MAIN_TEX_ID) return sourceTexture;
        const GLuint name = entry && entry->texture ? gpu_->Texture(entry->texture) : 0;
        return name ? name : gpu_->Texture(white_);
    };
    // Textures first: an upload rebinds unit 0, which must not undo a binding made for this draw.
    for (const GpuUniform& uniform : program.properties) {
        if (uniform.type == GL_SAMPLER_2D) textureOf(uniform, resolve(uniform.id));
    }

    // glUniform calls act on the program in use, so this comes before all of them.
    glUseProgram(program.program);
    if (program.view >= 0) glUniformMatrix4fv(program.view, 1, GL_FALSE, &view.view[0][0]);
    if (program.projection >= 0) glUniformMatrix4fv(program.projection, 1, GL_FALSE, &view.projection[0][0]);
    const RenderSettings& settings = GetRenderSettings();
    if (program.lightDirection >= 0) {
        const float length = glm::length(settings.lightDirection);
        // The setting points the way the light travels, while the shader gets the unit vector
        // towards the light: (0, -2, 0) becomes (0, 1, 0). A zero vector cannot be normalised and
        // counts as light from straight above.
        const Vec3 towardsLight = length > 0.0f ? -settings.lightDirection / length : Vec3(0, 1, 0);
        glUniform3f(program.lightDirection, towardsLight.x, towardsLight.y, towardsLight.z);
    }
    SetVec3(program.lightColor, settings.lightColor, settings.lightIntensity);
    SetVec3(program.skyColor, settings.skyColor);
    SetVec3(program.groundColor, settings.groundColor);
    if (program.time >= 0) {
        const Time& time = Context::Current().time;
        const auto seconds = static_cast<float>(time.TimeSinceStart());
        glUniform4f(program.time, seconds, std::sin(seconds), std::cos(seconds),
                    static_cast<float>(time.FrameCount()));
    }
    if (program.screenParams >= 0) {
        const auto w = static_cast<float>(view.pixelWidth);
        const auto h = static_cast<float>(view.pixelHeight);
        glUniform4f(program.screenParams, w, h, 1.0f / w, 1.0f / h);
    }
    for (const GpuUniform& uniform : program.properties) {
        const MaterialProperties::Entry* entry = resolve(uniform.id);
        Upload(uniform, entry, uniform.type == GL_SAMPLER_2D ? textureOf(uniform, entry) : 0);
    }
}

// An item without a mesh takes its range from the stream buffers, so UploadStream must have run
// for the current list. When the program or the mesh is not available the item is skipped and not
// counted.
void Renderer::Draw(const DrawItem& item, const CameraView& view, bool screenSpace) {
    const GpuProgram* program = gpu_->Program(item.material->GetShader());
    if (!program) return;
    const GpuMesh* mesh = item.mesh ? gpu_->Mesh(*item.mesh) : nullptr;
    if (item.mesh && !mesh) return;

    ApplyState(*item.material, screenSpace);
    Bind(*program, *item.material, item.block, view, 0);
    if (program->model >= 0) glUniformMatrix4fv(program->model, 1, GL_FALSE, &item.model[0][0]);
    if (program->normalMatrix >= 0) {
        // The inverse transpose keeps normals perpendicular under uneven scaling: a model
        // stretched by 2 along x scales the x of its normals by 0.5. The inverse is computed only
        // for shaders that read it.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    }
    if (mesh) {
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    } else {
        glBindVertexArray(streamVao_);
        // With an index buffer bound, the pointer argument is a byte offset into it: a first index
        // of 6 becomes 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t)));
    }
    ++stats_.drawCalls;
}

void Renderer::PostPass(const Material& material, unsigned sourceTexture, const CameraView& view) {
    const GpuProgram* program = gpu_->Program(material.GetShader());
    if (!program) return;
    ApplyState(material, true);
    Bind(*program, material, nullptr, view, sourceTexture);
    // A core profile refuses to draw without a vertex array. This one has no arrays enabled, so
    // the material's vertex shader must place the three vertices itself.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

bool Renderer::ReadPixels(const std::shared_ptr<RenderTarget>& target, Image& image) {
    if (!target || !Initialise()) {
        GetLog().Error("[Renderer]: cannot read pixels: no render target or no GL context");
        return false;
    }
    const GpuTarget& gpu = gpu_->Target(target);
    if (!gpu.framebuffer) return false;
    image.Resize(gpu.width, gpu.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.framebuffer);
    // Rows are packed without padding. An alignment of 8 left by other code would pad the 12 bytes
    // of a 3 pixel row to 16 and shift every later row in the image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, so the image starts with the lowest line of the picture.
    glReadPixels(0, 0, gpu.width, gpu.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
