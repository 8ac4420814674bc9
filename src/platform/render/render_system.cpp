/*
 * Runs the cameras' passes and turns their results into finished pictures. Cameras without a
 * texture share one scene target, which is smoothed into the frame after the last of them. Texture
 * cameras and captures go through DrawAside and its separate targets, so they can come between
 * screen cameras without disturbing the scene so far.
 */
#include "platform/render/render_system.h"

#include "platform/device/screen.h"
#include "platform/gpu/gl.h"
#include "platform/render/camera_pass.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_loader.h"

namespace pipkin {
namespace {

using Holds = DrawTarget::Holds;

// Sizes below 1 are raised to 1. A change of size destroys the old target, so references to it
// must not be kept.
const DrawTarget& Sized(std::unique_ptr<DrawTarget>& target, Int2 size, Holds holds) {
  size = glm::max(size, 1);
  if (!target || target->Size() != size) target = std::make_unique<DrawTarget>(size, holds);
  return *target;
}

}  // namespace

RenderSystem::RenderSystem() : shadow_map(Int2(CameraPass::kShadowMapSide), Holds::ShadowDepth) {
  current_ = this;
}

RenderSystem::~RenderSystem() { current_ = nullptr; }

const DrawTarget& RenderSystem::Frame() { return Sized(frame_, Screen::Size(), Holds::Color); }

const Atmosphere& RenderSystem::AtmosphereOrDefault() const {
  return atmospheres.Count() > 0 ? Atmosphere::Current() : default_atmosphere_;
}

void RenderSystem::RunFrame() {
  // The first frame of a scene is still covered by the last picture of the one before, so what would stall a
  // frame of play is done there.
  const bool new_scene = drawing && scenes_seen_ != SceneLoader::Current().loads;
  if (new_scene) {
    scenes_seen_ = SceneLoader::Current().loads;
    Texture::UploadWaiting();
  }
  frame_begins.Raise();
  // With drawing off, the count of the last drawn frame stays.
  if (drawing) triangles = 0;
  bool scene_drawn = false;
  const std::vector<Camera*> in_order = Camera::All();
  // Handlers may create or destroy cameras, so the walk uses its own list of references, and each
  // camera is tested again after its event.
  for (const Ref<Camera>& camera : std::vector<Ref<Camera>>(in_order.begin(), in_order.end())) {
    if (camera) before_camera.Raise(*camera);
    if (!camera || !camera->InPlay()) continue;
    CameraPass pass(*this, *camera, camera->PixelSize());
    pass.NoteWhatIsSeen();
    if (!drawing) continue;
    if (camera->target) {
      DrawToTexture(*camera);
    } else {
      // Only the first screen camera clears to black; later ones add to its picture.
      triangles +=
          pass.Draw(Sized(scene_, Screen::Size(), Holds::ColorAndDepth), scene_drawn ? nullptr : &kBlack);
      if (new_scene) pass.Rehearse();
      scene_drawn = true;
    }
  }
  loose_draws.clear();
  renderers.Refresh();
  renderers.ReportViewChanges();
  // CopySmoothed fills whatever is bound. If no camera drew to the screen, the frame goes black
  // rather than keep an old picture.
  if (scene_drawn) {
    Frame().Bind();
    painter.CopySmoothed(*scene_);
  } else if (drawing) {
    Frame().Clear(&kBlack);
  }
}

void RenderSystem::DrawAside(const Camera& camera, const DrawTarget& picture) {
  const DrawTarget& scene = Sized(aside_scene_, picture.Size(), Holds::ColorAndDepth);
  CameraPass(*this, camera, scene.Size()).Draw(scene, &kTransparent);
  picture.Bind();
  painter.CopySmoothed(scene);
}

void RenderSystem::DrawToTexture(const Camera& camera) {
  const Int2 size = camera.target->Size();
  DrawAside(camera, Sized(aside_picture_, size, Holds::Color));
  camera.target->Bind(0);
  // Reads from the picture that DrawAside left bound. Only level 0 is written, so the mipmaps must
  // be made again.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
  glGenerateMipmap(GL_TEXTURE_2D);
}

Image RenderSystem::Capture(const Camera& camera, Int2 size) {
  const DrawTarget picture(glm::max(size, 1), Holds::Color);
  DrawAside(camera, picture);
  Image image = picture.Read();
  // Freed, since a capture's size may be one that no later frame needs. The next use makes it
  // anew.
  aside_scene_.reset();
  Frame().Bind();
  return image;
}

}  // namespace pipkin
