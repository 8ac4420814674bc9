/*
 * Builds models from short recipes and checks their meshes, clips, encoded files, portraits and
 * fault messages. The YAML goes through Kitchen and BuildModel by way of Built, and the resulting
 * mesh is judged by measures that need no stored reference: signed volume, matched edges, bounds
 * and the places of bones. GlbFile decodes the encoded bytes with tinygltf and poses them with its
 * own arithmetic, so the encoder is checked against Model::Posed and not against itself. The tests
 * share constants and helpers but no changing state, so they can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "bake/kitchen.h"
#include "bake/models/builder.h"
#include "bake/models/glb.h"
#include "bake/models/portrait.h"

namespace pipkin::bake {
namespace {

using testing::HasSubstr;

// The recipe under test must be named "a". The Kitchen is a temporary that lives until BuildModel
// has returned, so the recipe can still look into its book while the model is built.
Model Built(const std::string& yaml) { return BuildModel(Kitchen("models", yaml)["a"]); }

MATCHER_P(IsNear, expected, "") {
  *result_listener << fmt::format("is {} {} {}", arg.x, arg.y, arg.z);
  return Distance(arg, expected) < 0.002f;
}

// Negative for a mesh that is inside out.
float Volume(const Mesh& mesh) {
  // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of a triple
  // product. What lies outside the mesh cancels out, so for a closed mesh the sum does not depend
  // on where it stands.
  float volume = 0.0f;
  for (const Triangle& triangle : mesh)
    volume += Dot(triangle.corners[0].position, triangle.AreaVector()) / 6.0f;
  return volume;
}

// Whether every edge is also run along in the other direction.
bool IsClosed(const Mesh& mesh) {
  // Maps a directed edge, as its two end points, to how often it is run along minus how often its
  // reverse is. A closed mesh leaves zero everywhere; an edge with a triangle on one side only
  // leaves 1 and -1.
  std::map<std::array<int, 6>, int> balance;
  for (const Triangle& triangle : mesh) {
    for (int corner = 0; corner < 3; ++corner) {
      // Corners are compared by place on a grid of 1/9973, so vertices that share a position but
      // differ in normal or colour count as one point, and small rounding errors seldom part them.
      const Int3 a(glm::round(triangle.corners[corner].position * 9973.0f));
      const Int3 b(glm::round(triangle.corners[(corner + 1) % 3].position * 9973.0f));
      ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
      --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

// The arm is 0.7 long, from x = 0.3 to x = 1, and the tests expect left-hand bones mirrored from
// ArmR and HandR. Three clips come out, numbered 0 for both, 1 for left and 2 for swing; _raise
// serves only as a layer inside left.
constexpr const char* kFigure = R"(
a:
  bones: {Root: {}, ArmR: {parent: Root, at: [0.3, 1, 0]}, HandR: {parent: ArmR, at: [1, 1, 0]}}
  parts:
    - triangles: 400
      blend:
        - {sphere: 0.4, at: [0, 1, 0]}
        - {tube: [[0.3, 1, 0], [1, 1, 0]], radius: 0.12, bone: ArmR, mirror: x, fur: 0}
    - {box: 0.2, at: [1.2, 1, 0], bone: HandR, mirror: x, node: Face, material: glossy}
  clips:
    _raise: {ArmR.turn: [0, 0, 90]}
    both: {seconds: 1, Arm.turn: {0.5: [0, 0, 90]}}
    left: {seconds: 1, mirror: true, _raise: {1 over: 1}}
    swing: {seconds: 2, Arm.turn: {wave: [10, 40, 20], alternate: true}, Root.move: {1: [0.5, 0, 1]}}
)";

TEST(ModelTest, ShapesAreClosedFaceOutwardAndHaveTheirSize) {
  // The expected volumes follow from the sizes. A capsule of radius 1 and whole height 3 is a
  // cylinder of height 1 and a sphere, 7/3 pi. The scaled box has volume 2, mirroring in x and z
  // makes four, and a ring of 3 makes twelve: 24. The carving box covers x from 0 to 4 and so
  // leaves half a sphere.
  const std::pair<const char*, float> cases[] = {
      {"box: [1, 2, 3]", 6.0f},
      {"box: 2, round: 1, curve: 8", kPi * 4.0f / 3.0f},
      {"sphere: [1, 2, 1], sides: 32", kPi * 8.0f / 3.0f},
      {"cylinder: [1, 2], sides: 32, rings: 8, bend: 40", kPi * 2.0f},
      {"cone: [1, 3], sides: 32", kPi},
      {"capsule: [1, 3], sides: 32, curve: 8", kPi * 7.0f / 3.0f},
      {"torus: [2, 0.5], sides: 32, rings: 32", kPi * kPi},
      {"lathe: [[1, 1], [1, 0]], sides: 32", kPi},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], depth: 2", 6.0f},
      {"tube: [[0, 0, 0], [0, 2, 0], [0, 4, 0.1]], radius: 0.5, sides: 32", kPi},
      {"box: 1, scale: [-2, 1, 1], at: [2, 0, 0], mirror: [x, z], ring: 3", 24.0f},
      {"triangles: 1500, blend: [{sphere: 1}, {box: 4, at: [2, 0, 0], carve: true, soft: 0.1}]",
       kPi * 2.0f / 3.0f},
  };
  for (const auto& [recipe, volume] : cases) {
    SCOPED_TRACE(recipe);
    const Mesh mesh = Built(fmt::format("a: {{{}}}", recipe)).mesh;
    // Facets cut inside the true curve: a circle of 32 sides has about 99.4% of its area. The
    // tolerance leaves room for that, but a mesh turned inside out would give a negative volume
    // and fail.
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.04f);
    EXPECT_TRUE(IsClosed(mesh));
    // The normals used for shading must lie on the same side as the winding, which the volume
    // alone would not show.
    EXPECT_TRUE(std::ranges::all_of(mesh, [](const Triangle& triangle) {
      const auto& [a, b, c] = triangle.corners;
      return Dot(a.normal + b.normal + c.normal, triangle.AreaVector()) > 0.0f;
    }));
  }
}

TEST(ModelTest, ABlendKeepsToItsBudgetAndCutsPatchesOutCleanly) {
  // The budget is an exact count here, not an upper limit.
  EXPECT_EQ(Built("a: {triangles: 200, blend: [{sphere: 1}]}").mesh.size(), 200u);
  const Mesh mesh = Built(
                        "a: {occlusion: 0, colour: red, blend: [{sphere: 1}, {box: 4, at: [0, 2.3, 0], "
                        "paint: blue, fur: 0}]}")
                        .mesh;
  EXPECT_TRUE(IsClosed(mesh));
  for (const Triangle& triangle : mesh) {
    // The first corner decides which patch the triangle belongs to, and the other corners must
    // then agree, so a triangle with mixed colours fails. Alpha carries the fur: 0 on the painted
    // patch, 1 elsewhere.
    const bool painted = triangle.corners[0].colour.b > 0.5f;
    for (const Vertex& vertex : triangle.corners) {
      ASSERT_EQ(vertex.colour, painted ? Vec4(0, 0, 1, 0) : Vec4(1, 0, 0, 1));
      // The painting box is 4 high around y = 2.3, so its lower face is at 0.3. Blue corners must
      // lie above that height and red ones below it, which means triangles are split along the
      // border.
      ASSERT_GT((vertex.position.y - 0.3f) * (painted ? 1.0f : -1.0f), -0.002f);
    }
  }
}

TEST(ModelTest, ClipsMirrorLayerAndOvershoot) {
  const Model model = Built(kFigure);
  ASSERT_EQ(model.clips.size(), 3u);
  // Where a bone's pivot ends up in a given frame. Frames run at 30 to the second, so frame 15 of
  // a one-second clip is its middle and frame 30 its end.
  const auto place = [&](int clip, int frame, const char* bone) {
    const int node = model.FindNode(bone);
    return ApplyToPoint(model.Motions(model.clips[clip].frames[frame])[node], model.nodes[node].pivot);
  };
  // A turn of 90 degrees about z swings the hand from 0.7 beside the shoulder to 0.7 above it:
  // (0.3, 1.7). By frame 30 the arm is back at rest, as the only key is at 0.5.
  EXPECT_THAT(place(0, 15, "HandR"), IsNear(Vec3(0.3f, 1.7f, 0.0f)));
  EXPECT_THAT(place(0, 15, "HandL"), IsNear(Vec3(-0.3f, 1.7f, 0.0f)));
  EXPECT_THAT(place(0, 30, "HandL"), IsNear(Vec3(-1.0f, 1.0f, 0.0f)));
  EXPECT_THAT(place(1, 30, "HandR"), IsNear(Vec3(1.0f, 1.0f, 0.0f)));
  EXPECT_THAT(place(1, 30, "HandL"), IsNear(Vec3(-0.3f, 1.7f, 0.0f)));
  // At 90 degrees the left hand is at x = -0.3. A greater x means that the arm has swung past its
  // goal before settling on it at frame 30.
  EXPECT_GT(place(1, 18, "HandL").x, -0.25f);
  // With alternate set, the two arms are out of step, so one hand is well in front of the other.
  EXPECT_GT(place(2, 15, "HandL").z, place(2, 15, "HandR").z + 0.5f);
  // The left arm and hand of the mesh follow their own bones, and the trunk stays.
  const Bounds raised = BoundsOf(model.Posed(model.clips[1].frames.back()));
  // The right box stays at rest and reaches x = 1.2 + 0.1. The left one is 0.9 from its shoulder,
  // so raised it is centred at y = 1.9 and its top is at 2.0.
  EXPECT_THAT(raised.max,
              testing::Truly([](const Vec3& max) { return AlmostEqual(Vec2(max), Vec2(1.3f, 2.0f)); }));
  // An arm left at rest would reach beyond x = -1; raised, it stays near -0.42.
  EXPECT_GT(raised.min.x, -0.6f);
}

TEST(ModelTest, ARelativeScalesItsBonesProportionsAndClips) {
  const Kitchen kitchen("models",
                        std::string(kFigure) +
                            "b: {extends: a, scale: 2, proportions: {Arm.scale: 0.5, Root.move: [0, 1, 0]}}");
  const Model model = BuildModel(kitchen["b"]);
  // The hand's offset of -0.7 is halved to -0.35, giving x = -0.65, and the scale of 2 makes that
  // -1.3. Root's move lifts y from 1 to 2 before the same doubling gives 4.
  EXPECT_THAT(model.nodes[model.FindNode("HandL")].pivot, IsNear(Vec3(-1.3f, 4.0f, 0.0f)));
  EXPECT_NEAR(BoundsOf(model.mesh).max.x, 1.6f, 0.001f);
  // Moves within a clip grow with the scale too, from (0.5, 0, 1) to (1, 0, 2), while the move
  // under proportions stays out of them.
  EXPECT_THAT(model.clips[2].frames.back()[model.FindNode("Root")].move, IsNear(Vec3(1.0f, 0.0f, 2.0f)));
}

// Reads a file back by the rules of its format alone.
struct GlbFile : tinygltf::Model {
  explicit GlbFile(const std::string& bytes) {
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(this, &error, &warning, data, bytes.size()))
        << error;
  }

  template <class T>
  std::span<const T> Read(int index) const {
    // Adds only the view's offset, so this holds for accessors that start at the beginning of
    // their view, tightly packed in buffer 0. The span points into this file's bytes and must not
    // outlive it.
    const size_t offset = bufferViews[accessors[index].bufferView].byteOffset;
    return {reinterpret_cast<const T*>(&buffers[0].data[offset]), accessors[index].count};
  }

  // Every node's matrix in the scene at one key of an animation.
  std::vector<Mat4> Matrices(const tinygltf::Animation& animation, size_t key) const {
    // An entry holds the parent's matrix until the loop reaches that node and multiplies its own
    // pose onto it. This needs parents to come before their children in the node list.
    std::vector<Mat4> matrices(nodes.size());
    for (int index = 0; index < std::ssize(nodes); ++index) {
      const std::vector<double>& at = nodes[index].translation;
      Vec3 position = at.empty() ? kZero : Vec3(at[0], at[1], at[2]);
      Vec4 turn(0.0f, 0.0f, 0.0f, 1.0f);
      for (const tinygltf::AnimationChannel& channel : animation.channels) {
        if (channel.target_node != index) continue;
        const int output = animation.samplers[channel.sampler].output;
        // A track with fewer keys holds its last one: with a single key, key 20 reads index 0.
        const size_t held = std::min(key, accessors[output].count - 1);
        if (channel.target_path == "translation") position = Read<Vec3>(output)[held];
        if (channel.target_path == "rotation") turn = Read<Vec4>(output)[held];
      }
      // glTF stores a rotation as x, y, z, w, whereas Quat takes w first.
      matrices[index] *= PoseMatrix(position, Quat(turn.w, turn.x, turn.y, turn.z), kOne);
      for (const int child : nodes[index].children) matrices[child] = matrices[index];
    }
    return matrices;
  }

  Mesh Posed(int animation, size_t key) const {
    const std::vector<Mat4> matrices = Matrices(animations[animation], key);
    Mesh mesh;
    for (size_t node = 0; node < nodes.size(); ++node) {
      if (nodes[node].mesh < 0) continue;
      for (const tinygltf::Primitive& primitive : meshes[nodes[node].mesh].primitives) {
        int corner = 0;
        for (const uint32_t index : Read<uint32_t>(primitive.indices)) {
          // A rigid mesh moves with its node. A skinned one starts from a zero matrix and sums
          // four weighted joints, leaving its node's own matrix out.
          Mat4 matrix = nodes[node].skin < 0 ? matrices[node] : Mat4(0.0f);
          for (int slot = 0; nodes[node].skin >= 0 && slot < 4; ++slot) {
            // The vertex names a place in the skin's joint list, not a node. The inverse bind
            // matrix is looked up by that place, but the pose matrix by the node listed there.
            const int joint = Read<glm::u16vec4>(primitive.attributes.at("JOINTS_0"))[index][slot];
            matrix += matrices[skins[0].joints[joint]] * Read<Mat4>(skins[0].inverseBindMatrices)[joint] *
                      Read<Vec4>(primitive.attributes.at("WEIGHTS_0"))[index][slot];
          }
          if (corner % 3 == 0) mesh.emplace_back();
          mesh.back().corners[corner++ % 3].position =
              ApplyToPoint(matrix, Read<Vec3>(primitive.attributes.at("POSITION"))[index]);
        }
      }
    }
    return mesh;
  }
};

TEST(ModelTest, TheFileMovesAsTheMirrorImageOfTheModel) {
  const char* chest = R"(
a:
  parts:
    - {box: 1, at: [2, 0, 0]}
    - {at: [1, 1, 0], parts: [{box: [1, 0.2, 1], at: [1, 0, 0], node: Lid, pivot: [0.5, 0, -0.5]}]}
  clips: {open: {seconds: 1, Lid.turn: {1: [-70, 20, 40]}}}
)";
  const std::pair<const char*, std::vector<std::string>> cases[] = {{kFigure, {"Body", "Face"}},
                                                                    {chest, {"a", "Lid"}}};
  for (const auto& [recipe, mesh_nodes] : cases) {
    const Model model = Built(recipe);
    const GlbFile file(EncodeGlb(model));
    std::vector<std::string> names;
    for (const tinygltf::Node& node : file.nodes) {
      if (node.mesh >= 0) names.push_back(node.name);
    }
    ASSERT_EQ(names, mesh_nodes);
    constexpr int kKey = 20;
    const Mesh expected = model.Posed(model.clips.back().frames[kKey]),
               read = file.Posed(model.clips.size() - 1, kKey);
    // The file is expected to be mirrored in x, so the model's bounds are mirrored before
    // comparing.
    const Bounds mirrored =
        BoundsOf(expected).Transformed(PoseMatrix(kZero, kNoRotation, {-1.0f, 1.0f, 1.0f}));
    EXPECT_THAT(BoundsOf(read).min, IsNear(mirrored.min));
    EXPECT_THAT(BoundsOf(read).max, IsNear(mirrored.max));
    // Mirroring the positions alone would turn the mesh inside out and change the sign, so equal
    // volumes show that the winding was reversed as well.
    EXPECT_NEAR(Volume(read), Volume(expected), 0.001f);
  }
  // The pivot adds to the place of the group around it: (1, 1, 0) + (0.5, 0, -0.5).
  EXPECT_THAT(Built(chest).nodes[1].pivot, IsNear(Vec3(1.5f, 1.0f, -0.5f)));
}

TEST(ModelTest, APortraitShowsTheNearSideTheRightWayRound) {
  const Model model = Built(R"(
a:
  parts:
    - {box: [2, 1, 0.1], colour: blue}
    - {box: [1, 1, 0.1], at: [0.5, 0, 0.2], colour: red}
    - {box: [1, 1, 0.1], at: [0.5, 1, 0], colour: green/50, material: blend}
)");
  const std::vector<Color> pixels =
      DrawModel(model, {.size = {4, 4}, .yaw = 0.0f, .pitch = 0.0f, .zoom = 1.1f});
  // Seen from the front, +x is on the left.
  EXPECT_NEAR(pixels[0].a, 0.5f, 0.01f);
  // Pixels run row by row from the top, so 3 is the top right corner, where no box stands. At 12,
  // bottom left, the red box is nearer and must hide the blue one, which shows alone at 15.
  EXPECT_EQ(pixels[3].a, 0.0f);
  EXPECT_GT(pixels[12].r, pixels[12].b + 0.5f);
  EXPECT_GT(pixels[15].b, pixels[15].r + 0.5f);
}

TEST(ModelTest, FaultsNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"bocks: 1", "unknown key \"bocks\""},
      {"parts: []", "no shape"},
      {"box: 1, sphere: 1", "one shape"},
      {"sphere: 0", "no surface"},
      {"box: .nan", ""},
      {"box: 1, scale: 0", "cannot be 0"},
      {"tube: [[0, 0, 0]], radius: 1", "too few points"},
      {"use: a", "uses itself"},
      {"box: 1, bone: Tail", "no bone \"Tail\""},
      {"box: 1, press: z", "earlier blend"},
      {"blend: [{sphere: 1, carve: true}]", "begins with a solid"},
      {"blend: [{tube: [[0, 0, 0], [0, 0, 0]], radius: 0, soft: 0}]", "above 0"},
      {"parts: [{box: 1}, {blend: [{sphere: 1}, {sphere: 2, carve: true}]}]", "nothing is left"},
      {"parts: [{box: 1, node: N}, {box: 1, node: N}]", "already"},
      {"box: 1, node: N, clips: {c: {seconds: 1, M.turn: 0}}", "no bone or node \"M\""},
      {"box: 1, node: N, clips: {c: {seconds: 1, N.turn: {0.5 wobble: 1}}}", "not a time"},
      {"box: 1, node: N, clips: {c: {seconds: 1, c: 1}}", "contains itself"},
  };
  for (const auto& [recipe, fault] : cases) {
    EXPECT_THAT(FaultOf([&] { Built(fmt::format("\na: {{{}}}", recipe)); }),
                testing::AllOf(HasSubstr("models/test.recipe.yaml:2: "), HasSubstr(fault)))
        << recipe;
  }
}

}  // namespace
}  // namespace pipkin::bake
