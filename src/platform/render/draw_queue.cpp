/*
 * Collects the draws of one pass, sorts them and hands each run of equal ones to the painter as a
 * single instanced draw. Begin empties the lists, Place sets the distance, radius and order that
 * later adds use, and Draw sorts before it draws. Add files a draw under the group of its look,
 * while an item carries the sort keys and points at its group and its instance. Call Begin first
 * in each pass, and Place before the adds it applies to.
 */
#include "platform/render/draw_queue.h"

#include "platform/render/mesh.h"

namespace pipkin {
namespace {

// A mesh is coarse when the square of its radius, in metres, comes to more than this for each triangle.
constexpr float kCoarseFrom = 0.1f;

}  // namespace

// Leaves out the arguments, lighting and mirroring. Looks that differ only there collide, and
// operator== still tells them apart.
size_t DrawQueue::LookHash::operator()(const Look& look) const {
  const std::hash<const void*> hash;
  return (hash(look.mesh) * 31 + hash(look.material)) * 31 + hash(look.vertices) + hash(look.texture) +
         look.part;
}

DrawQueue::DrawQueue() : shadow_("common/shadow"), two_sided_shadow_("common/shadow") {
  // Shadows begin at the far side of things: lit faces then never shade themselves, and flat ground is free.
  shadow_.cull = Material::Cull::Front;
  two_sided_shadow_.cull = Material::Cull::None;
}

void DrawQueue::Begin(const CameraView& view, For purpose) {
  view_ = view;
  purpose_ = purpose;
  group_numbers_.clear();
  groups_.clear();
  items_.clear();
  instances_.clear();
}

void DrawQueue::Place(const Vec3& centre, float radius, int sort_order) {
  distance_ = Distance(centre, view_.position);
  radius_ = radius;
  sort_order_ = sort_order;
}

void DrawQueue::Add(const MeshDraw& draw) {
  if (!draw.mesh || draw.part < 0 || draw.part >= std::ssize(draw.mesh->Data().parts)) return;
  const Material* material = draw.material ? draw.material : &plain_;
  if (purpose_ == For::Shadows) {
    if (!draw.casts_shadows || material->DrawQueue() >= Material::kBlendedQueue) return;
    material = material->cull == Material::Cull::None ? &two_sided_shadow_ : &shadow_;
  }
  // With a radius of 2 the square is 4, so 30 triangles are coarse (4 > 3) and 50 are not (4 < 5).
  const Painter::Lighting lighting{draw.receives_shadows,
                                   radius_ * radius_ > kCoarseFrom * draw.mesh->TriangleCount()};
  // A negative determinant means that the matrix mirrors, which reverses the winding of triangles,
  // so such draws need a group of their own.
  const bool mirrored = glm::determinant(Mat3(draw.matrix)) < 0.0f;
  const Look look{draw.mesh,      material,  draw.texture, draw.vertices,
                  draw.arguments, draw.part, lighting,     mirrored};
  const auto [entry, is_new] = group_numbers_.try_emplace(look, groups_.size());
  // The group keeps its first draw to stand for all. Matrix and tint differ between members, so
  // those travel in the instances.
  if (is_new) groups_.emplace_back(Group{draw, lighting, mirrored}).draw.material = material;
  const Mat4 rows = glm::transpose(draw.matrix);
  AddItem(material->DrawQueue(), entry->second, {{rows[0], rows[1], rows[2]}, draw.tint});
}

void DrawQueue::AddCustom(int queue, std::function<void(const CameraView&)> draw) {
  if (purpose_ != For::Picture) return;
  groups_.push_back({.custom = std::move(draw)});
  AddItem(queue, groups_.size() - 1, {});
}

void DrawQueue::AddItem(int queue, int group, const Painter::Instance& instance) {
  // Sorting needs distances that can be compared.
  if (std::isnan(distance_)) return;
  groups_[group].reach = std::min(groups_[group].reach, distance_ + radius_);
  // The rank stays 0 until Sort, because a later member can still lower the group's reach.
  items_.push_back({queue, sort_order_, 0.0f, group, distance_, static_cast<int>(instances_.size())});
  instances_.push_back(instance);
}

// Solid things go near and small first, so that the ground behind them need not be shaded.
void DrawQueue::Sort() {
  for (Item& item : items_) {
    // Blended items go far to near: 20 metres ranks -20, ahead of -5. Solid ones take the rank of
    // their whole group, which keeps its members side by side.
    item.rank = item.queue >= Material::kBlendedQueue ? -item.distance : groups_[item.group].reach;
  }
  // Compares the fields in the order Item declares them. The instance number comes last and is
  // unique, so no two items tie.
  std::sort(items_.begin(), items_.end());
  sorted_instances_.clear();
  for (const Item& item : items_) sorted_instances_.push_back(instances_[item.instance]);
}

int DrawQueue::Draw(Painter& painter) {
  Sort();
  painter.SetInstances(sorted_instances_);
  int triangles = 0;
  const Group* in_use = nullptr;
  for (int first = 0, end = 0; first < std::ssize(items_); first = end) {
    const Group& group = groups_[items_[first].group];
    const MeshDraw& draw = group.draw;
    end = first + 1;
    while (!draw.arguments && end < std::ssize(items_) && items_[end].group == items_[first].group) ++end;
    if (group.custom) {
      group.custom(view_);
      // A custom draw may change GL state, so the next group must call Use again.
      in_use = nullptr;
      continue;
    }
    const bool ready = in_use && in_use->draw.material == draw.material &&
                       in_use->draw.texture == draw.texture && in_use->lighting == group.lighting;
    if (!ready && !painter.Use(*draw.material, draw.texture, group.lighting)) continue;
    in_use = &group;
    painter.DrawMesh(draw, group.mirrored, first, end - first);
    // 36 indices drawn 5 times count as 12 * 5 = 60 triangles.
    if (!draw.arguments) triangles += draw.mesh->Data().parts[draw.part].count / 3 * (end - first);
  }
  return triangles;
}

}  // namespace pipkin
