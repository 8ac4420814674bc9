#include "game.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/scene_loader.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

// Each fault is an error line, which fails the test.
TEST(ShippedContent, EveryFileLoads) {
  RegisterGameClasses();
  TestApp app;
  AssetStore::Current().RehearseAll();
  SceneLoader::Current().RehearseAll();
}

}  // namespace
}  // namespace pipkin
