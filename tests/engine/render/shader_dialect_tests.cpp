// The engine's shaders are written once and must build both for desktop GL and for the phones' GL ES.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/gpu_program.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/render_test_scene.h"

namespace engine::testing {
namespace {

// Compiles each listed shader in both dialects on one real driver, with the driver's message shown
// on failure.
TEST(ShaderDialectTest, EveryBuiltInShaderBuildsAsGlsl330AndAsGlslEs300) {
    Context context;
    WindowBackend window(TestWindowOptions());
    if (!OpenTestWindow(window, context.screen)) GTEST_SKIP() << "no OpenGL 3.3 context";
    // A desktop context with ES 3 compatibility accepts "#version 300 es" sources, so both dialects are
    // checked by the same driver that draws the tests.
    const bool es3 = epoxy_has_gl_extension("GL_ARB_ES3_compatibility");
    // The list holds addresses of shared pointers, hence the double dereference below. A new
    // built-in shader is covered only once it is added here.
    for (const auto* shader :
         {&shaders::Lit(), &shaders::Unlit(), &shaders::Sprite(), &shaders::FullScreenCopy()}) {
        for (ShaderDialect dialect : {ShaderDialect::Desktop330, ShaderDialect::Es300}) {
            if (dialect == ShaderDialect::Es300 && !es3) continue;
            std::string error;
            const GpuProgram program = CompileProgram(**shader, dialect, error);
            EXPECT_NE(program.program, 0u) << (*shader)->Name() << ": " << error;
            EXPECT_TRUE(error.empty()) << error;
            // The program is freed by hand on each turn. glDeleteProgram ignores 0, so a failed
            // build may pass through here too.
            glDeleteProgram(program.program);
        }
    }
    // Skipping comes last, so the desktop results count: a failure above still fails the test.
    if (!es3)
        GTEST_SKIP() << "the driver lacks GL_ARB_ES3_compatibility: only the desktop dialect was checked";
}

TEST(ShaderDialectTest, MaterialPropertiesAreFoundByUniformNameAndSamplersGetUnitsOfTheirOwn) {
    Context context;
    WindowBackend window(TestWindowOptions());
    if (!OpenTestWindow(window, context.screen)) GTEST_SKIP() << "no OpenGL 3.3 context";
    std::string error;
    const GpuProgram lit = CompileProgram(*shaders::Lit(), ShaderDialect::Desktop330, error);
    ASSERT_NE(lit.program, 0u) << error;
    // Returns a pointer into lit.properties, or null when no property has that name's id.
    auto find = [&lit](std::string_view name) {
        for (const GpuUniform& uniform : lit.properties) {
            if (uniform.id == PropertyId(name)) return &uniform;
        }
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<const GpuUniform*>(nullptr);
    };
    // These two are ASSERTs because the result for _MainTex is dereferenced next.
    ASSERT_NE(find("_Color"), nullptr);
    ASSERT_NE(find("_MainTex"), nullptr);
    EXPECT_EQ(find("_MainTex")->unit, 0);
    EXPECT_NE(find("_Flat"), nullptr);
    EXPECT_EQ(find("u_Model"), nullptr);  // engine uniforms are not material properties
    // GL gives -1 as the location of a uniform that is not active, so 0 and up means found.
    EXPECT_GE(lit.model, 0);
    EXPECT_GE(lit.lightDirection, 0);
    glDeleteProgram(lit.program);
}

TEST(RendererTest, WithoutAGlContextTheRendererSaysSoOnceAndDrawsNothing) {
    Context context;
    LogCapture log;
    // No window is opened in this test, so no context is current when Render is called.
    Renderer renderer;
    renderer.Render();
    // The second call shows that the message is not repeated on every frame.
    renderer.Render();
    EXPECT_FALSE(renderer.Ready());
    EXPECT_EQ(log.Count(LogLevel::Error, "[Renderer]: no GL context is current"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::testing
