/*
 * Turns the shape keys of a layer into outlines of short straight pieces, and outlines into masks
 * of how much of each pixel they cover. ReadFigure hands each shape to a builder and gathers the
 * contours into one Figure in the layer's units, with y pointing down. Painter transforms that
 * figure to pixels and then asks Cover for the mask, which Fill and Stroke write in that order.
 * Faulty input is reported through Fail on the node that holds it.
 */
#include "bake/pictures/figure.h"

#include <stb_truetype.h>

#include <sstream>

#include "platform/base/files.h"

namespace pipkin::bake {

// `path` and `text` have readers of their own; the rest go to SimpleContour, which treats a key it
// does not test for as an arc. A new key needs a branch in one of the two places.
const Keys kFigureKeys = {"circle", "ellipse", "box",   "star", "arc", "polygon",
                          "line",   "blob",    "curve", "path", "text"};

namespace {

using Contour = Figure::Contour;

constexpr int kCurvePieces = 16;
constexpr float kDegreesPerPiece = 3.0f;
constexpr int kRowSamples = 16;

std::vector<float> Numbers(const DataNode& list, size_t least, size_t most) {
  std::vector<float> numbers;
  for (const DataNode& item : list.Items()) numbers.push_back(item.Float());
  if (numbers.size() < least || numbers.size() > most) {
    list.Fail(fmt::format("\"{}\" takes {} to {} numbers", list.Key(), least, most));
  }
  // Numbers left out at the end become zero, so callers may index up to `most` - 1. A box given as
  // four numbers thus gets a corner of 0.
  numbers.resize(most);
  return numbers;
}

std::vector<Vec2> Points(const DataNode& list) {
  const std::vector<DataNode>& items = list.Items();
  if (items.size() < 4 || items.size() % 2) list.Fail("expected x and y of two or more points");
  std::vector<Vec2> points;
  for (size_t i = 0; i < items.size(); i += 2) points.emplace_back(items[i].Float(), items[i + 1].Float());
  return points;
}

// Angles run clockwise from the top, as on a clock.
Vec2 Hand(float degrees) { return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))}; }

// Adds to what the contour already holds, so arcs in a row are joined by straight lines. Both ends
// are included: 0 to 90 degrees makes 30 pieces and 31 points.
void AddArc(Contour& contour, Vec2 centre, Vec2 radii, float from, float to) {
  const int pieces = Clamp(CeilToInt(std::abs(to - from) / kDegreesPerPiece), 1, 360);
  for (int i = 0; i <= pieces; ++i) {
    contour.points.push_back(centre + radii * Hand(Lerp(from, to, static_cast<float>(i) / pieces)));
  }
}

// Starts at the contour's last point, which must exist, and does not store it again.
void AddCubic(Contour& contour, Vec2 b, Vec2 c, Vec2 d) {
  const Vec2 a = contour.points.back();
  for (int i = 1; i <= kCurvePieces; ++i) {
    const float t = static_cast<float>(i) / kCurvePieces, s = 1.0f - t;
    contour.points.push_back(s * s * s * a + 3.0f * s * t * (s * b + t * c) + t * t * t * d);
  }
}

// The same curve written as a cubic: each inner control point lies two thirds of the way from an
// end to `control`. From x 0 by way of 30 to 60, they are 20 and 40.
void AddQuadratic(Contour& contour, Vec2 control, Vec2 end) {
  AddCubic(contour, Lerp(control, contour.points.back(), 1.0f / 3.0f), Lerp(control, end, 1.0f / 3.0f), end);
}

Contour Oval(Vec2 centre, Vec2 radii) {
  Contour contour;
  AddArc(contour, centre, radii, 0.0f, 360.0f);
  return contour;
}

Contour Box(Vec2 centre, Vec2 size, float corner) {
  // Larger corners would make the arcs overlap: a 40 by 20 box asked for 15 gets 10.
  corner = std::min({corner, size.x / 2.0f, size.y / 2.0f});
  Contour contour;
  for (float from = 0.0f; from < 360.0f; from += 90.0f) {
    // The signs of Hand pick the corner: 45 degrees gives (1, -1), the upper right.
    AddArc(contour, centre + glm::sign(Hand(from + 45.0f)) * (size / 2.0f - corner), Vec2(corner), from,
           from + 90.0f);
  }
  return contour;
}

Contour Star(Vec2 centre, float outer, float inner, int tips) {
  Contour contour;
  // Even steps are tips, and the first points straight up. Five tips give ten points, 36 degrees
  // apart.
  for (int i = 0; i < 2 * tips; ++i) {
    contour.points.push_back(centre + (i % 2 ? inner : outer) * Hand(180.0f * i / tips));
  }
  return contour;
}

// The curve's direction at a point follows the line between its two neighbours, so pieces meet
// without a kink. A closed curve wraps round to find neighbours and has as many pieces as points;
// an open one repeats its end points and has one piece fewer.
Contour SmoothThrough(const std::vector<Vec2>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
  Contour contour{{points.front()}, closed};
  for (int i = 0; i < count - !closed; ++i) {
    AddCubic(contour, at(i) + (at(i + 1) - at(i - 1)) / 6.0f, at(i + 1) - (at(i + 2) - at(i)) / 6.0f,
             at(i + 1));
  }
  return contour;
}

Figure Path(const DataNode& value) {
  std::string text = value.Text();
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  const auto point = [&] {
    Vec2 p;
    if (!(in >> p.x >> p.y)) value.Fail("a number is missing in the path");
    return p;
  };
  Figure figure;
  char command = 0;
  // A command stays in force until the next letter, so "L 1 2 3 4" draws two lines, and further
  // pairs after M are lines too.
  while (!(in >> std::ws).eof()) {
    if (std::isalpha(in.peek())) in >> command;
    if (command == 'M') {
      figure.contours.push_back({{point()}, false});
      command = 'L';
      continue;
    }
    if (figure.contours.empty()) value.Fail("a path starts with M");
    Contour& contour = figure.contours.back();
    if (command == 'L') {
      contour.points.push_back(point());
    } else if (command == 'Q') {
      const Vec2 control = point(), end = point();
      AddQuadratic(contour, control, end);
    } else if (command == 'C') {
      const Vec2 first = point(), second = point(), end = point();
      AddCubic(contour, first, second, end);
    } else if (command == 'Z' && !contour.closed) {
      // Z reads nothing, so numbers after it would keep the loop in one place for ever. Instead,
      // the second Z that they cause finds the contour closed and fails.
      contour.closed = true;
    } else {
      value.Fail("a path is made of M, L, Q, C and Z");
    }
  }
  return figure;
}

const stbtt_fontinfo& Font() {
  // The font info keeps pointing into these bytes, so they must live as long as it does.
  static const std::string file = Files::Read(FONT_FOLDER "/Quicksand-Bold.ttf");
  static const stbtt_fontinfo font = [] {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(file.data()), 0);
    return info;
  }();
  return font;
}

void AddLetter(Figure& figure, int letter, float left) {
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetCodepointShape(&Font(), letter, &vertices);
  for (const stbtt_vertex& v : std::span(vertices, count)) {
    // Font outlines have y pointing up, hence the minus signs. All this stays in the font's units
    // until Text scales it.
    const Vec2 end(left + v.x, -v.y);
    if (v.type == STBTT_vmove) figure.contours.push_back({{end}});
    if (v.type == STBTT_vline) figure.contours.back().points.push_back(end);
    if (v.type == STBTT_vcurve) AddQuadratic(figure.contours.back(), {left + v.cx, -v.cy}, end);
  }
  stbtt_FreeShape(&Font(), vertices);
}

Figure Text(const DataNode& value) {
  const std::vector<DataNode>& items = value.Items();
  if (items.size() != 4) value.Fail("expected [x, y, size, words]");
  Figure figure;
  float left = 0.0f;
  for (const unsigned char letter : items[3].Text()) {
    AddLetter(figure, letter, left);
    int advance = 0;
    stbtt_GetCodepointHMetrics(&Font(), letter, &advance, nullptr);
    left += advance;
  }
  // The middle of the outlines, not the baseline, lands on x and y. For outlines from 0 to 1000
  // across, a scale of 0.02 and x at 50, the shift is 50 - 10 = 40, and the middle goes to 500 *
  // 0.02 + 40 = 50.
  const auto [low, high] = figure.Measure();
  const float scale = stbtt_ScaleForMappingEmToPixels(&Font(), items[2].Float());
  Mat3 place(scale);
  place[2] = Vec3(Vec2(items[0].Float(), items[1].Float()) - (low + high) / 2.0f * scale, 1.0f);
  return figure.Transformed(place);
}

Contour SimpleContour(const DataNode& value) {
  const std::string& kind = value.Key();
  if (kind == "polygon" || kind == "line") return {Points(value), kind == "polygon"};
  if (kind == "blob" || kind == "curve") return SmoothThrough(Points(value), kind == "blob");
  if (kind == "circle") {
    const auto n = Numbers(value, 3, 3);
    return Oval({n[0], n[1]}, Vec2(n[2]));
  }
  const auto n = Numbers(value, kind == "box" || kind == "ellipse" ? 4 : 5, kind == "ellipse" ? 4 : 5);
  const Vec2 centre(n[0], n[1]);
  if (kind == "ellipse") return Oval(centre, {n[2], n[3]});
  if (kind == "box") return Box(centre, {n[2], n[3]}, n[4]);
  if (kind == "star") return Star(centre, n[2], n[3], Clamp(Truncate(n[4]), 2, 200));
  Contour arc{.closed = false};
  AddArc(arc, centre, Vec2(n[2]), n[3], n[4]);
  return arc;
}

template <class Visit>
void EachEdge(const Figure& figure, bool close_all, const Visit& visit) {
  for (const auto& [points, closed] : figure.contours) {
    for (size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
    if (closed || close_all) visit(points.back(), points.front());
  }
}

PixelArea Around(Vec2 low, Vec2 high, float margin, const PixelArea& limit) {
  // Clamped while still float, as a coordinate far outside may not fit an int.
  const auto inside = [&](Vec2 p) { return Int2(glm::clamp(p, Vec2(limit.low), Vec2(limit.high))); };
  return {inside(glm::floor(low - margin)), inside(glm::ceil(high + margin))};
}

// Exact along each of a few lines through every row of pixels.
void Fill(const Figure& figure, Mask& mask) {
  const PixelArea& area = mask.Area();
  const int top = area.low.y * kRowSamples, bottom = area.high.y * kRowSamples;
  std::vector<std::vector<std::pair<float, int>>> crossings(bottom - top);
  EachEdge(figure, true, [&](Vec2 a, Vec2 b) {
    const auto line = [&](float y) { return Clamp(CeilToInt(y * kRowSamples - 0.5f), top, bottom); };
    for (int i = line(std::min(a.y, b.y)), end = line(std::max(a.y, b.y)); i < end; ++i) {
      const float x = Lerp(a.x, b.x, Unlerp(a.y, b.y, (i + 0.5f) / kRowSamples));
      // Crossings beyond the sides are moved to the border, not dropped, as they still count for
      // the winding inside.
      crossings[i - top].emplace_back(Clamp<float>(x, area.low.x, area.high.x), a.y < b.y ? 1 : -1);
    }
  });
  for (int i = 0; i < bottom - top; ++i) {
    std::ranges::sort(crossings[i]);
    int winding = 0;
    float from = 0.0f;
    for (const auto& [to, turn] : crossings[i]) {
      // A stretch from 2.25 to 4.5 adds 0.75, 1 and 0.5 sixteenths to pixels 2, 3 and 4. A pixel
      // covered on all 16 lines ends at 1.
      for (int x = FloorToInt(from); winding && x < to; ++x) {
        mask[{x, area.low.y + i / kRowSamples}] +=
            (std::min(to, x + 1.0f) - std::max<float>(from, x)) / kRowSamples;
      }
      winding += turn;
      from = to;
    }
  }
}

void Stroke(const Figure& figure, float pen, Mask& mask) {
  EachEdge(figure, false, [&](Vec2 a, Vec2 b) {
    Around(glm::min(a, b), glm::max(a, b), pen + 1.0f, mask.Area()).Each([&](Int2 p) {
      const Vec2 centre = Vec2(p) + 0.5f;
      const Vec2 nearest = Lerp(a, b, Unlerp(0.0f, LengthSquared(b - a), Dot(centre - a, b - a)));
      // The edge fades over one pixel: with a pen of 2, cover is 1 at distance 1.5, 0.5 at 2 and 0
      // at 2.5. The larger value is kept, not the sum, so that pixels near a joint are not counted
      // twice.
      mask[p] = std::max(mask[p], Clamp01(pen + 0.5f - Distance(centre, nearest)));
    });
  });
}

}  // namespace

Figure::Bounds Figure::Measure() const {
  Bounds bounds;
  for (const Contour& contour : contours) {
    for (const Vec2& p : contour.points) bounds = {glm::min(bounds.low, p), glm::max(bounds.high, p)};
  }
  // Without contours, as for words that have no outlines, the bounds would stay infinite and spoil
  // the sums made with them.
  return contours.empty() ? Bounds{Vec2(), Vec2()} : bounds;
}

Figure Figure::Transformed(const Mat3& matrix) const {
  Figure moved = *this;
  for (Contour& contour : moved.contours) {
    for (Vec2& p : contour.points) p = Vec2(matrix * Vec3(p, 1.0f));
  }
  return moved;
}

PixelArea Figure::Reach(float margin, const PixelArea& limit) const {
  const auto [low, high] = Measure();
  return Around(low, high, margin, limit);
}

Mask Figure::Cover(bool filled, float pen, const PixelArea& limit) const {
  Mask mask(Reach(std::max(pen, 0.0f) + 1.0f, limit));
  // Fill adds to the mask, so it has to come before Stroke, which only raises values.
  if (filled) Fill(*this, mask);
  if (pen > 0.0f) Stroke(*this, pen, mask);
  return mask;
}

std::optional<Figure> ReadFigure(const DataNode& layer) {
  std::optional<Figure> figure;
  for (const DataNode& value : layer.Entries()) {
    if (!std::ranges::count(kFigureKeys, value.Key())) continue;
    // Set even if the shape turns out to have no contours, since an empty result makes Painter
    // cover the whole picture.
    if (!figure) figure.emplace();
    const Figure part = value.Key() == "path"   ? Path(value)
                        : value.Key() == "text" ? Text(value)
                                                : Figure{{SimpleContour(value)}};
    // All shapes share one winding count. Two circles both run clockwise, so where they overlap
    // the count is 2 and no hole appears.
    figure->contours.insert(figure->contours.end(), part.contours.begin(), part.contours.end());
  }
  return figure;
}

}  // namespace pipkin::bake
