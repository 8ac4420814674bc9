/*
 * Builds a world out of YAML text held in memory and drives it frame by frame. All text goes
 * through Supply, which hands it to Assets and keeps a copy in files_, so that Restart can supply
 * it again after a relaunch. AddScene lays a test's objects and changes over the standard objects,
 * and Enter then loads the result through Visit. Definitions and templates should be added before
 * the scene that uses them is entered.
 */
#include "world/support/test_world.h"

#include "platform/assets/assets.h"
#include "platform/scene/clock.h"
#include "world/classes.h"

namespace pipkin::Thornmere {
namespace {

constexpr const char* kShippedDefinitions = "definitions/world";

// The floor's box is 1 high and centred at -0.5, so its top lies at height 0, where the player's
// capsule begins.
constexpr const char* kStandardObjects = R"(
children:
  - name: Managers
    TheGame: {}
    TheData: {data: {}, assets: {}}
    TheAudio: {}
    PlayerControls: {}
    PlayerControlsMouse: {}
  - {name: Floor, layer: Floor, static: true, BoxCollider: {centre: [0, -0.5, 0], size: [200, 1, 200]}}
  - name: Camera
    tag: MainCamera
    position: [0, 10, -10]
    rotation: [45, 0, 0]
    Camera: {}
    TheCamera: {follow_offset: [0, 10, -10]}
  - name: Player
    layer: PlayerAni
    Body: {gravity: false, freeze_rotation: true}
    CapsuleCollider: {centre: [0, 0.8, 0], radius: 0.3, height: 1.6, friction: 0}
    PlayerCharacter: {}
    PlayerCharacterAttribute:
      attributes:
        - {type: Health, value_per_hour: 0}
    PlayerCharacterCombat: {}
    PlayerCharacterCraft: {}
    PlayerCharacterInventory: {}
)";

// So that a test may indent its YAML as it likes.
std::string Indented(const std::string& text) {
  std::string indented = "  ";
  // Each line break is followed by two more spaces, so nesting within the text is kept while all
  // of it moves under its parent key.
  for (char letter : text) indented += letter == '\n' ? "\n  " : std::string(1, letter);
  return indented;
}

}  // namespace

TestWorld::TestWorld() {
  RegisterWorldClasses();
  Assets::Withhold(kShippedDefinitions);
  Supply("templates/test/standard_objects.yaml", kStandardObjects);
}

void TestWorld::Supply(const std::string& path, const std::string& text) {
  Assets::Supply(path, files_[path] = text);
}

void TestWorld::Define(const std::string& folder, const std::string& definitions) {
  // The count makes the path unique, since files_ never shrinks and each new path adds one. The
  // constructor has already stored one file, so the first set is written1.
  Supply(fmt::format("definitions/world/{}/written{}.set.yaml", folder, files_.size()), definitions);
}

void TestWorld::AddTemplates(const std::string& templates) {
  Supply(fmt::format("templates/test/written{}.set.yaml", files_.size()), templates);
}

void TestWorld::AddScene(const std::string& name, const std::string& objects, const std::string& changes) {
  std::string text = "template: test/standard_objects\n";
  // An empty part is left out together with its key, so no key stands without a value.
  if (!changes.empty()) text += "overrides:\n" + Indented(changes) + "\n";
  if (!objects.empty()) text += "children:\n" + Indented(objects) + "\n";
  Supply(fmt::format("scenes/{}.yaml", name), text);
}

void TestWorld::Enter(const std::string& objects, const std::string& changes) {
  AddScene(kScene, objects, changes);
  Visit();
}

void TestWorld::Visit(const std::string& scene) {
  if (!Scenes::LoadNow(scene)) throw std::runtime_error(scene + " cannot be loaded");
  RunFrames();
}

void TestWorld::Restart() {
  Relaunch();
  // Withheld again before the kept texts are supplied, so the restarted application also knows
  // only the test's definitions.
  Assets::Withhold(kShippedDefinitions);
  for (const auto& [path, text] : files_) Assets::Supply(path, text);
}

void TestWorld::SaveAndReturn() {
  // Read before the restart, because no scene is loaded after it.
  const std::string scene = Scenes::ActiveName();
  TheGame::Get()->Save();
  Restart();
  Visit(scene);
}

void TestWorld::PassHours(float hours) {
  constexpr int kFrames = 10;
  TheGame& game = *TheGame::Get();
  const float usual = game.speed_multiplier;
  // Scales the speed so that ten frames add up to the hours asked for. If a frame passes 0.01
  // hours and 2 are wanted, the factor is 2 / (10 * 0.01) = 20, and each frame passes 0.2.
  // HoursThisFrame must not be zero, and frames are taken to be equally long.
  game.speed_multiplier *= hours / (kFrames * game.HoursThisFrame());
  RunFrames(kFrames);
  game.speed_multiplier = usual;
  // Runs on at the usual speed, so slightly more than the given hours goes by in all.
  RunFrames();
}

}  // namespace pipkin::Thornmere
