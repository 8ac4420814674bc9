/*
 * Covers the ids that tie scene objects to saved data, and the hiding that is remembered through
 * them. A registry maps an id to its object, and the tests disturb it with duplicates, direct
 * writes to the field and destruction in an awkward order. HideShowObject then relies on such an
 * id to find its state again after the scene is visited anew.
 */
#include "world/core/unique_id.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/scene/operations.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {
namespace {

TEST(UniqueID, IdsUseTheWholeAlphabetAndElevenToSixteenLetters) {
  std::set<char> letters;
  std::set<size_t> lengths;
  // 500 ids hold several thousand characters, so with evenly drawn ones a missing letter or length
  // is practically impossible by chance.
  for (int i = 0; i < 500; ++i) {
    const std::string id = UniqueID::GenerateUniqueID();
    letters.insert(id.begin(), id.end());
    lengths.insert(id.size());
  }
  EXPECT_EQ(letters.size(), 62u);
  EXPECT_THAT(lengths, testing::ElementsAre(11, 12, 13, 14, 15, 16));
}

TEST(UniqueID, TheRegistrySurvivesSharedAndOverwrittenIds) {
  TestWorld world;
  world.Enter(R"(
    - {name: First, UniqueID: {unique_id: same}}
    - {name: Second, UniqueID: {unique_id: same, uid_prefix: new_}}
    - {name: Third, UniqueID: {unique_id: own}})");
  auto& second = world.Get<UniqueID>("Second");
  // Asked for before the id changes, so that an answer kept from this call would show up at the
  // end.
  EXPECT_EQ(second.GetSubUID("hp"), "same_hp");
  UniqueID::GenerateAll(Scenes::FindAll<UniqueID>());
  EXPECT_EQ(UniqueID::Of(world.Named("First")), "same");
  EXPECT_TRUE(second.unique_id.starts_with("new_"));

  world.Named("First").DestroyNow();
  // Writes the field directly, past SetUID. Destroying Third must then remove its entry "own" and
  // leave "same", which now belongs to Second, alone.
  world.Get<UniqueID>("Third").unique_id = "same";
  world.Named("Third").DestroyNow();
  EXPECT_EQ(UniqueID::GetByID("same"), &second.Owner());
  EXPECT_FALSE(UniqueID::HasID("own"));

  second.SetUID("fresh");
  EXPECT_FALSE(UniqueID::HasID("same"));
  EXPECT_EQ(second.GetSubUID("hp"), "fresh_hp");
}

TEST(HideShowObject, OnlyWhatWasOnceHiddenIsRemembered) {
  TestWorld world;
  world.Enter(R"(
    - {name: Hidden, UniqueID: {unique_id: a}, HideShowObject: {}}
    - {name: Revealed, UniqueID: {unique_id: b}, HideShowObject: {visible_at_start: false}}
    - {name: OnlyShown, UniqueID: {unique_id: c}, HideShowObject: {visible_at_start: false}}
    - {name: Nameless, HideShowObject: {}})");
  EXPECT_THAT(world.TakeErrors(),
              testing::ElementsAre("UID is empty on Nameless. It is required for HideShowObject"));
  // Hiding comes first: Revealed is hidden and then shown, so its visibility is remembered.
  // OnlyShown was never hidden by a message, so after the new visit it falls back to its hidden
  // start.
  for (const char* name : {"Hidden", "Revealed"}) Message{"Hide"}.SendTo(world.Named(name));
  for (const char* name : {"Revealed", "OnlyShown"}) Message{"Show"}.SendTo(world.Named(name));

  world.Wait(0.2f);
  world.Visit();
  EXPECT_FALSE(world.Named("Hidden").Active());
  EXPECT_TRUE(world.Named("Revealed").Active());
  EXPECT_FALSE(world.Named("OnlyShown").Active());
}

}  // namespace
}  // namespace pipkin::Thornmere
