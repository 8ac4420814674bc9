/*
 * Checks that a game survives encoding and decoding, that the written bytes keep to the published
 * layout, and that the decoder either understands a stream or throws. Small builders such as Byte,
 * Int, Text and Class join raw records, and Stream frames them with a header and an end mark, so
 * the reader meets bytes its own writer did not make. FullGame supplies a populated save for the
 * round trip and the damage test. In the hand-made streams a reference and its object are tied by
 * number alone, so ids must be kept consistent by hand.
 */
#include "world/core/save_format.h"

#include <gmock/gmock.h>

#include "world/core/nrbf/reader.h"
#include "world/core/player_data.h"

namespace pipkin::Thornmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Records put together byte by byte, with the numbers of the published format and none of our own code.
using Bytes = std::string;

Bytes Byte(int value) { return Bytes(1, static_cast<char>(value)); }
// Copies the bytes as they lie in memory, so this matches the format's little-endian integers only
// on a little-endian machine.
Bytes Int(int value) { return Bytes(reinterpret_cast<const char*>(&value), sizeof value); }
Bytes Float(float value) { return Int(std::bit_cast<int>(value)); }
// The length takes one byte, of which the format uses seven bits for the number, so this holds for
// texts up to 127 bytes. Longer ones have to be put together by hand.
Bytes Text(const std::string& text) { return Byte(text.size()) + text; }

// Library 77 is declared up front because Class refers to it for the game's own types. The root
// must be the id of the record meant to be the game.
Bytes Stream(const Bytes& records, int root = 1) {
  return Byte(0) + Int(root) + Int(-1) + Int(1) + Int(0) + Byte(12) + Int(77) + Text("Elsewhere") + records +
         Byte(11);
}
Bytes String(int id, const std::string& text) { return Byte(6) + Int(id) + Text(text); }
Bytes To(int id) { return Byte(9) + Int(id); }
Bytes Like(int id, int earlier) { return Byte(1) + Int(id) + Int(earlier); }
Bytes Array(int id, int length) { return Byte(16) + Int(id) + Int(length); }
const Bytes kNull = Byte(10);

// A member's binary type, and what goes with it.
struct Member {
  std::string name;
  // The first byte is the kind of member and the rest its detail. Kind 2, an object, has none,
  // while kInt is kind 0, a primitive, followed by 8 for a 32-bit integer.
  Bytes type = Byte(2);
};
const Bytes kInt = Byte(0) + Byte(8);
const Bytes kFloat = Byte(0) + Byte(11);

// Records 5 and 3 are library classes with and without member types; system classes are one lower,
// 4 and 2, and carry no library id. Any name without the prefix counts as system, "Table" and
// "Couple" included. The members' values are not part of this and must follow in the order of the
// list.
Bytes Class(int id, const std::string& name, const std::vector<Member>& members, bool typed = true) {
  const bool system = !name.starts_with("Thornmere.");
  // The format wants the names together, then the kinds, then the details, so they are gathered
  // apart and joined afterwards.
  Bytes names, types, details;
  for (const Member& member : members) {
    names += Text(member.name);
    types += member.type[0];
    details += member.type.substr(1);
  }
  return Byte((typed ? 5 : 3) - system) + Int(id) + Text(name) + Int(members.size()) + names +
         (typed ? types + details : "") + (system ? "" : Int(77));
}
Bytes Game(const std::vector<Member>& members) { return Class(1, "Thornmere.PlayerData", members); }
// The values follow the order of the layout: version 1, no comparer, hash size 3, then a reference
// to the array of pairs.
Bytes Map(int id, const Bytes& pairs, bool typed = true) {
  return Class(id, "Table", {{"Version", kInt}, {"Comparer"}, {"HashSize", kInt}, {"KeyValuePairs"}}, typed) +
         Int(1) + kNull + Int(3) + pairs;
}

// Something in every field.
PlayerData FullGame() {
  PlayerData game;
  game.filename = "player";
  // 200 characters are too many for a one-byte length, so the longer prefix is exercised too.
  game.version = std::string(200, 'v');
  game.last_save.bits = 0x88dc'0000'1234'5678;
  game.world_seed = -5;
  game.current_scene = "Isle";
  game.current_entry_index = -1;
  game.day = 3;
  game.day_time = game.play_time = game.master_volume = game.music_volume = game.sfx_volume = 0.5f;
  const Vec3 pos{1, 2, 3};
  const Quat rot = FromEuler(10, 20, 30);

  PlayerCharacterData& player = *game.GetPlayerCharacter(2);
  player.position = pos;
  player.xp = player.gold = 7;
  player.SetAttributeValue(AttributeType::Thirst, 40, 100);
  player.AddTimedBonus(BonusType::SpeedBoost, 0.5f, 2);
  player.AddCraftCount("axe");
  player.AddKillCount("boar");
  player.UnlockID("tent");
  player.AddPet("rex", "dog");
  // Out of numeric order, so that sorting the slots anywhere on the way would be noticed.
  for (int slot : {7, 3, 5})
    game.GetInventory(InventoryType::Bag, "bag")->AddItemAt("wood", slot, slot, 1.5f, "w");
  game.SetCustomInt("hp", 4);
  game.SetCustomFloat("fire", 2.5f);
  game.SetCustomString("weather", "rain");
  game.RemoveObject("tree");
  game.HideObject("gate");
  game.AddDroppedItem("wood", "Isle", pos, 2, 3, "log");
  game.AddConstruction("tent", "Isle", pos, rot, 9);
  game.AddPlant("bush", "Isle", pos, rot, 2);
  game.AddCharacter("dog", "Isle", pos, rot);
  game.AddSpawnedObject("rock", "Isle", pos, rot, 1.2f);
  game.SetCharacterPosition("deer", "Isle", pos, rot);
  game.AddWorldRegrowth("oak", {"tree", "oak", "Isle", pos, rot, 1, 2, 0.5f});
  return game;
}

TEST(SaveFormat, AFullGameComesBackWholeAndInOrder) {
  const Bytes bytes = EncodeGame(FullGame());
  const auto game = DecodeGame(bytes);
  // Comparing a second encoding covers what is written without naming each field. The checks below
  // catch a loss that both encodings would share.
  EXPECT_EQ(EncodeGame(*game), bytes);
  EXPECT_EQ(game->version, std::string(200, 'v'));
  EXPECT_EQ(game->last_save, FullGame().last_save);
  EXPECT_THAT(game->inventories["bag"].items.Keys(), ElementsAre(7, 3, 5));
  EXPECT_EQ(game->inventories["bag"].type, InventoryType::Bag);
  EXPECT_EQ(game->player_characters[2].GetTotalTimedBonus(BonusType::SpeedBoost), 0.5f);
  EXPECT_EQ(game->world_regrowth["oak"].rot, FromEuler(10, 20, 30));
}

TEST(SaveFormat, WritesThePublishedLayout) {
  PlayerData game;
  game.AddDroppedItem("wood", "Isle", {1, 2, 3}, 4, 5, "log");
  // Adding and removing leaves a map that is empty now but was once used, which must be told apart
  // from one never filled.
  game.SetCustomInt("gone", 1);
  game.RemoveCustomInt("gone");
  const Bytes bytes = EncodeGame(game);

  EXPECT_TRUE(bytes.starts_with(Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + Byte(12) + Int(2) +
                                Text("Pipkin") + Byte(5) + Int(1) + Text("Thornmere.PlayerData") + Int(26) +
                                Text("filename")));
  EXPECT_THAT(bytes, HasSubstr(Text("Thornmere.Vector3Data") + Int(3) + Text("x") + Text("y") + Text("z") +
                               Bytes(3, 0) + Bytes(3, 11) + Int(2) + Float(1) + Float(2) + Float(3) + Int(4) +
                               Float(5)));
  EXPECT_TRUE(bytes.ends_with(Byte(11)));
  EXPECT_THAT(EncodeGame(FullGame()),
              HasSubstr("ObjectEqualityComparer`1[[Thornmere.AttributeType, Pipkin]]"));

  // Only a map that never held anything goes without its array.
  const Nrbf::Graph graph = Nrbf::Read(bytes, {});
  // Goes from the root to the value at this index, counted from 0, and on to the record it refers
  // to.
  const auto members_of_field = [&](int field) {
    return graph.NodeOf(graph.ValuesOf(graph.NodeOf(graph.root))[field]).layout->members;
  };
  EXPECT_THAT(members_of_field(14), ElementsAre("Version", "Comparer", "HashSize", "KeyValuePairs"));
  EXPECT_THAT(members_of_field(15), ElementsAre("Version", "Comparer", "HashSize"));
}

TEST(SaveFormat, ReadsAnotherWritersStream) {
  // The unknown member colour takes eight bytes that must be stepped over, or the rest is read out
  // of place. Quantity is declared as an object and so arrives as a typed primitive: 8, 8, then
  // the number 6. The references to 40 and 900 point forwards, to strings that come later.
  const Bytes record = Class(-8, "Thornmere.DroppedItemData",
                             {{"colour", Byte(0) + Byte(6)}, {"quantity"}, {"uid"}, {"scene"}, {"pos"}}) +
                       Bytes(8, 1) + Byte(8) + Byte(8) + Int(6) + To(40) + To(900) + kNull;
  // Five slots: a run of two nulls, then three pairs with the value before the key. "lost" has a
  // null value and is left out of the result. "log" and "twin" share record -8, which is why both
  // have the uid "log".
  const Bytes pairs = Array(31, 5) + Byte(13) + Byte(2) + Class(32, "Couple", {{"value"}, {"key"}}) + To(-8) +
                      String(40, "log") + Like(33, 32) + kNull + String(41, "lost") + Like(34, 32) + To(-8) +
                      String(42, "twin");
  // The closing run of two nulls fills two members at once, filename and inventories.
  const Bytes root =
      Class(500, "Thornmere.PlayerData",
            {{"day", kInt}, {"current_scene"}, {"dropped_items"}, {"filename"}, {"inventories"}}) +
      Int(9) + To(900) + To(30) + Byte(14) + Int(2);
  const auto game = DecodeGame(Stream(
      record + root + Map(30, To(31)) + pairs + Byte(12) + Int(78) + Text("More") + String(900, "Isle"),
      500));

  EXPECT_EQ(game->day, 9);
  EXPECT_EQ(game->current_scene, "Isle");
  EXPECT_EQ(game->master_volume, 0.0f);
  EXPECT_THAT(game->dropped_items.Keys(), ElementsAre("log", "twin"));
  EXPECT_EQ(game->dropped_items["twin"].quantity, 6);
  EXPECT_EQ(game->dropped_items["twin"].uid, "log");
  EXPECT_EQ(game->dropped_items["log"].scene, "Isle");
}

// Ids may be negative or lie at either end of the integer range. The strings are defined in the
// reverse order of their references, so matching them by position would give "ba".
TEST(SaveFormat, NoTwoIdsAreTakenForEachOther) {
  const Bytes root = Game({{"filename"}, {"version"}});
  for (int id = 2; id < 80; ++id) {
    for (int other : {-1, -2, -id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
      const auto game = DecodeGame(Stream(root + To(id) + To(other) + String(other, "b") + String(id, "a")));
      ASSERT_EQ(game->filename + game->version, "ab") << id << " and " << other;
    }
  }
}

// Without type bytes the reader must learn from the field being filled how wide a value is. Record
// 9 repeats the layout of record 4, whose key was a bare integer and whose value was a reference,
// but here the key is an object and the value a bare float. Types remembered with the layout would
// misread it.
TEST(SaveFormat, ReadsClassesThatLeaveOutTheirMemberTypes) {
  constexpr bool kTyped = false;
  const auto game = DecodeGame(
      Stream(Class(1, "Thornmere.PlayerData", {{"day_time"}, {"player_characters"}}, kTyped) + Float(7.5f) +
             To(2) + Map(2, To(3), kTyped) + Array(3, 1) + Class(4, "Couple", {{"key"}, {"value"}}, kTyped) +
             Int(5) + To(6) + Class(6, "Thornmere.PlayerCharacterData", {{"attributes"}, {"xp"}}, kTyped) +
             To(7) + Int(12) + Like(7, 2) + Int(1) + kNull + Int(3) + To(8) + Array(8, 1) + Like(9, 4) +
             Class(10, "Thornmere.AttributeType", {{"value__"}}, kTyped) + Int(6) + Float(33)));

  EXPECT_EQ(game->day_time, 7.5f);
  EXPECT_EQ(game->player_characters[5].xp, 12);
  EXPECT_EQ(game->player_characters[5].GetAttributeValue(AttributeType::Hunger), 33.0f);
}

TEST(SaveFormat, RefusesWhatIsDamagedOrHostile) {
  const Bytes with_map = Game({{"unique_strings"}}) + To(2) + Map(2, To(3));
  const Bytes pair = Class(4, "Couple", {{"key"}, {"value"}});
  Bytes nested, copied;
  for (int id = 10; id < 50'000; ++id) nested += Array(id, 1);
  // 1,990 pairs refer to one text of 16,384 characters, so a stream of some 63,000 bytes would
  // unfold into more than 32 million characters.
  for (int id = 10; id < 2000; ++id) copied += Like(id, 4) + String(-id, std::to_string(id)) + To(5);
  // The length 1 << 14 needs three prefix bytes of seven bits each, low bits first: 0, 0, then 1
  // times 16,384.
  const Bytes long_string = Byte(6) + Int(5) + Byte(0x80) + Byte(0x80) + Byte(1) + Bytes(1 << 14, 'x');

  // Four 0xff bytes and a 7 spell the length 2,147,483,647, the largest an int holds. The claims
  // of 2,000,000,000 elements must be weighed against what can really be there before room is made
  // for them.
  const struct {
    Bytes stream;
    const char* complaint;
  } cases[] = {
      {"just some text", "not a saved game"},
      {Stream(Class(1, "Thornmere.InventoryData", {})), "expected Thornmere.PlayerData"},
      {Stream(Game({{"filename"}}) + To(9)), "object 9 is missing"},
      {Stream(Game({{"filename"}}) + To(1)), "expected a text"},
      {Stream(Game({{"filename"}}) + String(1, "a")), "share an id"},
      {Stream(Game({{"filename"}}) + Byte(6) + Int(2) + Bytes(4, '\xff') + Byte(7)), "cut short"},
      {Stream(Game({{"day", kFloat}}) + Float(1)), "expected System.Int32"},
      {Stream(Game({{"inventories"}}) + To(1)), "expected a map"},
      {Stream(Like(1, 5)), "never described"},
      {Stream(with_map + Array(3, 2'000'000'000) + Byte(14) + Int(2'000'000'000)), "beyond the file"},
      {Stream(with_map + Array(3, 2) + Byte(14) + Int(2'000'000'000)), "run of nulls"},
      {Stream(with_map + Array(3, 2) + pair + String(5, "k") + kNull + Like(6, 4) + To(5) + kNull),
       "key twice"},
      {Stream(with_map + Array(3, 1991) + pair + kNull + long_string + copied), "far larger"},
      {Stream(nested + kNull), "nested too deeply"},
  };
  for (const auto& [stream, complaint] : cases) {
    EXPECT_THAT([&stream = stream] { DecodeGame(stream); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

// A cut must fail at each length, even when just the end mark is gone. A changed byte may still
// decode, but the result must stay below twice the size, and any exception other than Unreadable
// passes the catch and fails the test.
TEST(SaveFormat, NoCutAndNoFlippedByteDoesWorseThanFail) {
  const Bytes whole = EncodeGame(FullGame());
  for (size_t at = 0; at < whole.size(); ++at) {
    ASSERT_THROW(DecodeGame(whole.substr(0, at)), Nrbf::Unreadable) << at;
    // The first flip turns a count or id into its neighbour; the second inverts the whole byte,
    // which makes small numbers large.
    for (int flip : {0x01, 0xff}) {
      Bytes damaged = whole;
      damaged[at] ^= flip;
      try {
        EXPECT_LT(EncodeGame(*DecodeGame(damaged)).size(), 2 * whole.size());
      } catch (const Nrbf::Unreadable&) {
      }
    }
  }
}

}  // namespace
}  // namespace pipkin::Thornmere
