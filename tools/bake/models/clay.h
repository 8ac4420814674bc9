#pragma once

#include <optional>
#include <vector>

#include "bake/models/model.h"
#include "bake/recipe.h"

namespace pipkin::bake {

// Simple shapes that melt into one smooth body, held as a distance field.
class Clay {
 public:
  // What a shape has unless it says otherwise.
  struct Defaults {
    std::vector<Vec4> colours;
    int bone = 0;
  };

  // `part` holds the `blend` list. `rig` supplies the bones.
  Clay(const Recipe& recipe, const DataNode& part, const Model& rig, const Defaults& defaults);

  // Negative inside; near the surface, about the distance to it.
  float Distance(const Vec3& point) const;
  Vec3 Normal(const Vec3& point) const;
  const Bounds& Extent() const { return extent_; }

  // The coordinate at which a line through `point`, coming down `axis`, first meets the body.
  std::optional<float> Top(Vec3 point, int axis) const;

  // The coloured and weighted surface. Cutting out sharp patches adds a little to `triangles`.
  Mesh Surface(int triangles) const;

 private:
  enum class Form { Ellipsoid, Box, Tube };
  enum class Role { Add, Carve, Paint };

  struct Shape {
    Form form = Form::Ellipsoid;
    Role role = Role::Add;
    Mat4 to_local;
    float least_scale = 1.0f;
    Vec3 half_size;
    float round = 0.0f;
    std::vector<Vec4> path;  // With the radius in w.
    // The width of the fillet, or of a patch's fading edge.
    float soft = 0.0f;
    // These three run along a tube, and up anything else.
    std::vector<Vec4> colours;
    std::vector<float> fur;
    std::vector<int> bones;
  };

  struct Nearness {
    float distance = kInfinity;
    float along = 0.0f;
  };

  void Add(const Recipe& recipe, const DataNode& entry, const Model& rig, Shape shape);
  static void ReadForm(const DataNode& entry, Shape& shape);
  static Nearness Measure(const Shape& shape, const Vec3& point);
  static Vec4 ColourAt(const Shape& shape, float along, const Vec4& beneath = {});
  Vertex VertexAt(const Vec3& point) const;
  void Paint(Mesh& mesh, const Shape& patch) const;

  std::vector<Shape> body_;
  std::vector<Shape> patches_;
  Bounds extent_ = Bounds::Nothing();
};

}  // namespace pipkin::bake
