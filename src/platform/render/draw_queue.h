#pragma once

#include <unordered_map>

#include "platform/render/painter.h"

namespace pipkin {

// Gathers the draws of one pass, puts them in order and draws equal ones together.
class DrawQueue final : public DrawList {
 public:
  // A queue for shadows keeps only what casts one. One for a rehearsal leaves out the draws that call GL
  // themselves, since they may change what they draw from.
  enum class For { Picture, Shadows, Rehearsal };

  DrawQueue();

  void Begin(const CameraView& view, For purpose);
  // Says where the draws that are added next lie.
  void Place(const Vec3& centre, float radius, int sort_order);

  const CameraView& View() const override { return view_; }
  void Add(const MeshDraw& draw) override;
  void AddCustom(int queue, std::function<void(const CameraView&)> draw) override;

  // Gives the number of triangles.
  int Draw(Painter& painter);

 private:
  // All that draws must share to be drawn together.
  struct Look {
    const Mesh* mesh;
    const Material* material;
    const Texture* texture;
    const GpuBuffer* vertices;
    const GpuBuffer* arguments;
    int part;
    Painter::Lighting lighting;
    bool mirrored;

    bool operator==(const Look&) const = default;
  };
  struct LookHash {
    size_t operator()(const Look& look) const;
  };
  struct Group {
    MeshDraw draw;
    Painter::Lighting lighting{};
    bool mirrored = false;
    float reach = kInfinity;  // The least distance within which one whole member lies.
    std::function<void(const CameraView&)> custom;
  };
  struct Item {
    int queue;
    int sort_order;
    float rank;
    int group;
    float distance;
    int instance;

    auto operator<=>(const Item&) const = default;
  };

  void AddItem(int queue, int group, const Painter::Instance& instance);
  void Sort();

  const Material plain_;
  Material shadow_;
  Material two_sided_shadow_;

  CameraView view_;
  For purpose_ = For::Picture;
  float distance_ = 0.0f;
  float radius_ = 0.0f;
  int sort_order_ = 0;

  // Groups are numbered as they first appear, so that the picture never depends on addresses.
  std::unordered_map<Look, int, LookHash> group_numbers_;
  std::vector<Group> groups_;
  std::vector<Item> items_;
  std::vector<Painter::Instance> instances_;
  std::vector<Painter::Instance> sorted_instances_;
};

}  // namespace pipkin
