/*
 * Turns a stored index into the animal on show. UISelect browses and stores "PlayerIndex", from
 * which PlayerChange copies a template to suit the active scene. SelectPlayer has its own key: it
 * shows one of the models that stand ready, then points the cameras, the sky and the interface at
 * the walker inside it. Stored indexes pass through IndexInto before they pick from a list.
 */
#include "app/home/animal_choice.h"

#include "app/home/ui_main_scene.h"
#include "app/home/walking.h"
#include "platform/audio/sound_source.h"
#include "platform/base/log.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/showing.h"
#include "platform/services/preferences.h"
#include "platform/sky/sky.h"

namespace pipkin {
namespace {

constexpr std::string_view kMadeAnimalKey = "PlayerIndex";
constexpr std::string_view kPlacedAnimalKey = "CurrentPlayer";

// In a list of four, 3 stays 3, while 4 and -1 become 0. An empty list gives 0 too, which is no
// valid place in it, so code that subscripts with the result checks for emptiness first.
template <class List>
int IndexInto(const List& list, int stored) {
  return stored >= 0 && stored < std::ssize(list) ? stored : 0;
}

struct Framing {
  void Apply(VirtualCamera* camera, SceneObject& subject) const {
    if (!camera) return;
    // Both aim at the same object: one offset places the camera around it, and the height lifts
    // the point it looks at.
    camera->follow = camera->look_at = &subject;
    camera->follow_offset = offset;
    camera->look_offset = kUp * height;
  }

  Vec3 offset;
  float height;
};

struct Framings {
  Framing talking;
  Framing walking;
};

constexpr Framing kBehindSmall{{0.0f, 1.5f, -4.0f}, 0.45f};
constexpr Framing kBehindLarge{{0.0f, 2.5f, -6.0f}, 1.5f};
// Rows pair with SelectPlayer::ModelWords by position, so a change in the order of one needs the
// same change in the other.
constexpr Framings kByModelWord[] = {
    {{{0.0f, 0.8f, 3.0f}, 0.75f}, kBehindSmall}, {{{0.0f, 1.25f, 4.2f}, 1.3f}, kBehindSmall},
    {{{0.0f, 1.0f, 4.0f}, 1.0f}, kBehindLarge},  {{{0.0f, 1.0f, 4.5f}, 1.2f}, kBehindLarge},
    {{{0.0f, 1.6f, 4.5f}, 1.3f}, kBehindLarge},
};
constexpr Framings kForOtherModels{{{0.0f, 2.0f, 4.5f}, 1.75f}, kBehindLarge};

const Framings& FramingsOf(const std::string& model, const std::vector<std::string>& words) {
  // Stops at the shorter of the two, so words beyond the fifth are ignored.
  for (size_t i = 0; i < std::min(words.size(), std::size(kByModelWord)); ++i) {
    // Any part of the name counts and the first match wins: with "Cat" listed before "Catfish", a
    // model "Catfish_01" gets the row for "Cat". An empty word would match every model.
    if (model.find(words[i]) != model.npos) return kByModelWord[i];
  }
  return kForOtherModels;
}

}  // namespace

void UISelect::OnStart() {
  selectIndex = currentIndex = IndexInto(Players, Preferences::Int(kMadeAnimalKey));
  ShowState(selectIndex);
}

void UISelect::ShowState(int index) {
  ShowOnly(Players, index);
  SetShown(Button_Select, index != selectIndex);
}

void UISelect::Browse(int step) {
  Click();
  // Only the view moves. The stored choice waits for ClickSelect, so leaving through BackToMain
  // drops what was merely browsed.
  currentIndex = WrapIndex(currentIndex + step, std::ssize(Players));
  ShowState(currentIndex);
}

void UISelect::ClickSelect() {
  Click();
  selectIndex = currentIndex;
  Preferences::SetInt(kMadeAnimalKey, selectIndex);
  ShowState(selectIndex);
}

void UISelect::BackToMain() {
  Click();
  Scenes::Load("LoadingSceneBack");
}

void UISelect::Click() {
  if (ClickButton) ClickButton->Play();
}

void PlayerChange::OnCreate() {
  // Kept as stored, because the lists below may differ in length; each use fits it to its own
  // list.
  selectIndex = Preferences::Int(kMadeAnimalKey);
  Log::Info("selectIndex == {}", selectIndex);
  // A scene not named here gets no animal.
  const std::string& scene = Scenes::ActiveName();
  if (scene == "SelectScene") {
    MakeForChapters();
  } else if (scene == "MainScene" || scene == "MainScene2") {
    MakeForHome();
  } else if (scene == "Scene_OneWayRoad" || scene == "Scene_OneWayRoadForest" ||
             scene == "Scene_TrainWayRunner_Block") {
    MakeForRun();
  }
}

void PlayerChange::MakeForHome() {
  const SceneObject* chosen = Chosen(Players_Main);
  if (!chosen) return;
  // The anchor is sought in the copy, since the one in the template belongs to an object that is
  // not in play.
  auto* anchor = chosen->Copy(Owner().Position(), Owner().Rotation())->FindInChildren<FollowTarget>();
  if (!virtualCamera) return;
  if (anchor) virtualCamera->follow = virtualCamera->look_at = &anchor->Owner();
  // An empty list leaves the camera's own offset as it is, and one too short for this animal falls
  // back to its first entry.
  if (!FollowOffsets.empty())
    virtualCamera->follow_offset = FollowOffsets[IndexInto(FollowOffsets, selectIndex)];
  if (!TrackedOffsets.empty())
    virtualCamera->look_offset = TrackedOffsets[IndexInto(TrackedOffsets, selectIndex)];
}

void PlayerChange::MakeForChapters() {
  if (const SceneObject* chosen = Chosen(Players_RunIdle)) {
    SceneObject* idle = chosen->Copy();
    idle->SetParent(IdlePos);
    // Set after the parent, so that the template's local pose is applied relative to IdlePos.
    idle->SetLocalPosition(chosen->LocalPosition());
    idle->SetLocalRotation(chosen->LocalRotation());
  }
  if (const SceneObject* chosen = Chosen(Players_RunUI)) chosen->Copy(UIPos);
}

void PlayerChange::MakeForRun() {
  // The pose is reset, so the copy sits exactly on the parent whatever position, turn or scale the
  // template had.
  if (const SceneObject* chosen = Chosen(Players_Run))
    chosen->Copy(Owner().Parent())->SetLocalPose(kZero, kNoRotation, kOne);
}

const SceneObject* PlayerChange::Chosen(const std::vector<Ref<SceneObject>>& templates) const {
  return templates.empty() ? nullptr : templates[IndexInto(templates, selectIndex)].Get();
}

void SelectPlayer::OnStart() { InitPlayer(Preferences::Int(kPlacedAnimalKey)); }

void SelectPlayer::ShowSelect() { Show(SelectPanel); }
void SelectPlayer::HideSelect() { Hide(SelectPanel); }

void SelectPlayer::ChangePlayer(int Id) {
  // Stored as given. An Id outside the list shows the first animal, now and at the next start,
  // because InitPlayer fits it each time.
  Preferences::SetInt(kPlacedAnimalKey, Id);
  InitPlayer(Id);
  HideSelect();
}

void SelectPlayer::InitPlayer(int id) {
  if (SceneObject* model = ShowOnly(Players, IndexInto(Players, id))) ReferencePlayer(*model);
}

void SelectPlayer::ReferencePlayer(SceneObject& PlayerObj) {
  auto* walker = PlayerObj.FindInChildren<CharacterMoveController>();
  // Without a walker the cameras, the sky and the interface keep the animal they had.
  if (!walker) return;
  SceneObject& animal = walker->Owner();
  // The name comes from the model's root, while the cameras follow the walker, which may be a
  // child of it.
  const Framings& framings = FramingsOf(PlayerObj.name, ModelWords);
  framings.talking.Apply(Camera1, animal);
  framings.walking.Apply(Camera2, animal);
  if (Sky* sky = Sky::Current()) sky->anchor = &animal;
  if (UISet) UISet->SetAnimal(animal);
}

}  // namespace pipkin
