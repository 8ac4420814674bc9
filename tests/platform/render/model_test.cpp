/*
 * Checks mesh data, skinned characters, animation clips and the reading of damaged model files.
 * The mesh tests recompute normals and tangents on the CPU and compare them with what is stored or
 * expected. The skinning test follows a single vertex through the skinned buffer, the world bounds
 * and a baked pose, which must agree.
 */
#include "platform/render/model.h"

#include <gmock/gmock.h>

#include "platform/gpu/gpu_buffer.h"
#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

// Normals recomputed from the order of the indices must lie within 60 degrees of the stored ones,
// as a dot product above 0.5 means. A triangle wound the wrong way gives a negative one.
TEST(Meshes, WindingAgreesWithTheNormals) {
  TestApp app;
  for (const char* name : {"box", "sphere", "quad", "plane", "capsule", "cylinder", "common/rock"}) {
    const Mesh* mesh = Assets::Load<Mesh>(name);
    ASSERT_TRUE(mesh) << name;
    MeshData wound = mesh->Data();
    wound.WorkOutNormals();
    for (const uint32_t i : wound.indices) {
      ASSERT_GT(Dot(wound.vertices[i].normal, mesh->Vertices()[i].normal), 0.5f) << name;
    }
  }
}

TEST(Meshes, SurviveTrianglesWithoutAreaAndRefuseMissingVertices) {
  // Two corners coincide, so the triangle has no direction to take a normal from. The length of 1
  // below holds for a unit normal and a unit tangent at right angles, and fails on NaN.
  MeshData line{.vertices = {{kZero}, {kUp}, {kUp}}, .indices = {0, 1, 2}};
  line.WorkOutNormals();
  line.WorkOutTangents();
  EXPECT_NEAR(Length(Cross(line.vertices[2].normal, Vec3(line.vertices[2].tangent))), 1.0f, 1e-5f);
  // The vertices are numbered 0 to 2, so index 3 points past them.
  line.indices[2] = 3;
  EXPECT_THROW(Mesh{line}, std::invalid_argument);
}

TEST(Models, ACopiedCharacterFollowsItsOwnBonesInTheRootsUnscaledFrame) {
  TestApp app;
  app.LoadScene("children: [{name: Pet, model: animals/pipkin, scale: 2}]");
  SceneObject& pet = *app.Named("Pet").Copy({10, 0, 0}, kNoRotation);
  EXPECT_GT(pet.Descendant("HandR")->Position().x, 10.0f);
  SkinnedRenderer& body = *pet.Child("Body")->Find<SkinnedRenderer>();
  EXPECT_EQ(body.mesh.Get(), Assets::Load<Mesh>("animals/pipkin:Body"));
  EXPECT_EQ(body.SharedMaterial(), Assets::Load<Material>("common/matte"));
  const std::vector<Vertex>& rest = body.mesh->Vertices();
  // Index of the highest vertex at rest, used below as one that follows the head bone.
  const size_t top = std::ranges::max_element(rest, {}, [](auto& v) { return v.position.y; }) - rest.begin();
  const auto top_in_world = [&] {
    return ApplyToPoint(body.SkinFrame(), body.SkinnedVertices()->Read<Vertex>()[top].position);
  };
  const Vec3 resting = top_in_world();
  EXPECT_LT(Distance(resting, pet.PointToWorld(rest[top].position)), 1e-4f);
  // The pet is scaled by 2 but its skin frame is not, so the skinned vertices already contain the
  // scale.
  EXPECT_LT(Distance(ScaleOf(body.SkinFrame()), kOne), 1e-5f);

  pet.Descendant("Head")->Move({0, 3, 0});
  // No frame is run after the move, so the skinned vertices must reflect the bones as they are at
  // the call.
  EXPECT_LT(Distance(top_in_world(), resting + Vec3(0, 3, 0)), 1e-3f);
  EXPECT_TRUE(body.WorldBounds().Widened(1e-3f).Contains(top_in_world()));
  // Baked vertices are in the pet's own space, scale included, hence PointToWorld here and
  // SkinFrame above.
  EXPECT_LT(Distance(pet.PointToWorld(body.BakePose().vertices[top].position), top_in_world()), 1e-3f);
}

TEST(Models, ClipsBeginInTheSpaceOfTheirNodes) {
  TestApp app;
  const Model& model = *Assets::Load<Model>("animals/pipkin");
  const Model::Clip* wave = model.FindClip("wave");
  ASSERT_TRUE(wave && wave->seconds > 0.0f);
  for (const Model::Channel& channel : wave->channels) {
    if (channel.drives != Model::Channel::Drives::Position) continue;
    EXPECT_NEAR(channel.values[0].x, model.FindNode(channel.node)->position.x, 0.02f) << channel.node;
  }
}

TEST(Models, DamagedFilesGiveAnErrorThatNamesThem) {
  TestApp app;
  const std::string model = Assets::ReadFile("models/animals/bird.glb");
  Assets::Supply("models/cut.glb", model.substr(0, model.size() / 2));
  Assets::Supply("pictures/cut.png", Assets::ReadFile("pictures/ui/ring.png").substr(0, 100));
  // The second load runs because the first gives nothing, so both errors are there to be taken, in
  // this order.
  EXPECT_FALSE(Assets::Load<Model>("cut") || Assets::Load<Texture>("cut"));
  using testing::HasSubstr;
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(HasSubstr("cut.glb"), HasSubstr("cut.png")));

  // Changed digits leave the description readable, but with wrong indices, counts and offsets.
  RandomGenerator random(1);
  int refused = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string damaged = model;
    // Starts past the 20 bytes of the GLB header and the first chunk's header, and stops short of
    // the binary chunk. The length 4 is passed because the marker ends in a zero byte.
    const size_t digit = damaged.find_first_of("0123456789", random.Int(20, model.find("BIN\0", 0, 4) - 100));
    damaged[digit] = '9';
    try {
      Model::Read("damaged", damaged);
    } catch (const std::exception&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace pipkin
