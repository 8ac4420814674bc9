/*
 * Passes the public calls on to the running RenderSystem, and copies the finished frame to an
 * image or the window.
 */
#include "platform/render/rendering.h"

#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/render/mesh.h"
#include "platform/render/render_system.h"

namespace pipkin::Rendering {

Event<>& FrameBegins() { return RenderSystem::Get().frame_begins; }
Event<Camera&>& BeforeCamera() { return RenderSystem::Get().before_camera; }
MaterialValues& Globals() { return RenderSystem::Get().painter.globals; }

void DrawThisFrame(const MeshDraw& draw, const Bounds& bounds, int layer) {
  RenderSystem::LooseDraw loose{draw, bounds, layer};
  for (const Object* need : std::initializer_list<const Object*>{draw.mesh, draw.material, draw.texture,
                                                                 draw.vertices, draw.arguments}) {
    // Null ones are left out, as they would look like things that have since gone.
    if (need) loose.needs.push_back(need);
  }
  RenderSystem::Get().loose_draws.push_back(std::move(loose));
}

bool Drawing() { return RenderSystem::Get().drawing; }
void SetDrawing(bool on) { RenderSystem::Get().drawing = on; }

void BindFrame() { RenderSystem::Get().Frame().Bind(); }

Image CaptureFrame() {
  // Frame() could replace the target after a change of screen size and lose the picture.
  Image image = RenderSystem::Get().LastFrame().Read();
  // Drawing may leave other alpha values in the frame.
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

void Present(Int2 window_pixels) {
  const DrawTarget& frame = RenderSystem::Get().LastFrame();
  frame.Bind();
  // Bind made the frame the source; this redirects only the writing to the window. Equal sizes are
  // copied pixel for pixel, others are stretched with linear filtering.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frame.Size().x, frame.Size().y, 0, 0, window_pixels.x, window_pixels.y,
                    GL_COLOR_BUFFER_BIT, frame.Size() == window_pixels ? GL_NEAREST : GL_LINEAR);
}

int TriangleCount() { return RenderSystem::Get().triangles; }

}  // namespace pipkin::Rendering
