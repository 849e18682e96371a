#pragma once
/// The GL functions: through libepoxy on the desktop, which finds OpenGL 3.3 core or ES 3.0 at run time
/// (opened at the first GL call: gl_library.cpp lists every function called), and straight from the
/// browser's WebGL 2 (OpenGL ES 3.0) in the browser build.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <emscripten/html5_webgl.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

/// Whether the current context is desktop OpenGL (else OpenGL ES).
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

/// The current context's version as major * 10 + minor; 0 with no context current.
inline int GlVersion() {
#ifdef __EMSCRIPTEN__
    // The window asks the browser for WebGL 2 alone, which is OpenGL ES 3.0.
    return emscripten_webgl_get_current_context() != 0 ? 30 : 0;
#else
    return epoxy_gl_version();
#endif
}

}  // namespace engine
