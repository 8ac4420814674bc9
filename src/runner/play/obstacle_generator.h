#pragma once

#include <deque>

#include "runner/meta/game_data.h"

namespace pipkin::runner {

// Places groups of obstacles ahead of the runner. Its own position is where the next one goes.
class ObstacleGenerator : public Component {
 public:
  static inline Ref<ObstacleGenerator> Static;

  // Every template in it is a group.
  std::string floderName = "EndTest";
  // The spacing is measured from this; from the group just placed when there is none.
  Ref<SceneObject> EndObject;
  float DistanceBetweenObstacles = 0.0f;
  // How far ahead of the runner the first group lies, and the first after a reset.
  float FirstDistance = 0.0f;
  float SecondStartDistance = 0.0f;
  SERIALISED(floderName, EndObject, DistanceBetweenObstacles, FirstDistance, SecondStartDistance);

  int ObjCount = 0;
  // The live groups, oldest first.
  std::deque<Ref<SceneObject>> AllObjects;

  void CreateNewObstacle();
  void resetObstacles();

 private:
  void OnStart() override;
  void MoveTo(float z) { Owner().SetPosition(kForward * z); }

  Objects obstaclesGroup;
};

// What the numbers in a row stand for in this level, so that one group serves every level's look.
class ObjectContainer : public Component {
 public:
  static inline Ref<ObjectContainer> Static;

  // Number 0 is an empty lane.
  Objects AllObjects;
  Vec3 lanePositions;
  SERIALISED(AllObjects, lanePositions);

 private:
  void OnCreate() override { Static = this; }
};

// Fills the three lanes of one or more rows from the ObjectContainer, and never blocks all three.
class ObjectGroupCreator : public Component {
 public:
  // Draws the numbers and the offsets.
  bool isRandomized = true;
  // For each row: the number in each lane, and the height.
  std::vector<Vec4> Objects;
  // For each row: how far along each lane's object stands.
  std::vector<Vec3> offSetZ;
  // Kept beyond the farthest object.
  Ref<SceneObject> End;
  SERIALISED(isRandomized, Objects, offSetZ, End);

  int destroyedBlockerCount = 0;

 private:
  void OnStart() override;
  void BuildRow(const Vec4& row, const Vec3& offsets);
  void PushEnd(const Vec3& offsets);
};

}  // namespace pipkin::runner
