/*
 * Places groups of obstacles ahead of the runner and fills the rows inside a group.
 * CreateNewObstacle uses its own object as a cursor: it copies a group there, moves on for the
 * next one and drops the oldest copy when there are too many. ObjectGroupCreator builds its rows
 * once, in OnStart, from the table in ObjectContainer::Static, which must be there by then.
 * PushEnd then moves the group's End forward to suit the row.
 */
#include "runner/play/obstacle_generator.h"

#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "runner/play/game_controller.h"
#include "runner/play/player_controller.h"
#include "runner/play/quib_helper.h"

namespace pipkin::runner {
namespace {

constexpr float kFarthestAhead = 200.0f;
constexpr size_t kMostGroups = 8;
constexpr int kLanes = 3;
constexpr int kRowDepth = 15;
constexpr float kEndMargin = 10.0f;

float RunnerZ() { return PlayerController::thisPosition->z; }

bool IsBlocker(const SceneObject* object) {
  return object && (Contains(object->name, "Blocker") || Contains(object->name, "BLOCKER"));
}

}  // namespace

void ObstacleGenerator::OnStart() {
  Static = this;
  MoveTo(0.0f);
  for (SceneObject* group : Scenes::TemplatesIn(floderName)) obstaclesGroup.push_back(group);
}

void ObstacleGenerator::CreateNewObstacle() {
  if (GameController::Static->isGamePaused || Owner().Position().z - RunnerZ() > kFarthestAhead) return;
  const SceneObject* group = DrawFrom(obstaclesGroup);
  if (!group) return;
  if (ObjCount++ == 0) MoveTo(RunnerZ() + FirstDistance);
  AllObjects.push_back(group->Copy(Owner().Position(), kNoRotation));
  if (!EndObject) EndObject = &Owner();
  MoveTo(EndObject->Position().z + DistanceBetweenObstacles);
  // The ninth copy makes the first one go, so eight remain.
  if (AllObjects.size() <= kMostGroups) return;
  if (SceneObject* oldest = AllObjects.front()) oldest->Destroy();
  AllObjects.pop_front();
}

void ObstacleGenerator::resetObstacles() { MoveTo(RunnerZ() + SecondStartDistance); }

void ObjectGroupCreator::OnStart() {
  // Missing offsets become zero and surplus ones are dropped, so the loop below can index both
  // lists.
  if (Objects.size() != offSetZ.size()) {
    Log::Info("ObjectGroupCreator of {}: is not equal:must be equal", Owner().name);
    offSetZ.resize(Objects.size(), kZero);
  }
  for (size_t Stage = 0; Stage < Objects.size(); ++Stage) {
    for (int lane = 0; isRandomized && lane < kLanes; ++lane) {
      Objects[Stage][lane] =
          static_cast<float>(QuibHelper::GetRandomNumberFromArray(ObjectContainer::Static->AllObjects));
      offSetZ[Stage][lane] = static_cast<float>(Random().Int(0, kRowDepth));
    }
    BuildRow(Objects[Stage], offSetZ[Stage]);
    PushEnd(offSetZ[Stage]);
  }
}

void ObjectGroupCreator::BuildRow(const Vec4& row, const Vec3& offsets) {
  const ObjectContainer& table = *ObjectContainer::Static;
  std::array<SceneObject*, kLanes> lanes{};
  for (int lane = 0; lane < kLanes; ++lane) {
    // A 0 leaves the lane empty. A row of 2, 0, 5 and 1 puts entry 2 in the first lane, nothing in
    // the second and entry 5 in the third, all at height 1.
    const int number = Truncate(row[lane]);
    const SceneObject* model = number == 0 ? nullptr : EntryAt(table.AllObjects, number);
    if (!model) continue;
    const Vec3 place = Owner().PointToWorld({table.lanePositions[lane], row.w, offsets[lane]});
    lanes[lane] = model->Copy(place, Owner().Rotation() * model->LocalRotation(), &Owner());
  }
  // Three blockers side by side would leave no lane open, so one picked at random goes. An empty
  // lane counts as no blocker.
  if (!std::ranges::all_of(lanes, IsBlocker)) return;
  Random().Pick(lanes)->Destroy();
  ++destroyedBlockerCount;
}

void ObjectGroupCreator::PushEnd(const Vec3& offsets) {
  if (!End) return Log::Info("ObjectGroupCreator of :{}: is dont have End", Owner().name);
  for (int lane = 0; lane < kLanes; ++lane) {
    // End only moves forward: from 0, offsets of 0, 12 and 7 take it to 22 at the second lane, and
    // the third leaves it there.
    if (End->LocalPosition().z < offsets[lane])
      End->SetLocalPosition(kForward * (offsets[lane] + kEndMargin));
  }
}

}  // namespace pipkin::runner
