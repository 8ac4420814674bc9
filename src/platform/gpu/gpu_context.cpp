/*
 * Opens the window and its graphics context, asks the driver what it can do, and takes it all down
 * again. The constructor needs its order: the display before the window, the window before the
 * context, and the context before any gl call. A step that fails ends in GiveUp, which closes what
 * was opened and throws. Driver faults arrive by callback where the driver offers one, or else
 * through the poll in BeginFrame.
 */
#include "platform/gpu/gpu_context.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/gpu/gpu_buffer_maker.h"

namespace pipkin {
namespace {

void GLAPIENTRY ReportFault(GLenum source, GLenum type, GLuint, GLenum, GLsizei, const GLchar* text,
                            const void*) {
  // GpuProgram reports the compiler's messages itself, with file names.
  if (type == GL_DEBUG_TYPE_ERROR && source != GL_DEBUG_SOURCE_SHADER_COMPILER)
    Log::Error("Graphics: {}", text);
}

int Limit(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

GpuContext::GpuContext(const std::string& title, Int2 size, bool headless) : headless_(headless) {
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Reset before the result is looked at, so the override does not outlive this call whether it
  // worked or not.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed) GiveUp("open the display");
  // Without a display SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!headless && (driver == "offscreen" || driver == "dummy")) {
    // GiveUp prints SDL's last error, so this supplies one: "Cannot open the display: there is
    // none".
    SDL_SetError("there is none");
    GiveUp("open the display");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn off screen and only copied here.
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) GiveUp("open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) GiveUp("start OpenGL ES 3.1");
  SDL_GL_SetSwapInterval(0);

  driver_reports_errors_ = epoxy_has_gl_extension("GL_KHR_debug");
  if (driver_reports_errors_) {
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous, the callback runs inside the call that caused the fault, so a debugger's stack
    // shows the culprit.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(ReportFault, nullptr);
  }
  abilities_ = {reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                Limit(GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS), Limit(GL_MAX_COMPUTE_WORK_GROUP_INVOCATIONS)};
  maker_ = std::make_unique<GpuBufferMaker>(window_, context_);
}

GpuContext::~GpuContext() { Close(); }

void GpuContext::GiveUp(std::string_view attempt) {
  // The message is put together before Close, whose SDL calls could replace the error. Close has
  // to be called here, because a constructor that throws never gets its destructor run.
  const std::string line = fmt::format("Cannot {}: {}", attempt, SDL_GetError());
  Close();
  throw std::runtime_error(line);
}

void GpuContext::Close() {
  // The maker was built on the window and context, so it goes before them.
  maker_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Int2 GpuContext::Size() const {
  Int2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void GpuContext::Resize(Int2 size) { SDL_SetWindowSize(window_, size.x, size.y); }

void GpuContext::Swap() {
  if (!headless_) SDL_GL_SwapWindow(window_);
}

void GpuContext::BeginFrame() {
  GpuBuffer::CompleteReads();
  if (driver_reports_errors_) return;
  // Without the callback only a code is known, not the call: an invalid operation since the last
  // poll prints as 0x502.
  if (const GLenum error = glGetError()) Log::Error("Graphics: error {:#x}", error);
}

}  // namespace pipkin

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is gone, what only its own variables pointed to counts as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif
