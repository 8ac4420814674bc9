/*
 * Gathers quads into strokes and draws them in batches that share a brush. A caller sets the place
 * first, since beginning a stroke applies its tint, then begins a stroke and adds quads to it.
 * Draw compares all this with what the buffers hold, and only after a change does Upload regroup
 * the strokes and send them. Clear empties the gathered quads but not the buffers, so an equal
 * next frame costs just the draw calls.
 */
#include "platform/ui/ui_painter.h"

#include <glm/packing.hpp>

#include "platform/device/screen.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_program.h"
#include "platform/render/texture.h"

namespace pipkin {
namespace {

constexpr std::string_view kShader = "shaders/ui/canvas.glsl";

// Goes round the edge from the bottom left by way of the top left. Upload's two triangles rely on
// that order, and uvs must follow it too.
std::array<Vec2, 4> Corners(const Rect& rect) {
  const Vec2 min = rect.Min(), max = rect.Max();
  return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

}  // namespace

UiPainter::~UiPainter() {
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(2, buffers_.data());
}

// Measured along the placement's upward axis, so a sideways stretch does not count.
float UiPainter::PixelsPerUnit() const {
  return Distance(place_.ToScreen(Vec2(0.0f)), place_.ToScreen({0.0f, 1.0f}));
}

void UiPainter::UsePicture(const Texture* picture, Color color) {
  Begin({picture ? picture->Handle() : 0, false}, color, Vec2(0.0f));
}

// Edge and sharpness travel with each vertex and not in the brush, so texts of different sizes can
// share a batch.
void UiPainter::UseGlyphs(unsigned atlas, Color color, float edge, float sharpness) {
  Begin({atlas, true}, color, {edge, sharpness});
}

void UiPainter::Begin(Brush brush, Color color, Vec2 field) {
  // The packing puts alpha in the top byte, where Quad looks for it.
  color_ = glm::packUnorm4x8((color * place_.tint).Vector());
  field_ = field;
  const auto next = static_cast<uint32_t>(vertices_.size());
  strokes_.push_back({brush, next, next});
}

void UiPainter::Quad(const Rect& rect, const Rect& uv) {
  if (rect.width > 0.0f && rect.height > 0.0f) Quad(Corners(rect), Corners(uv));
}

void UiPainter::Quad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs) {
  // Tests the rounded alpha, so 0.001 counts as invisible.
  if (color_ >> 24 == 0) return;
  // A stroke must have been begun since the last Clear.
  Stroke& stroke = strokes_.back();
  for (int i = 0; i < 4; ++i) {
    const Vec3 pixel = place_.to_screen * Vec3(corners[i], 1.0f);
    vertices_.push_back({pixel, uvs[i], color_, field_});
    // The vertex keeps its undivided z for the shader, but the bounds need real screen positions.
    const Vec2 on_screen = Vec2(pixel) / pixel.z;
    stroke.low = glm::min(stroke.low, on_screen);
    stroke.high = glm::max(stroke.high, on_screen);
  }
  stroke.end_vertex += 4;
}

void UiPainter::Clear() {
  vertices_.clear();
  strokes_.clear();
}

// A stroke may join an earlier batch of its brush as long as it passes under nothing that it overlaps.
UiPainter::Batch& UiPainter::BatchFor(const Stroke& stroke) {
  const auto overlaps = [box = stroke.Box()](const Stroke* other) { return box.Overlaps(other->Box()); };
  Batch* earliest = nullptr;
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    // Tested before the overlap, because a stroke may lie over its own batch: strokes within one
    // keep their order. Take text, then a picture, then more text: the second text joins the first
    // unless it overlaps the picture, and then it needs a third batch.
    if (batch->brush == stroke.brush) earliest = &*batch;
    if (std::ranges::any_of(batch->strokes, overlaps)) break;
  }
  return earliest ? *earliest : batches_.emplace_back(Batch{stroke.brush, {}});
}

void UiPainter::MakeBuffers() {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(2, buffers_.data());
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  // The vertex array remembers this binding but not the one for GL_ARRAY_BUFFER, which is why
  // Upload binds only the latter again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  const auto describe = [](GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so colour bytes reach the shader as 0 to 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  describe(0, 3, GL_FLOAT, offsetof(Vertex, pixel));
  describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describe(3, 2, GL_FLOAT, offsetof(Vertex, field));
}

void UiPainter::Upload() {
  sent_vertices_ = vertices_;
  sent_strokes_ = strokes_;
  batches_.clear();
  // Batches point at the sent copies, because the gathered strokes go away with Clear.
  for (const Stroke& stroke : sent_strokes_) {
    if (stroke.end_vertex > stroke.first_vertex) BatchFor(stroke).strokes.push_back(&stroke);
  }
  std::vector<uint32_t> indices;
  indices.reserve(vertices_.size() / 4 * 6);
  for (Batch& batch : batches_) {
    for (const Stroke* stroke : batch.strokes) {
      for (uint32_t v = stroke->first_vertex; v < stroke->end_vertex; v += 4) {
        // Vertices stay in the order they were gathered; only the indices follow the batches.
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        batch.index_count += 6;
      }
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
}

void UiPainter::Draw() {
  if (vertices_.empty()) return;
  // Made at the first drawing, so a painter can be constructed before there is a GL context.
  if (!vertex_array_) MakeBuffers();
  glBindVertexArray(vertex_array_);
  if (vertices_ != sent_vertices_ || strokes_ != sent_strokes_) Upload();

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: half over full gives 0.5 +
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  size_t offset = 0;
  for (const Batch& batch : batches_) {
    const Brush& brush = batch.brush;
    if (GpuProgram* program = GpuProgram::Load(kShader, {brush.glyphs    ? "GLYPHS"
                                                         : brush.texture ? "PICTURE"
                                                                         : "PLAIN"})) {
      program->Use();
      program->Set("screen_size", Vec2(Screen::Size()));
      program->BindTexture("picture", brush.texture);
      glDrawElements(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    }
    // Moves on even when the program did not load, or later batches would draw the wrong indices.
    offset += batch.index_count * sizeof(uint32_t);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace pipkin
