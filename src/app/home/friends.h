#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

// The animals of the sister games, each of which leads to its game's page in the store. Lists of them are in
// the order of the product line, and the game's own animal is passed over.
namespace pipkin {

class SoundClip;
class VirtualCamera;

// The friends who take turns to visit the garden, and the panel that meeting one opens.
class UINewFriends : public Component {
 public:
  // Tagged "More" and named with their place in the list: "Friend_2".
  std::vector<Ref<SceneObject>> AnimalList;
  Ref<SceneObject> MorePanel;
  Ref<SoundClip> NewFriClip;
  SERIALISED(AnimalList, MorePanel, NewFriClip);

  // The friend met last.
  std::string CurrentName;

  // Adds the next two.
  void ShowFriends();
  void HideFriends();
  // Adds the next one that is not at `index`.
  void ShowNewFriend(int index);

  // Does nothing for a friend who was met moments ago.
  void ShowMorePanel(const std::string& NameSet);
  void CloseMorePanel();
  void DownLoad();
};

// Shows them one at a time, with a borrowed camera, for as long as it is enabled.
class UIMore : public Component {
 public:
  std::vector<Ref<SceneObject>> AnimalList;
  Ref<VirtualCamera> CameraSet;
  int CurrentIndex = 0;
  SERIALISED(AnimalList, CameraSet, CurrentIndex);

  void Previous();
  void Next();
  // Shows the one at CurrentIndex, or the next that way if that is the game's own.
  void ChangeMore(bool add);
  void OpenUrl();

 private:
  void OnEnable() override;
  void OnDisable() override;

  int BuildIndex = -1;
  Vec3 defaultOffset;
};

}  // namespace pipkin
