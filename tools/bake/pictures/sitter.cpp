/*
 * Builds the model of a layer once, with the view that the layer asks for, and renders it anew at
 * the size each copy needs. Draw first makes an upright portrait, then goes over the pixels that
 * the turned and scaled frame touches and samples the portrait for each.
 */
#include "bake/pictures/sitter.h"

#include "bake/models/builder.h"
#include "bake/pictures/figure.h"

namespace pipkin::bake {
namespace {

// Leaves room for an icon's outline and shadow.
constexpr float kFrameShare = 0.88f;
constexpr float kMostPixels = 1024.0f;

}  // namespace

Sitter::Sitter(const Recipe& recipe, const DataNode& layer, Vec2 picture_units)
    : model_(BuildModel(recipe.Use("models", layer["model"]))), frame_(picture_units * kFrameShare) {
  const DataNode* view = layer.Find("view");
  if (!view) return;
  CheckKeys(*view, {"yaw", "pitch", "roll", "zoom", "focus", "frame", "clip", "phase"});
  view_.yaw = FloatOr(*view, "yaw", view_.yaw);
  view_.pitch = FloatOr(*view, "pitch", view_.pitch);
  view_.roll = FloatOr(*view, "roll", view_.roll);
  view_.zoom = FloatOr(*view, "zoom", view_.zoom);
  view_.focus = Vector2Or(*view, "focus", view_.focus);
  view_.phase = FloatOr(*view, "phase", view_.phase);
  // Kept above zero because Draw divides by it.
  frame_ = glm::max(Vector2Or(*view, "frame", frame_), kTinyLength);
  if (const DataNode* clip = view->Find("clip")) {
    view_.clip = clip->Text();
    if (!std::ranges::count(model_.clips, view_.clip, &ModelClip::name)) {
      clip->Fail(fmt::format("the model has no clip \"{}\"", view_.clip));
    }
  }
}

Bitmap Sitter::Draw(const Mat3& to_pixels, const PixelArea& limit) const {
  // An even number of pixels, kept at their size, so that a centred model is not blurred by resampling.
  const Vec2 wanted = frame_ * Length(Vec2(to_pixels[0]));
  // Limits the rendering only; the sampling below stretches the portrait back to the wanted size.
  const float shrink = std::min(1.0f, kMostPixels / std::max(wanted.x, wanted.y));
  ModelView view = view_;
  // 88 units at 1.28 pixels want 112.64 pixels and get 112; the 0.32 left on each side falls
  // outside the portrait.
  view.size = 2 * glm::max(Int2(wanted * shrink / 2.0f), 1);
  const std::vector<Color> pixels = DrawModel(model_, view);
  Bitmap portrait({{}, view.size});
  portrait.Area().Each([&](Int2 p) { portrait[p] = Premultiplied(pixels[p.y * view.size.x + p.x]); });

  const Mat3 to_units = glm::inverse(to_pixels);
  Bitmap drawn(Figure{{{{Vec2(), {frame_.x, 0.0f}, frame_, {0.0f, frame_.y}}}}}.Transformed(to_pixels).Reach(
      1.0f, limit));
  drawn.Area().Each([&](Int2 p) {
    // Runs from -0.5 to 0.5 across the frame. Below, it is multiplied by the unrounded size, so
    // that portrait and picture pixels match one to one when nothing is shrunk.
    const Vec2 from_centre = Vec2(to_units * Vec3(Vec2(p) + 0.5f, 1.0f)) / frame_ - 0.5f;
    drawn[p] = portrait.Sample(Vec2(view.size) / 2.0f + from_centre * wanted * shrink);
  });
  return drawn;
}

}  // namespace pipkin::bake
