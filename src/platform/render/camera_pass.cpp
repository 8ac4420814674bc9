/*
 * Draws the scene for one camera: it works out the light, draws the sun's shadow map if there is
 * one to draw, then queues and draws the picture. The constructor fixes the view and fills in the
 * camera's share of the frame block, and Draw adds the rest before handing it to the painter.
 * Shadows and picture take turns with the same queue and painter, so the shadow map must be
 * finished before the picture is begun. Culling goes through Sees, which allows for the bending of
 * the world.
 */
#include "platform/render/camera_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gpu/gl.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

// Metres ahead at which the world is bent by the whole of "_Offset".
constexpr float kBendDistance = 100.0f;
// How far toward the sun a thing can stand and still shade the view, in metres.
constexpr float kLongestShadow = 60.0f;
// Things of a smaller radius, in pixels or in texels of the shadow map, are not worth their triangles.
constexpr float kSmallestRadius = 0.75f;
constexpr float kSmallestShadowRadius = 3.0f;
// A shadow is followed to the ground in this many pieces.
constexpr int kShadowPieces = 4;

// Intensity scales the linear colour, so doubling it doubles the light.
Vec3 LightOf(const Color& color, float intensity) { return Vec3(color.Linear()) * intensity; }

}  // namespace

// The frustum is built from `view_`, which must therefore stay declared before it.
CameraPass::CameraPass(RenderSystem& system, const Camera& camera, Int2 size)
    : system_(system),
      camera_(camera),
      view_{&camera,
            size,
            camera.ViewMatrix(),
            camera.ProjectionMatrix(static_cast<float>(size.x) / size.y),
            camera.Owner().Position(),
            camera.Owner().Rotation()},
      frustum_(view_.projection * view_.view) {
  // No other method here refreshes the index, so this has to come before anything that reads its
  // entries.
  system_.renderers.Refresh();
  frame_.world_to_clip = view_.projection * view_.view;
  frame_.camera_position = view_.position;
  frame_.camera_right = view_.rotation * kRight;
  frame_.camera_up = view_.rotation * kUp;
  frame_.camera_forward = view_.rotation * kForward;
  frame_.half_view_height = std::tan(Radians(camera.field_of_view) * 0.5f);
  frame_.half_view_width = frame_.half_view_height * size.x / size.y;
  frame_.pixel_size = 1.0f / Vec2(size);
  frame_.time = Clock::Now();
  const auto& vectors = system_.painter.globals.vectors;
  if (const auto offset = vectors.find("_Offset"); offset != vectors.end()) {
    // The shift grows with the square of the distance: an offset of 20 moves things by 20 at 100
    // metres and by 5 at 50.
    frame_.bend = Vec2(offset->second) / (kBendDistance * kBendDistance);
  }
}

// Bending depends on world z ahead of the camera, not on where it looks. The shift only grows with
// z, so those at the two ends of the box bound all between: with shifts of 0.1 and 0.4 the box
// moves by 0.25 and widens by 0.15 each way.
bool CameraPass::Sees(const Vec3& centre, const Vec3& half_size, const Vec3& half_way) const {
  if (frame_.bend == Vec2()) return frustum_.Touches(centre, half_size, half_way);
  const auto shift = [&](float z) {
    const float ahead = std::max(z - view_.position.z, 0.0f);
    return Vec3(frame_.bend * (ahead * ahead), 0.0f);
  };
  const float half_depth = half_size.z + std::abs(half_way.z);
  const Vec3 near = shift(centre.z - half_depth), far = shift(centre.z + half_depth);
  return frustum_.Touches(centre + (near + far) * 0.5f, half_size + glm::abs(far - near) * 0.5f, half_way);
}

float CameraPass::LowestInView() const {
  float lowest = kInfinity;
  const auto include = [&](const Vec3& centre, const Vec3& half_size) {
    // The cheap comparison comes first, so only boxes that would lower the answer are tested
    // against the view. With nothing in view the result stays infinite, and SeesShadowOf then
    // takes the drop as 0.
    if (centre.y - half_size.y < lowest && Sees(centre, half_size)) lowest = centre.y - half_size.y;
  };
  for (const RendererIndex::Entry& entry : system_.renderers.Entries())
    include(entry.centre, entry.half_size);
  for (const RenderSystem::LooseDraw& loose : system_.loose_draws) {
    include(loose.bounds.Centre(), loose.bounds.HalfSize());
  }
  return lowest;
}

bool CameraPass::SeesShadowOf(const Vec3& centre, const Vec3& half_size, float floor) const {
  const float drop = std::max(centre.y + half_size.y - floor, 0.0f);
  // Follows the light down from the top of the box: a drop of 6 with `to_sun.y` at 0.6 makes a
  // shadow 10 metres long. Comparing before dividing also gives a sun on or below the horizon the
  // longest shadow instead of a division by zero or a negative length.
  const float length = drop < kLongestShadow * frame_.to_sun.y ? drop / frame_.to_sun.y : kLongestShadow;
  const Vec3 piece = frame_.to_sun * (-length / kShadowPieces);
  for (int i = 0; i < kShadowPieces; ++i) {
    // Each piece is a box swept along its stretch, and in a bent world each gets a shift of its
    // own, which fits closer than one for the whole length.
    if (Sees(centre + piece * (i + 0.5f), half_size, piece * 0.5f)) return true;
  }
  return false;
}

void CameraPass::NoteWhatIsSeen() const {
  for (const RendererIndex::Entry& entry : system_.renderers.Entries()) {
    // Size plays no part here: a renderer too small for Draw to bother with still counts as seen.
    if ((entry.layer & camera_.layers).bits && Sees(entry.centre, entry.half_size)) {
      system_.renderers.NoteSeen(*entry.renderer);
    }
  }
}

// Place comes before each Submit or Add, since it gives the queue the position, radius and sort
// order of what follows.
template <class Test>
void CameraPass::Gather(Test wanted) {
  DrawQueue& queue = system_.queue;
  for (const RendererIndex::Entry& entry : system_.renderers.Entries()) {
    if (!(entry.layer & camera_.layers).bits || !wanted(entry.centre, entry.half_size)) continue;
    queue.Place(entry.centre, Length(entry.half_size), entry.renderer->sort_order);
    entry.renderer->Submit(queue);
  }
  for (const RenderSystem::LooseDraw& loose : system_.loose_draws) {
    const Vec3 centre = loose.bounds.Centre(), half_size = loose.bounds.HalfSize();
    if (!camera_.layers.Has(loose.layer) || !wanted(centre, half_size)) continue;
    // One null among its needs is enough to leave a loose draw out.
    if (std::ranges::count(loose.needs, nullptr, &Ref<const Object>::Get) > 0) continue;
    queue.Place(centre, Length(half_size), 0);
    queue.Add(loose.draw);
  }
}

void CameraPass::SetAmbience(const Atmosphere& atmosphere) {
  frame_.sky_light = LightOf(atmosphere.ambient_sky, atmosphere.ambient_intensity);
  frame_.ground_light = LightOf(atmosphere.ambient_ground, atmosphere.ambient_intensity);
  frame_.fog_color = atmosphere.fog_color.Linear();
  frame_.fog_start = atmosphere.fog_start;
  const float fog_depth = atmosphere.fog_end - atmosphere.fog_start;
  // Fog from 20 to 120 gets a rate of 0.01. An end at or before the start gives 0 rather than an
  // infinite or negative rate.
  frame_.fog_rate = fog_depth > 0.0f ? 1.0f / fog_depth : 0.0f;
}

// Keeps the lamps whose range reaches into the view, nearest to the camera first, and drops those
// beyond the limit. Requiring a range above 0 also guards the division below. The sort is stable,
// so lamps at equal distances keep their order.
void CameraPass::SetLamps() {
  std::vector<PointLight*> lamps = system_.point_lights.Where([&](PointLight& lamp) {
    return lamp.intensity > 0.0f && lamp.range > 0.0f && Sees(lamp.Owner().Position(), Vec3(lamp.range));
  });
  std::ranges::stable_sort(
      lamps, {}, [&](PointLight* lamp) { return Distance(lamp->Owner().Position(), view_.position); });
  for (int i = 0; i < std::min<int>(lamps.size(), PointLight::kMostInView); ++i) {
    frame_.lamp_places[i] = {lamps[i]->Owner().Position(), 1.0f / lamps[i]->range};
    frame_.lamp_lights[i] = {LightOf(lamps[i]->color, lamps[i]->intensity), 1.0f};
  }
}

void CameraPass::DrawShadows(const Sun& sun) {
  // The map covers a ball around the near part of the view and moves in whole texels, so that the edges of
  // shadows hold still as the camera turns and travels.
  const float reach = std::min(sun.shadow_distance, camera_.far);
  // Half the diagonal of the view: at one metre ahead in perspective, of the whole view when
  // orthographic.
  const float spread = Length(Vec2(1.0f / view_.projection[0][0], 1.0f / view_.projection[1][1]));
  const float corner = camera_.orthographic ? spread : spread * reach;
  // In perspective this is the centre of the ball through the eye and the far corners. A spread of
  // 0.5 and a reach of 40 give 25 ahead and a radius of 25. For wide views the centre would pass
  // the far end, so it stops there and the corners alone set the radius.
  const float ahead =
      camera_.orthographic ? reach * 0.5f : std::min(reach, (1.0f + spread * spread) * reach * 0.5f);
  const float radius = Length(Vec2(corner, reach - ahead));
  const float texel = 2.0f * radius / kShadowMapSide;
  // Only the sun's rotation counts. Leaving out its position keeps the grid of texels fixed to the
  // world's origin.
  const Mat4 world_to_sun = glm::inverse(PoseMatrix(kZero, sun.Owner().Rotation(), {1.0f, 1.0f, -1.0f}));
  const Vec3 middle =
      glm::round(ApplyToPoint(world_to_sun, view_.position + frame_.camera_forward * ahead) / texel) * texel;
  // The depth range is stretched toward the sun by the longest shadow, so that things outside the
  // ball can still cast into it.
  const Mat4 world_to_map =
      glm::ortho(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                 -middle.z - radius - kLongestShadow, -middle.z + radius) *
      world_to_sun;
  // Takes clip space, -1 to 1, to the 0 to 1 of a texture.
  frame_.world_to_shadow = PoseMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * world_to_map;
  frame_.shadow_distance = reach;
  frame_.shadow_texel = texel;

  const Frustum map(world_to_map);
  const float floor = LowestInView();
  system_.queue.Begin(view_, DrawQueue::For::Shadows);
  Gather([&](const Vec3& centre, const Vec3& half_size) {
    // The shadow test may check the view four times, so it goes last. With a radius of 25 a texel
    // is about 0.049, and casters of radius 0.146 or less are left out.
    return map.Touches(centre, half_size) && Length(half_size) > kSmallestShadowRadius * texel &&
           SeesShadowOf(centre, half_size, floor);
  });
  system_.shadow_map.Clear(nullptr);
  system_.painter.SetFrame({.world_to_clip = world_to_map}, nullptr);
  system_.queue.Draw(system_.painter);
}

// The sun's direction must be set before DrawShadows, whose culling reads it. The count returned
// is the picture's alone, without the triangles of the shadow map.
int CameraPass::Draw(const DrawTarget& target, const Color* blank) {
  const Atmosphere& atmosphere = system_.AtmosphereOrDefault();
  SetAmbience(atmosphere);
  SetLamps();
  if (const Sun* sun = Sun::Current()) {
    frame_.to_sun = -sun->Owner().Forward();
    frame_.sun_light = LightOf(sun->color, sun->intensity);
    if (sun->intensity > 0.0f && sun->shadow_distance > 0.0f)
      frame_.shadow_strength = Clamp01(sun->shadow_strength);
    if (frame_.shadow_strength > 0.0f) DrawShadows(*sun);
  }

  system_.queue.Begin(view_, DrawQueue::For::Picture);
  // The radius that covers the smallest size at one metre. With a 90 degree field and 1000 pixels
  // of height it is 0.0015, so at 100 metres things under 0.15 are skipped. Orthographic size does
  // not change with distance.
  const float smallest = kSmallestRadius * 2.0f / (view_.projection[1][1] * view_.size.y);
  Gather([&](const Vec3& centre, const Vec3& half_size) {
    return Sees(centre, half_size) &&
           Length(half_size) >= smallest * (camera_.orthographic ? 1.0f : Distance(centre, view_.position));
  });
  Painter& painter = system_.painter;
  if (camera_.clear == Camera::Clear::Sky) {
    const Material* sky = atmosphere.sky ? atmosphere.sky.Get() : Assets::Load<Material>("common/sky");
    // Just below the blended queue and last within its own, the sky follows the solid things and
    // is there for blended ones to mix with. If its material cannot be used, the background colour
    // shows, as Sky clears to it too.
    system_.queue.Place(view_.position, 0.0f, std::numeric_limits<int>::max());
    system_.queue.AddCustom(Material::kBlendedQueue - 1, [&painter, sky](const CameraView&) {
      if (sky && painter.Use(*sky)) painter.CoverTarget();
    });
  }

  // Cleared only now, after the shadows, the target takes the software renderer one pass and not two.
  const bool keeps_colors = camera_.clear == Camera::Clear::Depth || camera_.clear == Camera::Clear::Nothing;
  // Sky and Color clear to the background and ignore `blank`. Without a `blank`, Depth clears no
  // colours and Nothing clears nothing at all.
  const Color* color = keeps_colors ? blank : &camera_.background;
  if (color || camera_.clear == Camera::Clear::Depth) target.Clear(color);
  target.Bind();
  painter.SetFrame(frame_, frame_.shadow_strength > 0.0f ? &system_.shadow_map : nullptr);
  return system_.queue.Draw(painter);
}

// Sets no frame and binds no target of its own, so it must follow Draw, whose light and shadow map
// the painter still holds.
void CameraPass::Rehearse() {
  DrawQueue& queue = system_.queue;
  queue.Begin(view_, DrawQueue::For::Rehearsal);
  // Searches the scenes instead of the index, to reach inactive renderers too, and tests neither
  // view nor size.
  for (Renderer* renderer : Scenes::FindAll<Renderer>(Search::AlsoInactive)) {
    if (!camera_.layers.Has(renderer->Owner().Layer())) continue;
    const Bounds bounds = renderer->WorldBounds();
    queue.Place(bounds.Centre(), Length(bounds.HalfSize()), renderer->sort_order);
    renderer->Submit(queue);
  }
  glEnable(GL_SCISSOR_TEST);
  // An empty scissor box throws away every pixel while the draws are still issued. The test must
  // be switched off afterwards, or later clears and draws would be cut away as well.
  glScissor(0, 0, 0, 0);
  queue.Draw(system_.painter);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace pipkin
