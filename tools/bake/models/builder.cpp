/*
 * Turns a recipe into a finished model. Assembler walks the tree of parts: bones come first, so
 * that parts can be tied to them by name, and then Build makes each part's mesh, adds its
 * children, deforms and places the result and hands it up to its parent. Style passes down the
 * same tree by value, while the nodes, the last blend and the part counter are shared by the whole
 * walk. BuildModel then darkens hidden corners, wraps the texture and reads the clips against the
 * completed nodes.
 */
#include "bake/models/builder.h"

#include "bake/models/clay.h"
#include "bake/models/clips.h"
#include "bake/models/depth_map.h"
#include "bake/models/modifiers.h"
#include "bake/models/solids.h"
#include "bake/models/values.h"

namespace pipkin::bake {
namespace {

// Faces that meet at a sharper angle keep their edge.
constexpr float kSmoothCrease = 80.0f;
// Sculpt compares a style's crease with this exact value to tell whether a part is flat.
constexpr float kFlatCrease = 1.0f;
constexpr float kDefaultOcclusion = 0.4f;

// What a part takes from the group around it.
struct Style {
  std::vector<Vec4> colours{Vec4(1.0f)};
  Finish finish = Finish::Matte;
  float crease = kSmoothCrease;
  int node = 0;
  int skin = 0;
};

// Poses are written for the model as it is before its own `scale`.
Pose Placed(Pose pose, const DataNode& root) {
  const Mat4 placement = ReadPlacement(root);
  // A move is an offset, so it takes the root's scale and turn but not its position. At a scale of
  // 2, a move of 0.1 becomes 0.2.
  for (NodePose& node : pose) node.move = ApplyToVector(placement, node.move);
  return pose;
}

// Makes the recipe's mesh and nodes.
class Assembler {
 public:
  explicit Assembler(const Recipe& recipe) : recipe_(recipe) {}

  // Can be called once per Assembler, because the model is moved out at the end.
  Model Run() {
    const DataNode& root = recipe_.Node();
    // Node 0 is the root, named after the last piece of the path. Without a slash, rfind gives
    // npos, and adding 1 wraps to 0, which keeps the whole path.
    model_.nodes.push_back({recipe_.Path().substr(recipe_.Path().rfind('/') + 1)});
    Style style;
    if (const DataNode* bones = root.Find("bones")) {
      for (const DataNode& bone : bones->Entries()) AddBone(bone);
      if (model_.nodes.size() == 1) bones->Fail("expected a bone");
      model_.skins = {"Body"};
      // Parts that name no bone follow the first one.
      style.node = 1;
    }
    // Build accepts a fixed set of keys, and these four belong to the model as a whole, so they
    // have to be taken out first.
    model_.mesh =
        Build(root.Without("bones").Without("clips").Without("proportions").Without("occlusion"), style);
    if (model_.mesh.empty()) root.Fail("the model has no shape");
    if (const DataNode* proportions = root.Find("proportions")) {
      Reshape(Placed(ReadPose(*proportions, model_), root));
    }
    return std::move(model_);
  }

 private:
  int AddNode(const DataNode& place, const ModelNode& node) {
    if (model_.FindNode(node.name) >= 0) place.Fail(fmt::format("there is already a \"{}\"", node.name));
    model_.nodes.push_back(node);
    return static_cast<int>(model_.nodes.size()) - 1;
  }

  void AddBone(const DataNode& bone) {
    CheckKeys(bone, {"parent", "at"});
    // The first bone hangs from the root and needs no `parent`. A later one looks its parent up by
    // name, so parents must be listed before their children.
    const int parent = model_.nodes.size() == 1 ? 0 : ReadNode(model_, bone["parent"]);
    const Vec3 pivot = Vector3Or(bone, "at", kZero);
    AddNode(bone, {bone.Key(), parent, pivot});
    // A bone whose name ends in R also yields its twin, mirrored across x: a pivot at (0.3, 1, 0)
    // gets a partner at (-0.3, 1, 0). The parent's own twin was added along with the parent, so it
    // can be found here.
    if (bone.Key().ends_with('R')) {
      AddNode(bone, {OtherSide(bone.Key()), model_.Twin(parent), ApplyToPoint(MirrorMatrix(0), pivot)});
    }
  }

  // Makes a pose the new rest.
  void Reshape(const Pose& pose) {
    model_.mesh = model_.Posed(pose);
    // The mesh and the motions are both worked out from the old pivots, so the pivots may change
    // only after this.
    const std::vector<Mat4> motions = model_.Motions(pose);
    for (size_t index = 0; index < motions.size(); ++index) {
      model_.nodes[index].pivot = ApplyToPoint(motions[index], model_.nodes[index].pivot);
    }
  }

  // Works on a copy, so a change reaches this part and its children but not its siblings.
  Style Restyled(const DataNode& part, Style style) {
    if (const DataNode* colour = part.Find("colour")) style.colours = ReadColours(recipe_, *colour);
    if (const DataNode* material = part.Find("material")) style.finish = ReadFinish(*material);
    if (const DataNode* flat = part.Find("flat")) style.crease = flat->Bool() ? kFlatCrease : kSmoothCrease;
    if (const DataNode* bone = part.Find("bone")) style.node = ReadNode(model_, *bone);
    const DataNode* name = part.Find("node");
    // In a model without bones, `node` adds a node below the current one. With bones it names a
    // skin instead, and parts that give the same name share that skin.
    if (name && model_.skins.empty()) {
      style.node = AddNode(*name, {name->Text(), style.node});
    } else if (name) {
      style.skin = static_cast<int>(std::ranges::find(model_.skins, name->Text()) - model_.skins.begin());
      if (style.skin == std::ssize(model_.skins)) model_.skins.push_back(name->Text());
    }
    return style;
  }

  static Finish ReadFinish(const DataNode& name) {
    // The position in this list is cast to Finish, so both must keep the same order.
    return static_cast<Finish>(Choice(name, {"matte", "glossy", "emissive", "blend"}));
  }

  Mesh Build(const DataNode& part, const Style& inherited) {
    CheckKeys(
        part,
        {"box", "sphere", "cylinder", "cone", "capsule", "torus", "lathe", "extrude", "tube", "sheet", "use",
         "blend", "parts"},
        {"round", "depth",  "radius", "sides",   "rings",  "curve",    "soft",  "triangles", "taper", "bend",
         "lumpy", "seed",   "colour", "along",   "mottle", "material", "flat",  "scale",     "turn",  "at",
         "press", "repeat", "ring",   "scatter", "mirror", "node",     "pivot", "bone"});
    // Bones are given in the model's space, so only the model's own placement moves them.
    const size_t first_node = depth_++ == 0 ? 1 : model_.nodes.size();
    const Style style = Restyled(part, inherited);
    // The running part number goes into the seed, so two equal parts differ. Inserting a part
    // shifts the numbers of those built after it, and with them their random shapes.
    RandomGenerator random(recipe_.Seed() ^
                           HashText(fmt::format("{} {}", ++parts_, IntOr(part, "seed", 0, 0, 1 << 30))));

    std::optional<Mesh> solid = BuildSolid(part);
    Mesh mesh = solid ? std::move(*solid) : Mesh();
    // Runs before other meshes are added, because borrowed, blended and child meshes bring their
    // own colours and normals.
    Dress(mesh, part, style);
    ComputeNormals(mesh, style.crease);
    const auto add = [&](const Mesh& more) { mesh.insert(mesh.end(), more.begin(), more.end()); };
    if (part.Find("use")) add(Borrow(part, style));
    if (part.Find("blend")) add(Sculpt(part, style));
    if (const DataNode* parts = part.Find("parts")) {
      for (const DataNode& child : Members(*parts)) add(Build(child, style));
    }
    // The children are in the mesh by now, so a group bends as one body, in its own space before
    // placement.
    const bool deformed = Deform(mesh, part, random);
    if (const DataNode* mottle = part.Find("mottle")) Mottle(mesh, mottle->Float(), random);
    Place(mesh, part, first_node);
    if (const DataNode* axis = part.Find("press")) Press(mesh, *axis);
    if (deformed || part.Find("press")) ComputeNormals(mesh, style.crease);
    Multiply(mesh, part, model_, random);
    --depth_;
    return mesh;
  }

  static void Assign(Mesh& mesh, const Style& style) {
    for (Triangle& triangle : mesh) triangle.skin = style.skin;
    ForEachVertex(mesh, [&](Vertex& vertex) {
      vertex.nodes = {style.node, 0, 0, 0};
      vertex.weights = {1.0f, 0.0f, 0.0f, 0.0f};
    });
  }

  static void Colour(Mesh& mesh, const DataNode& part, const Style& style) {
    const DataNode* along = part.Find("along");
    Tint(mesh, style.colours, along ? ReadAxis(*along) : 1);
  }

  static void Dress(Mesh& mesh, const DataNode& part, const Style& style) {
    Assign(mesh, style);
    Colour(mesh, part, style);
    for (Triangle& triangle : mesh) triangle.finish = style.finish;
  }

  // Runs a separate Assembler and keeps just the mesh, so the other model's nodes do not come
  // along. The mesh is tied to this part's node and skin, but its colours and finish give way only
  // to those written on this very part, not to inherited ones.
  Mesh Borrow(const DataNode& part, const Style& style) const {
    const Recipe other = recipe_.Use("models", part["use"]);
    Mesh mesh = Assembler(other).Run().mesh;
    Assign(mesh, style);
    if (part.Find("colour")) Colour(mesh, part, style);
    if (part.Find("material")) {
      for (Triangle& triangle : mesh) triangle.finish = style.finish;
    }
    return mesh;
  }

  Mesh Sculpt(const DataNode& part, const Style& style) {
    // Replaces the previous blend and stays in place afterwards, so that later parts can be
    // pressed onto it.
    clay_.emplace(recipe_, part, model_, Clay::Defaults{style.colours, style.node});
    Mesh mesh = clay_->Surface(IntOr(part, "triangles", 300, 8, 20000));
    if (mesh.empty()) part.Fail("nothing is left of the blend: it is too thin, or carved away");
    for (Triangle& triangle : mesh) {
      triangle.finish = style.finish;
      triangle.skin = style.skin;
    }
    // The surface already has smooth normals from the distance field, which are replaced only for
    // a flat part.
    if (style.crease == kFlatCrease) ComputeNormals(mesh, kFlatCrease);
    return mesh;
  }

  void Place(Mesh& mesh, const DataNode& part, size_t first_node) {
    const Mat4 placement = ReadPlacement(part);
    Transform(mesh, placement);
    for (size_t index = first_node; index < model_.nodes.size(); ++index) {
      model_.nodes[index].pivot = ApplyToPoint(placement, model_.nodes[index].pivot);
    }
    if (const DataNode* pivot = part.Find("pivot")) {
      if (!part.Find("node") || !model_.skins.empty()) pivot->Fail("only a prop's node has a pivot");
      // Set after the placement loop, so the pivot is taken as written and is not moved by this
      // part's own `at`, `turn` or `scale`. The part's own node is the first one that it added.
      model_.nodes[first_node].pivot = pivot->Vector3();
    }
  }

  // Lays the mesh on the last blend: its coordinate along the axis becomes a height above that surface.
  void Press(Mesh& mesh, const DataNode& axis_name) const {
    const int axis = ReadAxis(axis_name);
    ForEachVertex(mesh, [&](Vertex& vertex) {
      const std::optional<float> top = clay_ ? clay_->Top(vertex.position, axis) : std::nullopt;
      if (!top) axis_name.Fail("the part does not lie wholly over an earlier blend");
      vertex.position[axis] += *top;
    });
  }

  const Recipe& recipe_;
  Model model_;
  std::optional<Clay> clay_;
  int depth_ = 0;
  int parts_ = 0;
};

// Darkens the matte vertices that see little of their surroundings.
void Occlude(Mesh& mesh, float strength) {
  constexpr int kDirections = 48;
  constexpr int kMapSize = 96;
  // Red is kept longest, which makes creases warm instead of grey.
  constexpr Vec3 kAbsorbed{0.85f, 1.0f, 1.0f};
  std::vector<Vec2> seen_of_all(mesh.size() * 3);
  for (int index = 0; index < kDirections; ++index) {
    // Equal steps in height cut a sphere into bands of equal area, and the golden angle turns each
    // step away from the last, so the directions spread evenly.
    const float pitch = Degrees(std::asin(2.0f * (index + 0.5f) / kDirections - 1.0f));
    const Vec3 toward = FromEuler(pitch, index * kGoldenAngle, 0.0f) * kForward;
    const DepthMap map(mesh, toward, kMapSize);
    Vec2* tally = seen_of_all.data();
    ForEachVertex(mesh, [&](const Vertex& vertex) {
      const float facing = Dot(vertex.normal, toward);
      if (facing > 0.0f) *tally += Vec2(map.Light(vertex.position, vertex.normal, 0), 1.0f) * facing;
      // Advances for vertices that face away as well. The loop below walks the corners in the same
      // order, and the sums would go to the wrong vertices if either walk skipped one.
      ++tally;
    });
  }
  const Vec2* tally = seen_of_all.data();
  for (Triangle& triangle : mesh) {
    for (Vertex& vertex : triangle.corners) {
      const float hidden = triangle.finish == Finish::Matte ? 1.0f - tally->x / tally->y : 0.0f;
      vertex.colour *= Vec4(1.0f - kAbsorbed * (hidden * strength), 1.0f);
      ++tally;
    }
  }
}

}  // namespace

Model BuildModel(const Recipe& recipe) {
  const DataNode& root = recipe.Node();
  Model model = Assembler(recipe).Run();
  // Done here and not in Run, so a borrowed mesh is not darkened once by itself and again in the
  // model that uses it.
  Occlude(model.mesh, Clamp01(FloatOr(root, "occlusion", kDefaultOcclusion)));
  WrapTexture(model.mesh);
  if (const DataNode* clips = root.Find("clips")) model.clips = ReadClips(*clips, model);
  for (ModelClip& clip : model.clips) {
    for (Pose& pose : clip.frames) pose = Placed(std::move(pose), root);
  }
  return model;
}

}  // namespace pipkin::bake
