/*
 * Bakes a picture recipe into a PNG by drawing its layers in order onto one bitmap. BakePicture
 * makes a Painter, whose Group calls Layer for each layer; Layer asks ReadSubject what to show,
 * draws it for each matrix from Copies, then recolours, decorates and blends the result. Groups
 * and used pictures lead back into Group, so layers nest. The matrices take units to pixels, so
 * shapes are drawn at their final size. A Painter's layers share one random generator, so the
 * order of drawing decides what each scatter gets.
 */
#include "bake/pictures/picture.h"

#include "bake/pictures/effects.h"
#include "bake/pictures/figure.h"
#include "bake/pictures/sitter.h"
#include "platform/math/random.h"

namespace pipkin::bake {
namespace {

constexpr float kDefaultPixels = 128.0f;
constexpr float kMostPixels = 2048.0f;
constexpr float kDefaultUnits = 100.0f;
constexpr int kMostCopies = 2000;
// Layers are drawn this far past the edges, so that effects do not take the edge for an outline.
constexpr int kMarginPixels = 32;

Mat3 Move(Vec2 by) {
  Mat3 matrix(1.0f);
  matrix[2] = Vec3(by, 1.0f);
  return matrix;
}

// Scales and turns clockwise about `pivot`, which ends up at `at`.
Mat3 Placement(Vec2 pivot, Vec2 at, float degrees, Vec2 scale) {
  const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  // Read from right to left: pivot to the origin, scale along the layer's own axes, turn, move to
  // `at`. As y points down, 90 degrees takes a point right of the pivot to below it.
  return Move(at) * Mat3(glm::mat2(Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y)) * Move(-pivot);
}

// The geometric mean of the two scales: 4 and 1 give 2. Mirroring makes the determinant negative,
// hence the abs.
float UnitOf(const Mat3& to_pixels) { return std::sqrt(std::abs(glm::determinant(to_pixels))); }

Int2 PixelSize(const DataNode& picture) {
  const Vec2 size = Vector2Or(picture, "size", Vec2(kDefaultPixels));
  if (glm::clamp(size, 1.0f, kMostPixels) != size) picture["size"].Fail("a side must be 1 to 2048 pixels");
  return size;
}

Vec2 UnitSize(const DataNode& picture) {
  const Vec2 pixels = PixelSize(picture);
  const float width = FloatOr(picture, "units", kDefaultUnits);
  if (!(width > 0.0f)) picture["units"].Fail("\"units\" must be above 0");
  // Units are square: 256 by 128 pixels at 100 units across are 50 units high.
  return pixels * (width / pixels.x);
}

// A colour or a gradient, over a layer's own units.
class Paint {
 public:
  // Without `linear` or `radial`, several colours run from the top of the bounds to the bottom.
  // `radial` is read last and wins if both are there.
  Paint(const Recipe& recipe, const DataNode& layer, const Figure::Bounds& bounds)
      : from_(bounds.low), along_(0.0f, bounds.high.y - bounds.low.y) {
    const DataNode& fill = layer["fill"];
    // Premultiplied before mixing, so that a transparent stop does not tint the colours next to
    // it.
    for (const DataNode& stop : OneOrMany(fill)) stops_.push_back(Premultiplied(recipe.Colour(stop)));
    if (stops_.empty()) fill.Fail("a fill needs a colour");
    if (const DataNode* linear = layer.Find("linear")) {
      const Vec4 ends = linear->Vector4();
      from_ = Vec2(ends);
      along_ = Vec2(ends.z, ends.w) - from_;
    }
    if (const DataNode* radial = layer.Find("radial")) {
      from_ = Vec2(radial->Vector3());
      radius_ = radial->Vector3().z;
    }
  }

  // Keeps only the alpha drawn so far, as cover. Pixel centres are taken back to the layer's
  // units, so a gradient turns and stretches with the layer. The matrix must have an inverse,
  // which is why Layer skips empty scales.
  void Recolour(Bitmap& drawn, const Mat3& to_pixels) const {
    const Mat3 to_units = glm::inverse(to_pixels);
    drawn.Area().Each([&](Int2 p) {
      if (const float cover = drawn[p].a) drawn[p] = At(Vec2(to_units * Vec3(Vec2(p) + 0.5f, 1.0f))) * cover;
    });
  }

 private:
  Vec4 At(Vec2 point) const {
    const int last = static_cast<int>(stops_.size()) - 1;
    if (last == 0) return stops_[0];
    const float place = last * (radius_ ? Unlerp(0.0f, *radius_, Distance(from_, point))
                                        : Unlerp(0.0f, LengthSquared(along_), Dot(point - from_, along_)));
    // Kept below the last stop so that `stop + 1` exists. With three colours, the far end is place
    // 2, but stop stays 1 and the weight becomes 1.
    const int stop = Clamp(Truncate(place), 0, last - 1);
    return Lerp(stops_[stop], stops_[stop + 1], place - stop);
  }

  std::vector<Vec4> stops_;
  Vec2 from_;
  Vec2 along_;
  std::optional<float> radius_;
};

// Draws the layers of one recipe, on its own picture or on one that uses it.
class Painter {
 public:
  // `picture_size` is that of the picture being baked, while units and seed come from `recipe`, so
  // a used picture keeps its own.
  Painter(const Recipe& recipe, Int2 picture_size)
      : recipe_(recipe),
        picture_size_(picture_size),
        units_(UnitSize(recipe.Node())),
        random_(recipe.Seed()) {
    CheckKeys(recipe.Node(), {"size", "units", "each", "layers", "tint", "noise", "bevel", "shade", "shine",
                              "outline", "glow", "shadow", "blur", "opacity"});
  }

  // Keys in `each` are defaults that lie under those of every layer. Effects named on the group
  // itself are not applied here.
  Bitmap Group(const DataNode& group, const Mat3& to_pixels) {
    const DataNode* shared = group.Find("each");
    Bitmap drawn;
    for (const DataNode& layer : group["layers"].Items()) {
      Layer(drawn, shared ? layer.MergedOver(*shared) : layer, to_pixels);
    }
    return drawn;
  }

 private:
  // What a layer shows, in its own units.
  struct Subject {
    Figure::Bounds bounds;
    std::function<Bitmap(const Mat3& to_pixels)> draw;
    // Made elsewhere, so it starts in the middle of this picture.
    bool borrowed = false;
  };

  void Layer(Bitmap& onto, const DataNode& layer, const Mat3& parent) {
    CheckKeys(layer, kFigureKeys, {"layers", "each",   "use",     "model", "view",   "fill",   "linear",
                                   "radial", "stroke", "round",   "at",    "pivot",  "rotate", "scale",
                                   "mirror", "repeat", "scatter", "blend", "tint",   "noise",  "bevel",
                                   "shade",  "shine",  "outline", "glow",  "shadow", "blur",   "opacity"});
    const Subject subject = ReadSubject(layer);
    const Vec2 pivot = Vector2Or(layer, "pivot", (subject.bounds.low + subject.bounds.high) / 2.0f);
    // A shape stays where its own coordinates put it. A borrowed subject has its middle moved to
    // the middle of this picture, unless the layer gives a pivot.
    const Vec2 at = Vector2Or(layer, "at", subject.borrowed && !layer.Find("pivot") ? units_ / 2.0f : pivot);
    const Mat3 place =
        Placement(pivot, at, FloatOr(layer, "rotate", 0.0f), Vector2Or(layer, "scale", Vec2(1.0f)));
    std::optional<Paint> paint;
    if (layer.Find("fill")) paint.emplace(recipe_, layer, subject.bounds);
    const DataNode* blend = layer.Find("blend");

    for (const Mat3& copy : Copies(layer, at)) {
      const Mat3 to_pixels = parent * copy * place;
      // A scale of 0 has no inverse, which Paint and Sitter need. The test is written so that NaN
      // is skipped too.
      if (!(UnitOf(to_pixels) > 0.0f)) continue;
      Bitmap drawn = subject.draw(to_pixels);
      // Comes before the effects, or it would paint over their colours.
      if (paint) paint->Recolour(drawn, to_pixels);
      ApplyEffects(drawn, recipe_, layer, UnitOf(to_pixels), picture_size_);
      // The position in this list becomes the Blend value, so the two must keep the same order.
      Composite(onto, drawn, Blend(blend ? Choice(*blend, {"over", "behind", "inside", "erase"}) : 0));
    }
  }

  Subject ReadSubject(const DataNode& layer) {
    const PixelArea limit = PixelArea{{}, picture_size_}.Grown(kMarginPixels);
    if (const DataNode* name = layer.Find("use")) {
      Painter used(recipe_.Use("pictures", *name), picture_size_);
      // Owns its Painter and is mutable, so the random numbers run on from one copy of the layer
      // to the next, and a scatter inside differs between them.
      const auto draw = [used](const Mat3& to_pixels) mutable {
        return used.Group(used.recipe_.Node(), to_pixels);
      };
      return {{Vec2(), used.units_}, draw, true};
    }
    if (layer.Find("model")) {
      // Shared, so that the model is built once however many copies are drawn.
      const auto sitter = std::make_shared<Sitter>(recipe_, layer, units_);
      return {{Vec2(), sitter->Frame()},
              [=](const Mat3& to_pixels) { return sitter->Draw(to_pixels, limit); },
              true};
    }
    if (layer.Find("layers")) {
      // Refers to `layer`, which may be a temporary made in Group, so the subject must not outlive
      // the call to Layer.
      return {{Vec2(), units_}, [this, &layer](const Mat3& to_pixels) { return Group(layer, to_pixels); }};
    }
    if (const std::optional<Figure> figure = ReadFigure(layer)) {
      const DataNode* stroke = layer.Find("stroke");
      // Half the stroke's width, as the pen reaches to both sides. `round` keeps the fill and
      // grows it outwards. The pen is applied after the points are transformed, so uneven scaling
      // leaves its width even.
      const float pen = stroke ? stroke->Float() / 2.0f : FloatOr(layer, "round", 0.0f);
      return {figure->Measure(), [=](const Mat3& to_pixels) {
                return Painted(figure->Transformed(to_pixels).Cover(!stroke, pen * UnitOf(to_pixels), limit),
                               kWhite);
              }};
    }
    // Covers the picture and its margin whatever the matrix is; `at` and `rotate` still move a
    // gradient.
    return {{Vec2(), units_}, [=](const Mat3&) { return Bitmap(limit, Premultiplied(kWhite)); }};
  }

  // Where to draw a layer whose pivot lies at `at`, in its parent's units.
  std::vector<Mat3> Copies(const DataNode& layer, Vec2 at) {
    // Each stage multiplies the one before: 5 scattered, repeated 3 times and mirrored make 30.
    std::vector<Mat3> copies{Mat3(1.0f)};
    if (const DataNode* scatter = layer.Find("scatter")) copies = Scattered(*scatter, at);
    if (const DataNode* repeat = layer.Find("repeat")) {
      CheckKeys(*repeat, {"count", "move", "rotate", "scale", "about"});
      const Vec2 about = Vector2Or(*repeat, "about", units_ / 2.0f);
      const Mat3 step = Placement(about, about + Vector2Or(*repeat, "move", Vec2()),
                                  FloatOr(*repeat, "rotate", 0.0f), Vector2Or(*repeat, "scale", Vec2(1.0f)));
      const size_t more = copies.size() * (IntOr(*repeat, "count", 2, 1, kMostCopies) - 1);
      // The list grows while it is read, so steps build up: one copy and a count of 4 give the
      // original, then one, two and three steps. A turn of 30 degrees with a count of 12 makes a
      // full ring.
      for (size_t i = 0; i < more; ++i) copies.push_back(step * copies[i]);
    }
    if (const DataNode* mirror = layer.Find("mirror")) {
      const Mat3 flip = Placement(units_ / 2.0f, units_ / 2.0f, 0.0f,
                                  Choice(*mirror, {"x", "y"}) ? Vec2(1, -1) : Vec2(-1, 1));
      // The count is taken first, or the loop would chase the copies it adds.
      for (size_t i = 0, count = copies.size(); i < count; ++i) copies.push_back(flip * copies[i]);
    }
    return copies;
  }

  std::vector<Mat3> Scattered(const DataNode& scatter, Vec2 at) {
    CheckKeys(scatter, {"count", "spread", "rotate", "scale"});
    const Vec2 spread = Vector2Or(scatter, "spread", units_),
               scales = Vector2Or(scatter, "scale", Vec2(1.0f));
    std::vector<Mat3> copies(IntOr(scatter, "count", 10, 1, kMostCopies));
    for (Mat3& copy : copies) {
      // Braces fix the order of the two draws, x before y. `spread` is the full width: 40 reaches
      // up to 20 to each side.
      const Vec2 offset{random_.Float(-0.5f, 0.5f), random_.Float(-0.5f, 0.5f)};
      // The number is drawn even without `rotate`, so adding that key does not move the copies.
      const float turn = random_.Float(-1.0f, 1.0f) * FloatOr(scatter, "rotate", 0.0f);
      // `scale` is a range here, from its first number to its second, not one factor for each
      // axis.
      copy = Placement(at, at + offset * spread, turn, Vec2(random_.Float(scales.x, scales.y)));
    }
    return copies;
  }

  Recipe recipe_;
  Int2 picture_size_;
  Vec2 units_;
  RandomGenerator random_;
};

}  // namespace

std::string BakePicture(const Recipe& recipe) {
  const DataNode& node = recipe.Node();
  const Int2 size = PixelSize(node);
  // The width is enough, as units are square: 128 pixels for 100 units make 1.28.
  const float unit = size.x / UnitSize(node).x;
  Bitmap drawn = Painter(recipe, size).Group(node, Placement({}, {}, 0.0f, Vec2(unit)));
  ApplyEffects(drawn, recipe, node, unit, size);
  return EncodePng(drawn, size);
}

}  // namespace pipkin::bake
