/*
 * Renders a model on the CPU into a list of pixels. DrawModel turns the posed mesh into the
 * camera's space and fits a Lens to what must be in view. DrawSamples then rasterises the
 * triangles at several samples per pixel, with Shade giving the light of each, and Resolve
 * averages the samples into colours with alpha. Depth in the picture is an inverse distance, so
 * larger means nearer.
 */
#include "bake/models/portrait.h"

#include <stdexcept>

#include "bake/models/depth_map.h"

namespace pipkin::bake {
namespace {

constexpr int kSamplesPerSide = 3;
// The share of the picture left free at each side: about 10 of 256 pixels at zoom 1.
constexpr float kMargin = 0.04f;
// In diagonals of the model: a long lens, which flatters.
constexpr float kCameraDistance = 3.0f;

// The lights stand still beside the camera, which looks along +z.
const Vec3 kToSun = glm::normalize(Vec3(-0.45f, 0.65f, -0.7f));
constexpr Vec3 kSunLight{0.62f, 0.57f, 0.48f};
constexpr Vec3 kSkyLight{0.6f, 0.62f, 0.7f};
constexpr Vec3 kGroundLight{0.48f, 0.4f, 0.38f};
constexpr float kRimLight = 0.22f;

// Premultiplied linear light.
Vec4 Shade(const Triangle& triangle, const Vec3& shares, const DepthMap& sun) {
  const auto mix = [&](auto Vertex::*field) {
    const auto& [a, b, c] = triangle.corners;
    return a.*field * shares.x + b.*field * shares.y + c.*field * shares.z;
  };
  const Vec4 colour = mix(&Vertex::colour);
  if (triangle.finish == Finish::Emissive) return {Vec3(colour), 1.0f};
  const Vec3 normal = Normalised(mix(&Vertex::normal));
  const float lit = sun.Light(mix(&Vertex::position), normal, 2);
  // This is 0 where the surface faces the camera and 1 at the silhouette. At normal.z = -0.5 the
  // rim adds 0.22 * 0.25 = 0.055.
  const float edge = 1.0f - Clamp01(-normal.z);
  Vec3 light = Vec3(colour) * (Lerp(kGroundLight, kSkyLight, normal.y * 0.5f + 0.5f) +
                               kRimLight * edge * edge + kSunLight * (Clamp01(Dot(normal, kToSun)) * lit));
  if (triangle.finish != Finish::Matte) {
    // The highlight peaks where the normal lies halfway between the sun and the camera. One
    // viewing direction serves the whole picture.
    light += 0.6f * lit * std::pow(Clamp01(Dot(normal, glm::normalize(kToSun + kBack))), 70.0f);
  }
  // Scaling light and alpha together gives the premultiplied form that DrawSamples blends with.
  return Vec4(glm::min(light, 1.0f), 1.0f) * (triangle.finish == Finish::Blend ? colour.a : 1.0f);
}

// Takes points in the camera's space to samples of the picture.
class Lens {
 public:
  Lens(const Mesh& framed, const ModelView& view) {
    const Bounds bounds = BoundsOf(framed);
    eye_ = bounds.Centre() + kBack * (Length(bounds.Size()) * kCameraDistance);
    Bounds outline = Bounds::Nothing();
    // Project must run here while scale_ is still 1, because the final scale is worked out from
    // this outline.
    ForEachVertex(framed, [&](const Vertex& vertex) { outline.Include(Project(vertex.position)); });
    const Vec2 size(view.size * kSamplesPerSide);
    // The lower bound keeps a flat outline from dividing by zero.
    const Vec2 fit = size * (1.0f - 2.0f * kMargin) / glm::max(Vec2(outline.Size()), kTinyLength);
    // The smaller fit keeps the proportions, and the negative y is there because rows count
    // downward.
    scale_ = Vec2(1.0f, -1.0f) * (std::min(fit.x, fit.y) * view.zoom);
    offset_ = size / 2.0f - (Vec2(outline.min) + Vec2(outline.Size()) * view.focus) * scale_;
  }

  // z is the inverse of the distance, which is linear across the picture.
  Vec3 Project(const Vec3& point) const {
    const Vec3 from_eye = point - eye_;
    return {Vec2(from_eye) / from_eye.z * scale_ + offset_, 1.0f / from_eye.z};
  }
  bool Sees(const Triangle& triangle) const {
    // Tests against the direction to the eye, not just z, because the view is in perspective.
    // Triangles without area count as unseen.
    return Dot(triangle.AreaVector(), eye_ - triangle.corners[0].position) > 0.0f;
  }

 private:
  Vec3 eye_;
  Vec2 scale_{1.0f};
  Vec2 offset_;
};

std::vector<Vec4> DrawSamples(Mesh mesh, const Lens& lens, Int2 size) {
  // Solid triangles from the front, so that little is shaded twice; then the see-through ones from the back.
  std::ranges::stable_sort(mesh, {}, [](const Triangle& triangle) {
    const float depth = triangle.corners[0].position.z;
    return triangle.finish == Finish::Blend ? std::pair(1, -depth) : std::pair(0, depth);
  });
  const DepthMap sun(mesh, kToSun, 384);
  std::vector<Vec4> samples(size.x * size.y);
  // Zero stands for infinitely far, so whatever is drawn first at a sample passes the test.
  std::vector<float> nearness(samples.size());
  for (const Triangle& triangle : mesh) {
    if (!lens.Sees(triangle)) continue;
    std::array<Vec3, 3> at;
    for (int corner = 0; corner < 3; ++corner) at[corner] = lens.Project(triangle.corners[corner].position);
    Rasterise(at, size, [&](int x, int y, const Vec3& shares) {
      const int index = y * size.x + x;
      // Shares are even across the picture but not in space, so inverse distance weighs them.
      // Halves between corners at distances 1 and 3 become 0.5 and 0.17, and dividing by near
      // gives 0.75 and 0.25.
      const Vec3 weighted = shares * Vec3(at[0].z, at[1].z, at[2].z);
      const float near = Dot(weighted, kOne);
      if (near <= nearness[index]) return;
      // See-through layers leave the depth alone, so they hide nothing that is drawn later.
      if (triangle.finish != Finish::Blend) nearness[index] = near;
      const Vec4 light = Shade(triangle, weighted / near, sun);
      samples[index] = light + samples[index] * (1.0f - light.a);
    });
  }
  return samples;
}

std::vector<Color> Resolve(const std::vector<Vec4>& samples, Int2 size) {
  std::vector<Vec4> sums(size.x * size.y);
  const size_t width = size.x * kSamplesPerSide;
  for (size_t index = 0; index < samples.size(); ++index) {
    // With 256 pixels across, sample 2309 is in sample row 3, column 5, hence pixel row 1, column
    // 1, which is index 257.
    sums[index / width / kSamplesPerSide * size.x + index % width / kSamplesPerSide] += samples[index];
  }
  std::vector<Color> pixels;
  for (const Vec4& sum : sums) {
    const float cover = sum.a / (kSamplesPerSide * kSamplesPerSide);
    // Dividing by the summed alpha undoes the premultiplying: three solid red samples of nine give
    // full red at a cover of 1/3. An uncovered pixel would divide by zero.
    pixels.push_back(cover > 0.0f ? Color::FromLinear({Vec3(sum) / sum.a, cover}) : kTransparent);
  }
  return pixels;
}

}  // namespace

std::vector<Color> DrawModel(const Model& model, const ModelView& view) {
  const auto clip = std::ranges::find(model.clips, view.clip, &ModelClip::name);
  if (!view.clip.empty() && clip == model.clips.end()) {
    throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", model.nodes[0].name, view.clip));
  }
  // A camera at yaw 0 looks back along -z, hence the half turn. The inverse moves the model
  // instead of the camera.
  const Quat to_camera = Inverse(FromEuler(view.pitch, view.yaw + 180.0f, view.roll));
  const auto seen_at = [&](float phase) {
    // Takes the nearest stored frame without blending: of 25 frames, phase 0.5 gives index 12.
    Mesh mesh = view.clip.empty()
                    ? model.mesh
                    : model.Posed(clip->frames[RoundToInt(Clamp01(phase) * (clip->frames.size() - 1))]);
    Transform(mesh, PoseMatrix(kZero, to_camera, kOne));
    return mesh;
  };
  const Mesh mesh = seen_at(view.phase);
  Mesh framed = view.frame_whole_clip ? Mesh() : mesh;
  constexpr int kFramedMoments = 8;
  // Nine poses, with phases 0 and 1 both included, so that pictures of different phases get the
  // same Lens.
  for (int moment = 0; view.frame_whole_clip && moment <= kFramedMoments; ++moment) {
    std::ranges::copy(seen_at(static_cast<float>(moment) / kFramedMoments), std::back_inserter(framed));
  }
  return Resolve(DrawSamples(mesh, Lens(framed, view), view.size * kSamplesPerSide), view.size);
}

}  // namespace pipkin::bake
