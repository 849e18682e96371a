#pragma once
/// The GL objects behind meshes, textures, shaders and render targets, made on first use and kept in step
/// with their owners' versions. Internal to the renderer.
///
/// Design note. The engine's resources (Mesh, Texture, Shader, RenderTarget) are plain data shared through
/// std::shared_ptr and never touch GL, so they can be made, changed and dropped with or without a context.
/// This cache maps each one to its GL objects by address and keeps a weak_ptr beside it: an entry whose
/// owner has died (or whose address now belongs to a new owner, told apart by the control block) is
/// remade or swept. Lookups on a warm cache allocate nothing. Everything is freed with the cache, so the
/// cache must die while its GL context is current.

#include "engine/render/gl.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gpu_program.h"
#include "engine/render/image.h"

namespace engine {

class Mesh;
class RenderTarget;
class Texture;

struct GpuMesh {
    GLuint vao = 0;
    GLuint buffers[4] = {0, 0, 0, 0};  // positions, normals, uv, indices
    GLsizei indexCount = 0;
};

struct GpuTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;        ///< a texture; 0 for a multisampled target
    GLuint colorBuffer = 0;  ///< a multisampled target's colour renderbuffer
    GLuint depth = 0;
    int width = 0;
    int height = 0;
};

class GpuResources {
public:
    explicit GpuResources(ShaderDialect dialect) : dialect_(dialect) {}
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    /// The mesh's vertex array, uploaded when new or changed; nullptr for a mesh without triangles.
    const GpuMesh* Mesh(const std::shared_ptr<engine::Mesh>& mesh);
    /// The texture's GL name, uploaded when new or changed; 0 for an empty texture. A texture made from a
    /// render target answers the target's colour buffer (0 when the target could not be made).
    GLuint Texture(const std::shared_ptr<engine::Texture>& texture);
    /// The linked program; nullptr when the shader does not compile (logged once per shader).
    const GpuProgram* Program(const std::shared_ptr<Shader>& shader);
    /// The framebuffer of the target, remade when its size changes; framebuffer 0 when it could not be made
    /// (logged once per target).
    const GpuTarget& Target(const std::shared_ptr<RenderTarget>& target);

    /// Frees the GL objects of resources that no longer exist.
    void Sweep();

    /// Meshes and textures uploaded, programs built and targets made so far.
    long long Uploads() const { return uploads_; }

private:
    template <typename Owner, typename Gpu>
    struct Entry {
        std::weak_ptr<Owner> owner;
        std::uint32_t version = 0;
        bool made = false;
        Gpu gpu;
    };
    template <typename Owner, typename Gpu>
    using Cache = std::unordered_map<const Owner*, Entry<Owner, Gpu>>;

    /// The entry for `owner`; `fresh` tells whether it must be (re)made for `version`.
    template <typename Owner, typename Gpu>
    static Entry<Owner, Gpu>& Lookup(Cache<Owner, Gpu>& cache, const std::shared_ptr<Owner>& owner,
                                     std::uint32_t version, bool& fresh);

    void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
    void Upload(const engine::Texture& texture, GLuint& name);
    /// Levels 1 and down of the bound texture, from `base`.
    void UploadMipmaps(const Image& base);
    bool Make(const RenderTarget& target, GpuTarget& gpu);
    static void MakeColorTexture(GpuTarget& gpu);
    static void Free(GpuMesh& gpu);
    static void Free(GLuint& texture);
    static void Free(GpuProgram& program);
    static void Free(GpuTarget& target);

    ShaderDialect dialect_;
    long long uploads_ = 0;
    Cache<engine::Mesh, GpuMesh> meshes_;
    Cache<engine::Texture, GLuint> textures_;
    Cache<Shader, GpuProgram> programs_;
    Cache<RenderTarget, GpuTarget> targets_;
    Image mipmaps_[2];  ///< the levels being made, kept for the next upload
};

}  // namespace engine
