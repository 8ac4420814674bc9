// Grows the home animals' coats with the grooming tool, and writes their strands, guides and pre-made models.

#include <cstdio>

#include "bake/models/glb.h"
#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/classes.h"
#include "fur/data/fur_container.h"
#include "fur/render/fur_renderer.h"
#include "groom/coat_style.h"
#include "platform/app/application.h"
#include "platform/base/files.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

// Steps the app in fixed time slices, so the result doesn't depend on how fast the machine is. The
// test comes after the frame, so at least one frame runs even if nothing is busy yet.
void runWhile(Application& app, const std::function<bool()>& busy) {
  do app.RunFrame(1.0f / Clock::kUsualFrameRate);
  while (busy());
}

// The animal at rest, with an empty coat and the tool on its body.
FurCreator& standAnimal(const std::string& animal) {
  SceneObject::Create("Camera")->Add<Camera>();
  SceneObject& object = *SceneObject::Create(animal);
  Assets::Load<Model>("animals/" + animal)->AddTo(object);
  SceneObject& body = *object.Descendant("Body");

  auto* fur = Assets::Load<FurContainer>("fur/" + animal);
  HairStrandLayer& layer = fur->layerStrandsList.at(0);
  // Both lists are emptied in place, but the clump modifier itself stays because its attraction
  // curve is copied into the groom below. A container without a layer or modifier throws here
  // through at().
  layer.layerHairStrands = layer.clumpsModifiers.at(0).clumps = {};
  auto* groom = Assets::Load<GroomContainer>("fur/coat_groom");
  groom->getActiveLayer().clumpModifiers.at(0).attractionCurve = layer.clumpsModifiers[0].attractionCurve;
  body.Add<FurRenderer>([&](FurRenderer& renderer) {
    renderer.furContainer = fur;
    renderer.furRendererSettings.sourceMeshNormalToStrandNormalPercent = 1.0f;
  });
  return *body.Add<FurCreator>([&](FurCreator& tool) { tool.groomContainer = groom; });
}

// Makes one groom per strand in the same order, so index i in the result belongs to strand i.
SharedArray<StrandGroom> styled(const SharedArray<HairStrand>& strands, const SkinnedRenderer& body) {
  std::vector<StrandGroom> grooms;
  for (const HairStrand& strand : strands.items()) grooms.push_back(styledGroom(strand, body));
  return grooms;
}

// Each stage starts work that finishes over later frames, so each must be waited out before the
// next. The grooms are computed from the placed strands, and the rebuild then uses those grooms.
void growCoat(Application& app, FurCreator& tool) {
  tool.addStrands();
  runWhile(app, [&] { return tool.isPlacing(); });

  const SkinnedRenderer& body = *tool.Sibling<SkinnedRenderer>();
  const HairStrandLayer& fur = tool.getFurContainer()->layerStrandsList[0];
  tool.getActiveLayer().strandsGroomOneToOne = styled(fur.layerHairStrands, body);
  tool.getActiveLayer().clumpModifiers[0].strandsGroom = styled(fur.clumpsModifiers[0].clumps, body);
  tool.rebuildFur();
  runWhile(app, [&] { return tool.needsUpdate; });

  // This runs last because it can change the strand lists, and the caller writes whatever is left
  // in them.
  const RoutineHandle deleting = tool.StartRoutine(tool.permanentlyDeleteMaskedStrandsCoroutine(nullptr));
  runWhile(app, [&] { return deleting.Running(); });
}

// Copies the records as raw memory, so the file layout is that of HairStrandStruct. Changing that
// struct changes the files too.
std::string bytesOf(const SharedArray<HairStrand>& strands) {
  const std::vector<HairStrandStruct> records = strands.toRecords();
  return {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(HairStrandStruct)};
}

// On a skeleton like the body's, so that the body's bones can move it.
std::string preMadeModel(FurCreator& tool) {
  const SkinnedRenderer& body = *tool.Sibling<SkinnedRenderer>();
  bake::Model model{.nodes = {{"Coat"}}, .skins = {"Fur"}};
  for (size_t bone = 0; bone < body.bones.size(); ++bone) {
    // The negated translation column is the bone's rest position as long as the bind pose holds no
    // rotation or scale: a translation of (0, -2, 0) puts the node at (0, 2, 0).
    model.nodes.push_back({body.bones[bone]->name, 0, -Vec3(body.mesh->Data().bind_poses[bone][3])});
  }
  const std::unique_ptr<Mesh> coat = FurMeshCreator::createProceduralMesh(tool);
  const std::vector<BoneWeights> weights = FurMeshCreator::createBoneWeights(tool, *coat);
  model.mesh.resize(coat->TriangleCount());
  // Unrolls the index list into separate corners, so a shared vertex is written once per use.
  // Index 7 fills corner 1 of triangle 2.
  for (size_t i = 0; i < coat->Indices().size(); ++i) {
    const Vertex& vertex = coat->Vertices()[coat->Indices()[i]];
    const BoneWeights& weight = weights[coat->Indices()[i]];
    // Bone numbers move up by one because node 0 is "Coat": the body's bone 0 is node 1 here.
    model.mesh[i / 3].corners[i % 3] = {vertex.position, vertex.normal,    vertex.color,
                                        vertex.uv,       weight.bones + 1, weight.weights};
  }
  return bake::EncodeGlb(model);
}

// Each animal gets its own Application, which lasts until its files are written.
void makeCoat(const AppOptions& options, const std::string& animal, const std::string& sourceFolder) {
  Application app(options);
  Rendering::SetDrawing(false);
  FurCreator& tool = standAnimal(animal);
  growCoat(app, tool);
  const HairStrandLayer& fur = tool.getFurContainer()->layerStrandsList[0];
  const std::string records = sourceFolder + "/definitions/fur/" + animal;
  Files::Replace(records + "_strands.records", bytesOf(fur.layerHairStrands));
  Files::Replace(records + "_guides.records", bytesOf(fur.clumpsModifiers[0].clumps));
  Files::Replace(sourceFolder + "/models/fur/" + animal + ".glb", preMadeModel(tool));
  Log::Info("{}: {} strands", animal, fur.layerHairStrands.size());
}

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool

int main(int count, char** arguments) {
  // The program's own name counts as one, so three arguments make four.
  if (count != 4) {
    std::fputs("Usage: groom BAKED_CONTENT SOURCE_CONTENT SCRATCH_FOLDER\n", stderr);
    return 2;
  }
  // The loop is inside the try, so an exception on one animal also skips those after it.
  try {
    pipkin::RegisterFurClasses();
    const pipkin::AppOptions options{.content_folder = arguments[1], .data_folder = arguments[3]};
    for (const char* animal : {"pipkin", "mallow"}) {
      pipkin::TuftwickGroomingTool::makeCoat(options, animal, arguments[2]);
    }
  } catch (const std::exception& fault) {
    pipkin::Log::Error("{}", fault.what());
  }
  // Any logged error gives exit code 1, even if nothing was thrown.
  return pipkin::Log::ErrorCount() > 0;
}
