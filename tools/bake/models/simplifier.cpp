/*
 * Shrinks a triangle net by merging the two ends of an edge again and again, cheapest first. The
 * constructor gives each point the summed error of its faces. Run offers edges to a queue and
 * applies a popped one only if its ends are unchanged and IsSafe agrees. Apply then offers the
 * surviving point's edges anew, and Compacted leaves out what is gone. The net must be closed,
 * because Neighbours and IsSafe count on it.
 */
#include "bake/models/simplifier.h"

#include <queue>
#include <utility>

namespace pipkin::bake {
namespace {

// What an edge's length costs beside the error of its collapse. More gives triangles of more equal size.
constexpr double kEvenness = 0.004;
// The cosine of the furthest that a collapse may tip a face.
constexpr float kLeastAgreement = 0.3f;

// Quadric error metrics, after Garland and Heckbert.
class Simplifier {
 public:
  explicit Simplifier(Net net) : net_(std::move(net)), points_(net_.points.size()), left_(net_.faces.size()) {
    for (size_t index = 0; index < net_.faces.size(); ++index) {
      const Int3& face = net_.faces[index];
      const glm::dvec3 area = AreaVector(face);
      const glm::dvec4 plane(area, -glm::dot(area, glm::dvec3(net_.points[face.x])));
      // Gives the squared distance to the face's plane, weighted by the length of the area vector.
      // The product holds that length squared, so one division leaves it as the weight. The lower
      // bound covers faces without area.
      const glm::dmat4 error = glm::outerProduct(plane, plane) / std::max(glm::length(area), 1e-30);
      for (int corner = 0; corner < 3; ++corner) {
        points_[face[corner]].faces.push_back(index);
        points_[face[corner]].error += error;
      }
    }
  }

  Net Run(size_t triangles) {
    // An edge that was refused may have become possible, so go round again while that helps.
    for (size_t before = 0; left_ > triangles && left_ != before;) {
      before = left_;
      for (size_t point = 0; point < points_.size(); ++point) {
        for (const int other : Neighbours(point)) {
          // Both ends list the edge, so only the lower one offers it.
          if (other > static_cast<int>(point)) Offer(point, other);
        }
      }
      // A collapse removes two faces, so 102 faces with a target of 101 end at 100.
      while (left_ > triangles && !queue_.empty()) {
        const Collapse next = queue_.top();
        queue_.pop();
        // Changes only go up, so an equal sum proves that neither end has changed since the offer.
        // Safety is tested this late because points around the edge may have moved without ageing
        // it.
        if (next.age == Age(next.keep, next.drop) && IsSafe(next)) Apply(next);
      }
    }
    return Compacted();
  }

 private:
  struct Point {
    glm::dmat4 error{0.0};
    std::vector<int> faces;
    int changes = 0;
  };

  struct Collapse {
    float cost = kInfinity;
    int keep = 0;
    int drop = 0;
    int age = 0;
    Vec3 position;

    // Reversed, because std::priority_queue puts the largest on top and the cheapest is wanted.
    bool operator<(const Collapse& other) const { return cost > other.cost; }
  };

  static bool Has(const Int3& face, int point) {
    return face.x == point || face.y == point || face.z == point;
  }
  int Age(int a, int b) const { return points_[a].changes + points_[b].changes; }
  Vec3 AreaVector(const Int3& face) const {
    return Cross(net_.points[face.y] - net_.points[face.x], net_.points[face.z] - net_.points[face.x]);
  }

  // On a closed net each neighbour follows the point in exactly one face.
  std::vector<int> Neighbours(int point) const {
    std::vector<int> found;
    found.reserve(points_[point].faces.size());
    for (const int index : points_[point].faces) {
      const Int3& face = net_.faces[index];
      // Takes the corner that comes after the point: in (7, 3, 9), point 3 gets 9.
      found.push_back(face.x == point ? face.y : face.y == point ? face.z : face.x);
    }
    return found;
  }

  void Offer(int keep, int drop) {
    const glm::dmat4 error = points_[keep].error + points_[drop].error;
    const double span = LengthSquared(net_.points[keep] - net_.points[drop]);
    Collapse best;
    for (const float t : {0.5f, 0.15f, 0.85f}) {
      const glm::dvec4 position(Lerp(net_.points[keep], net_.points[drop], t), 1.0);
      // Span is already a squared length. Its square grows with the size of the net just as the
      // area-weighted error does, so scaling a net does not shift the balance between them.
      const float cost =
          glm::dot(position, error * position) + kEvenness * span * span * (t == 0.5f ? 1.0 : 1.5);
      if (cost < best.cost) best = {cost, keep, drop, Age(keep, drop), Vec3(position)};
    }
    queue_.push(best);
  }

  bool IsSafe(const Collapse& collapse) const {
    const std::vector<int> kept = Neighbours(collapse.keep), dropped = Neighbours(collapse.drop);
    const auto shared =
        std::ranges::count_if(kept, [&](int point) { return std::ranges::count(dropped, point); });
    // Any other number of shared neighbours would pinch the net. The merged point has kept +
    // dropped - 4 neighbours, so a sum of 6 would leave 2 and fold the net flat.
    if (shared != 2 || kept.size() + dropped.size() <= 6) return false;
    for (const int moved : {collapse.keep, collapse.drop}) {
      for (const int index : points_[moved].faces) {
        const Int3& face = net_.faces[index];
        // These faces vanish in the collapse, so their tilt does not matter.
        if (Has(face, collapse.keep) && Has(face, collapse.drop)) continue;
        const auto at = [&](int point) { return point == moved ? collapse.position : net_.points[point]; };
        const Vec3 before = AreaVector(face), after = Cross(at(face.y) - at(face.x), at(face.z) - at(face.x));
        // A cosine of 0.3 allows about 72 degrees. Equality is refused too, which catches faces
        // that would lose all their area.
        if (Dot(before, after) <= kLeastAgreement * Length(before) * Length(after)) return false;
      }
    }
    return true;
  }

  void Apply(const Collapse& collapse) {
    Point &keep = points_[collapse.keep], &drop = points_[collapse.drop];
    // The list is taken out first, because the erasing below also reaches into this point's own
    // list.
    for (const int index : std::exchange(drop.faces, {})) {
      Int3& face = net_.faces[index];
      if (Has(face, collapse.keep)) {
        for (int corner = 0; corner < 3; ++corner) std::erase(points_[face[corner]].faces, index);
        // Marks the face as gone without shifting the others, whose indices the points still hold.
        face = Int3(-1);
        --left_;
      } else {
        face[face.x == collapse.drop ? 0 : face.y == collapse.drop ? 1 : 2] = collapse.keep;
        keep.faces.push_back(index);
      }
    }
    net_.points[collapse.keep] = collapse.position;
    keep.error += drop.error;
    // Outdates the queued edges of both ends. It must come before the new offers, which record the
    // age.
    ++keep.changes;
    ++drop.changes;
    for (const int other : Neighbours(collapse.keep)) Offer(collapse.keep, other);
  }

  Net Compacted() const {
    Net net;
    std::vector<int> places;
    for (size_t index = 0; index < points_.size(); ++index) {
      // If point 1 of three is gone, the places are 0, 1, 1, and no face asks for the middle one.
      places.push_back(net.points.size());
      if (!points_[index].faces.empty()) net.points.push_back(net_.points[index]);
    }
    for (const Int3& face : net_.faces) {
      if (face.x >= 0) net.faces.emplace_back(places[face.x], places[face.y], places[face.z]);
    }
    return net;
  }

  // Must stay the first member: points_ and left_ are sized from it, and members are initialised
  // in order of declaration.
  Net net_;
  std::vector<Point> points_;
  size_t left_;
  std::priority_queue<Collapse> queue_;
};

}  // namespace

Net Simplified(Net net, int triangles) { return Simplifier(std::move(net)).Run(triangles); }

}  // namespace pipkin::bake
