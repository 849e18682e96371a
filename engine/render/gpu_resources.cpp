/*
 * Turns meshes, textures, shaders and render targets into GL objects the first time they are asked
 * for, and hands back the stored ones until the owner or its version changes. The public getters
 * go through Lookup, which finds the cache entry and says whether it is stale; a stale one is
 * filled by Upload, CompileProgram or Make before its GL names are returned. Making objects
 * changes GL bindings (texture unit 0, the framebuffer, the vertex array), so callers should fetch
 * what they need before binding their own. Sweep drops entries whose owners have died, and the
 * destructor frees the rest.
 */
#include "engine/render/gpu_resources.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
template <typename T>
GLsizeiptr Bytes(const std::vector<T>& values) {
    return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

// Fills one vertex attribute of the bound vertex array from a tightly packed array, so T must be
// exactly `components` floats. An array whose length differs from the vertex count is treated as
// absent: 20 normals for 24 positions turn the attribute off rather than let a draw read past the
// buffer's end.
template <typename T>
void ArrayAttribute(GLuint buffer, GLuint location, GLint components, const std::vector<T>& values,
                    std::size_t vertexCount) {
    if (values.size() != vertexCount || vertexCount == 0) {
        glDisableVertexAttribArray(location);  // the shader reads the constant default instead
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, Bytes(values), values.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(location);
    // The pointer call records the buffer bound to GL_ARRAY_BUFFER at this moment, so the bind
    // above has to come first.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}
}  // namespace

GpuResources::~GpuResources() {
    for (auto& [key, entry] : meshes_) Free(entry.gpu);
    for (auto& [key, entry] : textures_) Free(entry.gpu);
    for (auto& [key, entry] : programs_) Free(entry.gpu);
    for (auto& [key, entry] : targets_) Free(entry.gpu);
}

// Marks the entry as made at `version` before the caller has built anything. A build that fails is
// therefore not tried again on each call, only when the version or the owner changes. With version
// 3 stored, asking for 3 leaves `fresh` false and asking for 4 sets it.
template <typename Owner, typename Gpu>
GpuResources::Entry<Owner, Gpu>& GpuResources::Lookup(Cache<Owner, Gpu>& cache,
                                                      const std::shared_ptr<Owner>& owner,
                                                      std::uint32_t version, bool& fresh) {
    auto [it, inserted] = cache.try_emplace(owner.get());
    Entry<Owner, Gpu>& entry = it->second;
    // A live weak_ptr pins its control block, so a new owner at a dead one's address has another block.
    const bool sameOwner = !inserted && !entry.owner.expired() && !entry.owner.owner_before(owner) &&
                           !owner.owner_before(entry.owner);
    // Only the bookkeeping is reset; `gpu` still holds the dead owner's GL names. The upload
    // functions reuse those names, while Program and Make free them first, so nothing leaks.
    if (!sameOwner) {
        entry.owner = owner;
        entry.made = false;
    }
    fresh = !entry.made || entry.version != version;
    entry.made = true;
    entry.version = version;
    return entry;
}

const GpuMesh* GpuResources::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return nullptr;
    bool fresh = false;
    auto& entry = Lookup(meshes_, mesh, mesh->Version(), fresh);
    if (fresh) Upload(*mesh, entry.gpu);
    return entry.gpu.indexCount > 0 ? &entry.gpu : nullptr;
}

void GpuResources::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    ++uploads_;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(4, gpu.buffers);
    }
    // The index buffer binding and the attribute settings are stored in the bound vertex array, so
    // it is bound before them and unbound last, which keeps later binds from altering this mesh.
    glBindVertexArray(gpu.vao);
    const std::size_t count = mesh.Vertices().size();
    ArrayAttribute(gpu.buffers[0], 0, 3, mesh.Vertices(), count);
    ArrayAttribute(gpu.buffers[1], 1, 3, mesh.Normals(), count);
    ArrayAttribute(gpu.buffers[2], 2, 2, mesh.Uv(), count);
    glDisableVertexAttribArray(3);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.Triangles()), mesh.Triangles().data(), GL_STATIC_DRAW);
    // Without vertices the count is forced to 0, which makes Mesh() answer nullptr and keeps
    // indices from being drawn over empty arrays.
    gpu.indexCount = count > 0 ? static_cast<GLsizei>(mesh.Triangles().size()) : 0;
    glBindVertexArray(0);
}

GLuint GpuResources::Texture(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return 0;
    // Handled before the texture cache, so such a texture gets no entry of its own and follows the
    // target when that is remade. A multisampled target has no colour texture and gives 0.
    if (const std::shared_ptr<RenderTarget>& source = texture->Source()) return Target(source).color;
    bool fresh = false;
    auto& entry = Lookup(textures_, texture, texture->Version(), fresh);
    if (fresh) Upload(*texture, entry.gpu);
    return entry.gpu;
}

void GpuResources::Upload(const engine::Texture& texture, GLuint& name) {
    ++uploads_;
    // Emptied pixels release the old GL name; the entry then answers 0 until the version changes.
    if (texture.Pixels().Empty()) {
        Free(name);
        return;
    }
    if (!name) glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Image& pixels = texture.Pixels();
    // The image may have fewer rows than the texture. With 64 rows for a height of 256, storage
    // for all 256 is allocated without data and rows 0 to 63 are written, since passing the
    // pointer directly would read beyond the image.
    const bool whole = pixels.Height() >= texture.Height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 whole ? pixels.Data() : nullptr);
    if (!whole) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Data());
    }
    const bool point = texture.Filter() == FilterMode::Point;
    // A partly filled texture gets no mipmaps, so Trilinear falls back to plain linear filtering.
    const bool mipmaps = texture.Filter() == FilterMode::Trilinear && whole;
    if (mipmaps) UploadMipmaps(pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point     ? GL_NEAREST
                    : mipmaps ? GL_LINEAR_MIPMAP_LINEAR
                              : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GpuResources::UploadMipmaps(const Image& base) {
    // Made here rather than by glGenerateMipmap: a software driver builds that on first use (tens of
    // milliseconds, more on a loaded machine, in whichever frame binds the first mipmapped texture), and a
    // box filter over a few hundred pixels a side costs well under a millisecond.
    const Image* from = &base;
    Image* into = &mipmaps_[0];
    // Runs down to 1x1 because a mipmapping filter needs the complete chain. The two scratch
    // images take turns, so a level is never written over its own source: a 4x4 base gives 2x2 in
    // the first, then 1x1 in the second.
    for (GLint level = 1; from->Width() > 1 || from->Height() > 1; ++level) {
        from->HalveInto(*into);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, into->Width(), into->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     into->Data());
        from = into;
        into = into == &mipmaps_[0] ? &mipmaps_[1] : &mipmaps_[0];
    }
}

const GpuProgram* GpuResources::Program(const std::shared_ptr<Shader>& shader) {
    if (!shader) return nullptr;
    bool fresh = false;
    // The version is fixed at 0, so a shader is built once for its lifetime, whether or not it
    // succeeds.
    auto& entry = Lookup(programs_, shader, 0, fresh);
    if (fresh) {
        ++uploads_;
        Free(entry.gpu);
        std::string error;
        entry.gpu = CompileProgram(*shader, dialect_, error);
        if (!entry.gpu.program)
            GetLog().Error("[Renderer]: shader '" + shader->Name() + "' does not build: " + error);
    }
    return entry.gpu.program ? &entry.gpu : nullptr;
}

const GpuTarget& GpuResources::Target(const std::shared_ptr<RenderTarget>& target) {
    bool fresh = false;
    auto& entry = Lookup(targets_, target, target->Version(), fresh);
    if (fresh && !Make(*target, entry.gpu)) {
        GetLog().Error("[Renderer]: cannot make a " + std::to_string(target->Width()) + "x" +
                       std::to_string(target->Height()) + " render target");
    }
    return entry.gpu;
}

bool GpuResources::Make(const RenderTarget& target, GpuTarget& gpu) {
    ++uploads_;
    // The old objects go first, as a size change replaces every attachment.
    Free(gpu);
    gpu.width = target.Width();
    gpu.height = target.Height();
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    const int samples = target.Samples();
    if (samples > 1) {
        glGenRenderbuffers(1, &gpu.colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, gpu.width, gpu.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gpu.colorBuffer);
    } else {
        MakeColorTexture(gpu);
    }
    if (target.HasDepth()) {
        glGenRenderbuffers(1, &gpu.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        if (samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Freeing resets every field, so a failed target reports framebuffer 0 and size 0.
    if (!complete) Free(gpu);
    return complete;
}

// Attaches to whichever framebuffer is bound, so Make binds the new one before calling this.
void GpuResources::MakeColorTexture(GpuTarget& gpu) {
    glGenTextures(1, &gpu.color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
}

// The buffers are generated together with the vertex array, so testing `vao` covers both. The
// reset to zero names makes a second Free harmless.
void GpuResources::Free(GpuMesh& gpu) {
    if (gpu.vao) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(4, gpu.buffers);
    }
    gpu = GpuMesh{};
}

void GpuResources::Free(GLuint& texture) {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
}

void GpuResources::Free(GpuProgram& program) {
    if (program.program) glDeleteProgram(program.program);
    program = GpuProgram{};
}

void GpuResources::Free(GpuTarget& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.colorBuffer) glDeleteRenderbuffers(1, &target.colorBuffer);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = GpuTarget{};
}

void GpuResources::Sweep() {
    auto sweep = [](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.owner.expired()) {
                // Freed before the erase, which would lose the GL names; erase returns the next
                // valid iterator.
                Free(it->second.gpu);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(meshes_);
    sweep(textures_);
    sweep(programs_);
    sweep(targets_);
}

}  // namespace engine
