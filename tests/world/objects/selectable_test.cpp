/*
 * Tests how selectable objects are found, used, put to sleep and outlined. The searches take a
 * position and a range and return the closest match, or null. Use runs an action and tells the
 * onUse listeners, and those listeners also decide whether the automatic search sees the object.
 * Sleep hides an object from the searches without removing it from the full list, so it can be
 * woken again.
 */
#include "world/objects/selectable.h"

#include "platform/render/mesh_renderer.h"
#include "world/core/action.h"
#include "world/objects/destructible.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

using SelectableTest = StockedWorld;

// Counts how often it is carried out and can be told to refuse, which shows the action that Use
// picked.
struct CountedAction : AAction {
  bool CanDoAction(PlayerCharacter&, Selectable&) override { return possible; }
  void DoAction(PlayerCharacter&, Selectable&) override { ++done; }

  bool possible = true;
  int done = 0;
};

TEST_F(SelectableTest, SearchesAreStrictAndHandicapSurfaces) {
  Enter(R"(
- {name: Post, position: [3, 0, 0], Selectable: {groups: [world/Groups/fire]}}
- {name: Twin, position: [-3, 0, 0], Selectable: {}}
- name: Pond
  position: [0, 0, 6.5]
  BoxCollider: {size: 10, trigger: true}
  Selectable: {type: InteractSurface, groups: [world/Groups/prey]})");
  auto& post = Get<Selectable>("Post");
  auto& pond = Get<Selectable>("Pond");
  // Post is exactly 3 away, so a range of 3 misses it. Twin is just as far, and the tie goes to
  // Post.
  EXPECT_EQ(Selectable::GetNearest(kZero, 3.0f), nullptr);
  EXPECT_EQ(Selectable::GetNearest(kZero, 3.1f), &post);
  EXPECT_TRUE(post.IsInUseRange({1, 0, 0}));

  EXPECT_EQ(Selectable::GetNearestAutoInteract(kZero, 5.0f), nullptr) << "neither has a use yet";
  pond.onUse.Join(nullptr, [](PlayerCharacter&) {});
  EXPECT_EQ(Selectable::GetNearestAutoInteract(kZero, 5.0f), &pond);
  post.onUse.Join(nullptr, [](PlayerCharacter&) {});
  EXPECT_EQ(Selectable::GetNearestAutoInteract(kZero, 5.0f), &post)
      << "the bank is 1.5 away, and counts as 3.5";

  // The near bank lies at 6.5 - 5 = 1.5, yet it is found only between 2.4 and 2.6. This search
  // also adds to the distance of a surface, but less than the automatic one above.
  EXPECT_EQ(Selectable::GetNearestGroup(Group("prey"), kZero, 2.4f), nullptr);
  EXPECT_EQ(Selectable::GetNearestGroup(Group("prey"), kZero, 2.6f), &pond);
  // Belonging to one of the groups is enough, as Post is only in fire.
  EXPECT_EQ(Selectable::GetNearestGroup({Group("pack"), Group("fire")}, kZero, 9.0f), &post);
  // The wanted point lies inside the pond, so it is returned unchanged.
  EXPECT_EQ(pond.GetClosestInteractPoint(kZero, {1, 0, 8}), Vec3(1, 0, 8));
}

TEST_F(SelectableTest, UseDoesTheFirstPossibleAutomaticActionAndAlwaysTellsItsListeners) {
  Enter("- {name: Post, Selectable: {}}");
  auto& post = Get<Selectable>("Post");
  CountedAction refused, first, second;
  refused.possible = false;
  // The actions are held by pointer and live in this test, so they must outlast each use of the
  // post.
  post.actions = {&refused, &first, &second};
  int uses = 0;
  post.onUse.Join(nullptr, [&](PlayerCharacter&) { ++uses; });

  post.Use(Player(), kZero);
  // With no action possible, the listener is still told. The third use below comes while the post
  // is disabled and counts for nothing, which makes two uses.
  first.possible = second.possible = false;
  post.Use(Player(), kZero);
  first.possible = true;
  post.SetEnabled(false);
  post.Use(Player(), kZero);
  EXPECT_EQ(std::tuple(refused.done, first.done, second.done, uses), std::tuple(0, 1, 0, 2));
}

TEST_F(SelectableTest, SleepTakesItOutOfSearchesAndStopsAsMuchAsItAllows) {
  // With always_run_scripts the object and its scripts keep going even when the whole object is
  // put to sleep, but searches and clicks still miss it. With dont_optimize the request to sleep
  // changes nothing.
  const struct {
    const char* settings;
    bool whole_object;
    bool found, scripts_run, object_active;
  } cases[] = {
      {"", false, false, false, true},
      {"", true, false, false, false},
      {"always_run_scripts: true", false, false, true, true},
      {"always_run_scripts: true", true, false, true, true},
      {"dont_optimize: true", true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.settings, c.whole_object));
    Enter(fmt::format("- {{name: Rock, template: test/rock, UniqueID: {{unique_id: r}}, Selectable: {{{}}}}}",
                      c.settings));
    auto& rock = Get<Selectable>("Rock");
    rock.SetActive(false, c.whole_object);
    EXPECT_EQ(Selectable::GetByUID("r") == &rock, c.found);
    EXPECT_EQ(rock.CanBeClicked(), c.found);
    EXPECT_EQ(rock.GetDestructible()->InPlay(), c.scripts_run);
    EXPECT_EQ(rock.Owner().Active(), c.object_active);
    // The full list keeps a sleeping object, unlike the lookup by id.
    EXPECT_THAT(Selectable::GetAll(), testing::ElementsAre(&rock));

    rock.SetActive(true, c.whole_object);
    EXPECT_THAT(Selectable::GetAllActive(), testing::ElementsAre(&rock));
    EXPECT_TRUE(rock.GetDestructible()->InPlay());
    // The next scene must also cope with one that ends asleep.
    rock.SetActive(false, c.whole_object);
  }
}

TEST_F(SelectableTest, ATouchOutlinesItWithoutCloningItsScripts) {
  Enter(R"(
- name: Rock
  template: test/rock
  position: [3, 0, 0]
  MeshRenderer: {mesh: sphere}
  Selectable: {type: CantInteract, generate_outline: true, outline_material: {}}
  Destructible: {attack_group: CantAttack})");
  TapWorld({3, 0.25f, 0});
  RunFrames(2);
  const auto& outline = Get<MeshRenderer>("OutlineMesh");
  EXPECT_TRUE(outline.InPlay());
  EXPECT_EQ(outline.SharedMaterial(), Get<Selectable>("Rock").outline_material);
  // A copied Selectable would have added itself to this list.
  EXPECT_EQ(Selectable::GetAll().size(), 1u);

  TapWorld({0, 0, 3});
  RunFrames(2);
  // The outline is switched off and not destroyed, so the reference is still valid here.
  EXPECT_FALSE(outline.InPlay());
}

}  // namespace
}  // namespace pipkin::Thornmere
