#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/placement.h"

namespace pipkin {

class Texture;

// Gathers a frame's quads and draws them in as few calls as their overlaps allow.
class UiPainter {
 public:
  UiPainter() = default;
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;

  // The space and tint of what follows.
  void Place(const UiPlacement& place) { place_ = place; }
  float PixelsPerUnit() const;

  // Each begins a stroke: quads of one look. Null is plain colour.
  void UsePicture(const Texture* picture, Color color);
  // Ink begins where the field passes `edge`, and the field changes by 1 over `sharpness` pixels.
  void UseGlyphs(unsigned atlas, Color color, float edge, float sharpness);

  void Quad(const Rect& rect, const Rect& uv);
  // Corners in order round the edge.
  void Quad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs);

  // Into the bound framebuffer, which is the size of the screen.
  void Draw();
  void Clear();
  // Of the last drawing.
  int DrawCalls() const { return static_cast<int>(batches_.size()); }

 private:
  struct Vertex {
    Vec3 pixel;
    Vec2 uv;
    uint32_t color;
    Vec2 field;

    bool operator==(const Vertex&) const = default;
  };
  struct Brush {
    unsigned texture = 0;
    bool glyphs = false;

    bool operator==(const Brush&) const = default;
  };
  struct Stroke {
    Brush brush;
    uint32_t first_vertex;
    uint32_t end_vertex;
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};

    Rect Box() const { return Rect::Between(low, high); }
    bool operator==(const Stroke&) const = default;
  };
  struct Batch {
    Brush brush;
    std::vector<const Stroke*> strokes;
    int index_count = 0;
  };

  void Begin(Brush brush, Color color, Vec2 field);
  Batch& BatchFor(const Stroke& stroke);
  void MakeBuffers();
  void Upload();

  UiPlacement place_;
  uint32_t color_ = 0;
  Vec2 field_;
  std::vector<Vertex> vertices_;
  std::vector<Stroke> strokes_;

  // What the buffers hold, so that an unchanged frame is neither batched nor sent again.
  std::vector<Vertex> sent_vertices_;
  std::vector<Stroke> sent_strokes_;
  std::vector<Batch> batches_;
  unsigned vertex_array_ = 0;
  std::array<unsigned, 2> buffers_{};
};

}  // namespace pipkin
