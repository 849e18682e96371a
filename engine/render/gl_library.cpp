// libepoxy is opened at the first GL call, which only a drawn run makes (engine/core/lazy_library.h); a
// headless one never loads it. Epoxy's GL functions are variables holding function pointers, so each gets
// a variable of our own, of the same name and type, which starts at a first-call function: that finds
// epoxy's variable, calls through it (epoxy resolves the function for the context then) and keeps what
// epoxy then holds, so every later call goes straight to the driver as it did through epoxy's.
// A GL function the engine or its tests call for the first time is added to the list below.
#ifndef __EMSCRIPTEN__

#include <epoxy/gl.h>

#include "engine/core/lazy_library.h"

namespace {

engine::LazyLibrary epoxy("libepoxy.so.0");

template <typename Pointer>
struct FirstCall;

template <typename Result, typename... Arguments>
struct FirstCall<Result (*)(Arguments...)> {
    using Function = Result (*)(Arguments...);

    template <Function* ours, const char* name>
    static Result Call(Arguments... arguments) {
        Function* theirs = static_cast<Function*>(epoxy.Function(name));
        // Taken once the call is over, when epoxy has put the resolved function in its variable.
        struct Keep {
            Function* theirs;
            ~Keep() { *ours = *theirs; }
        } keep{theirs};
        return (*theirs)(arguments...);
    }
};

}  // namespace

#define CR_GL_FUNCTION(name)                                   \
    namespace {                                                \
    constexpr char name##_symbol[] = "epoxy_" #name;           \
    }                                                          \
    decltype(epoxy_##name) epoxy_##name =                      \
        &FirstCall<decltype(epoxy_##name)>::Call<&epoxy_##name, name##_symbol>;

CR_GL_FUNCTION(glActiveTexture)
CR_GL_FUNCTION(glAttachShader)
CR_GL_FUNCTION(glBindBuffer)
CR_GL_FUNCTION(glBindFramebuffer)
CR_GL_FUNCTION(glBindRenderbuffer)
CR_GL_FUNCTION(glBindTexture)
CR_GL_FUNCTION(glBindVertexArray)
CR_GL_FUNCTION(glBlendFuncSeparate)
CR_GL_FUNCTION(glBlitFramebuffer)
CR_GL_FUNCTION(glBufferData)
CR_GL_FUNCTION(glCheckFramebufferStatus)
CR_GL_FUNCTION(glClear)
CR_GL_FUNCTION(glClearColor)
CR_GL_FUNCTION(glColorMask)
CR_GL_FUNCTION(glCompileShader)
CR_GL_FUNCTION(glCreateProgram)
CR_GL_FUNCTION(glCreateShader)
CR_GL_FUNCTION(glCullFace)
CR_GL_FUNCTION(glDeleteBuffers)
CR_GL_FUNCTION(glDeleteFramebuffers)
CR_GL_FUNCTION(glDeleteProgram)
CR_GL_FUNCTION(glDeleteRenderbuffers)
CR_GL_FUNCTION(glDeleteShader)
CR_GL_FUNCTION(glDeleteTextures)
CR_GL_FUNCTION(glDeleteVertexArrays)
CR_GL_FUNCTION(glDepthFunc)
CR_GL_FUNCTION(glDepthMask)
CR_GL_FUNCTION(glDisable)
CR_GL_FUNCTION(glDisableVertexAttribArray)
CR_GL_FUNCTION(glDrawArrays)
CR_GL_FUNCTION(glDrawElements)
CR_GL_FUNCTION(glEnable)
CR_GL_FUNCTION(glEnableVertexAttribArray)
CR_GL_FUNCTION(glFinish)
CR_GL_FUNCTION(glFramebufferRenderbuffer)
CR_GL_FUNCTION(glFramebufferTexture2D)
CR_GL_FUNCTION(glFrontFace)
CR_GL_FUNCTION(glGenBuffers)
CR_GL_FUNCTION(glGenFramebuffers)
CR_GL_FUNCTION(glGenRenderbuffers)
CR_GL_FUNCTION(glGenTextures)
CR_GL_FUNCTION(glGenVertexArrays)
CR_GL_FUNCTION(glGetActiveUniform)
CR_GL_FUNCTION(glGetError)
CR_GL_FUNCTION(glGetIntegerv)
CR_GL_FUNCTION(glGetProgramInfoLog)
CR_GL_FUNCTION(glGetProgramiv)
CR_GL_FUNCTION(glGetShaderInfoLog)
CR_GL_FUNCTION(glGetShaderiv)
CR_GL_FUNCTION(glGetString)
CR_GL_FUNCTION(glGetUniformLocation)
CR_GL_FUNCTION(glLinkProgram)
CR_GL_FUNCTION(glPixelStorei)
CR_GL_FUNCTION(glReadPixels)
CR_GL_FUNCTION(glRenderbufferStorage)
CR_GL_FUNCTION(glRenderbufferStorageMultisample)
CR_GL_FUNCTION(glScissor)
CR_GL_FUNCTION(glShaderSource)
CR_GL_FUNCTION(glStencilMask)
CR_GL_FUNCTION(glTexImage2D)
CR_GL_FUNCTION(glTexParameteri)
CR_GL_FUNCTION(glTexSubImage2D)
CR_GL_FUNCTION(glUniform1f)
CR_GL_FUNCTION(glUniform1i)
CR_GL_FUNCTION(glUniform2f)
CR_GL_FUNCTION(glUniform3f)
CR_GL_FUNCTION(glUniform4f)
CR_GL_FUNCTION(glUniformMatrix3fv)
CR_GL_FUNCTION(glUniformMatrix4fv)
CR_GL_FUNCTION(glUseProgram)
CR_GL_FUNCTION(glVertexAttrib2f)
CR_GL_FUNCTION(glVertexAttrib3f)
CR_GL_FUNCTION(glVertexAttrib4f)
CR_GL_FUNCTION(glVertexAttribPointer)
CR_GL_FUNCTION(glViewport)

CR_LAZY_FUNCTION(epoxy, bool, epoxy_is_desktop_gl, (void), ())
CR_LAZY_FUNCTION(epoxy, int, epoxy_gl_version, (void), ())
CR_LAZY_FUNCTION(epoxy, bool, epoxy_has_gl_extension, (const char* extension), (extension))

#endif
