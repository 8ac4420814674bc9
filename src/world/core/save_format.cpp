/*
 * Converts a whole game to and from a binary graph of typed objects, texts and arrays. Both
 * directions rest on one set of types: TypeOf builds a Type for each C++ type, for a record from
 * its field list, and the encoder writes by it while the decoder checks names against it. The
 * encoder puts value records in place and queues the other records and the maps, so its callbacks
 * refer to the game, which must stay unchanged until the encoding ends. The decoder reads the
 * graph first and then fills a new PlayerData from the root down, matching members by name.
 */
#include "world/core/save_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "world/core/nrbf/reader.h"
#include "world/core/nrbf/writer.h"
#include "world/core/player_data.h"

namespace pipkin::Thornmere {
namespace {

using Nrbf::MemberType;
using Nrbf::Node;
using Nrbf::Primitive;
using Nrbf::Type;
using Nrbf::Unreadable;
using Nrbf::Value;

constexpr std::string_view kLibrary = "Pipkin";
constexpr std::string_view kGenerics = "System.Collections.Generic.";
constexpr std::string_view kEnumMember = "value__";
constexpr std::string_view kPairs = "KeyValuePairs";
constexpr std::string_view kHashSize = "HashSize";

template <class T>
concept SavedRecord = requires {
  T::kSavedName;
};
template <class T>
concept Enumeration = std::is_enum_v<T>;
// Written where they occur. Other records are referred to, and follow later.
template <class T>
concept ValueRecord = std::same_as<T, Vector3Data> || std::same_as<T, QuaternionData>;

template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
  // The comma fold visits the fields from left to right, which keeps them in step with the members
  // that Describe lists.
  auto lister = [&](std::string_view, auto&... fields) { (visit(fields), ...); };
  // List wants a record that it may change, so the const is cast away here. The encoder's visitor
  // takes each field as const again and must not write to it.
  FieldAccess::List(const_cast<std::remove_const_t<Record>&>(record), lister);
}

// The type in the file of each type in memory.

template <class T>
const Type& TypeOf();

Type Describe(bool*) { return {MemberType::Primitive, "System.Boolean", Primitive::Boolean}; }
Type Describe(int*) { return {MemberType::Primitive, "System.Int32", Primitive::Int32}; }
Type Describe(float*) { return {MemberType::Primitive, "System.Single", Primitive::Single}; }
Type Describe(DateTime*) { return {MemberType::Primitive, "System.DateTime", Primitive::DateTime}; }
Type Describe(std::string*) { return {MemberType::String, "System.String"}; }

// An enumeration is an object with a single Int32 member, so each such field costs a node instead
// of a bare number.
Type DescribeEnumeration(const char* name) {
  return {.kind = MemberType::Class, .name = name, .members = {{kEnumMember, &TypeOf<int>()}}};
}
Type Describe(AttributeType*) { return DescribeEnumeration("Thornmere.AttributeType"); }
Type Describe(BonusType*) { return DescribeEnumeration("Thornmere.BonusType"); }
Type Describe(InventoryType*) { return DescribeEnumeration("Thornmere.InventoryType"); }

// Cuts the next name off the front of a list. From "x, y, z" the first call returns "x" and leaves
// ", y, z"; the next one skips the separator and returns "y". The list must still hold a name, as
// remove_prefix may not be given more than there is.
std::string_view TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

template <SavedRecord Record>
Type Describe(Record*) {
  Type type{MemberType::Class, Record::kSavedName};
  auto lister = [&]<class... Fields>(std::string_view names, Fields&...) {
    (type.members.push_back({TakeName(names), &TypeOf<Fields>()}), ...);
  };
  // The sample only lends its field types. The names come as one text, and the fold pairs each
  // with its field in the declared order.
  Record sample;
  FieldAccess::List(sample, lister);
  return type;
}
// A stack has the layout of the item that it points to; an empty one is written as null.
Type Describe(Stack*) { return TypeOf<InventoryItemData>(); }

// A map is an object that refers to a comparer of keys and to an array of pairs.
struct MapTypes {
  MapTypes(const Type& key, const Type& value) {
    // A map from texts to whole numbers gets "`2[[System.String],[System.Int32]]" here.
    const std::string both = fmt::format("`2[{},{}]", Argument(key), Argument(value));
    // An enumeration has no test of equality of its own, which the generic comparer asks for.
    const char* compares_as = key.kind == MemberType::Class ? "Object" : "Generic";
    // These types point at one another, so the object must stay where it was built. Of keeps it in
    // a static, and a copy of `map` still points into that static.
    comparer.name = fmt::format("{}{}EqualityComparer`1[{}]", kGenerics, compares_as, Argument(key));
    pair.name = fmt::format("{}KeyValuePair{}", kGenerics, both);
    pair.members = {{"key", &key}, {"value", &value}};
    pairs.name = pair.name + "[]";
    pairs.element = &pair;
    unused_map.name = fmt::format("{}Dictionary{}", kGenerics, both);
    unused_map.members = {{"Version", &TypeOf<int>()}, {"Comparer", &comparer}, {kHashSize, &TypeOf<int>()}};
    // Copied before the pairs are added, so that `unused_map` keeps three members while `map` gets
    // four.
    map = unused_map;
    map.members.push_back({kPairs, &pairs});
  }

  template <class Key, class Mapped>
  static const MapTypes& Of() {
    static const MapTypes types(TypeOf<Key>(), TypeOf<Mapped>());
    return types;
  }

  // A class of the game names its library and the others do not: "[Thornmere.BonusType, Pipkin]"
  // against "[System.Single]".
  static std::string Argument(const Type& type) {
    return type.kind == MemberType::Class ? fmt::format("[{}, {}]", type.name, kLibrary)
                                          : "[" + type.name + "]";
  }

  Type comparer{MemberType::SystemClass};
  Type pair{MemberType::SystemClass};
  Type pairs{MemberType::SystemClass};
  Type unused_map{MemberType::SystemClass};  // One that never held an entry has no array.
  Type map{MemberType::SystemClass};
};

template <class Key, class Mapped>
Type Describe(OrderedMap<Key, Mapped>*) {
  return MapTypes::Of<Key, Mapped>().map;
}

template <class T>
const Type& TypeOf() {
  // Built on first use and kept for the whole run, because other types hold its address. The null
  // pointer only selects the overload. A record must not contain its own type, or this
  // initialisation would enter itself.
  static const Type type = Describe(static_cast<T*>(nullptr));
  return type;
}

class Encoder {
 public:
  // Can be called only on a temporary, since the writer and the comparer ids belong to one file.
  std::string Encode(const PlayerData& game) && {
    PutObject(game, Nrbf::Writer::kRootId);
    return out_.Finish();
  }

 private:
  void Put(bool value) { out_.Put(value); }
  void Put(int value) { out_.Put(value); }
  void Put(float value) { out_.Put(value); }
  void Put(DateTime value) { out_.Put(value.bits); }
  void Put(const std::string& text) { out_.PutString(text); }
  void Put(const Stack& stack) { stack ? Put(*stack) : out_.PutNull(); }

  template <Enumeration Enum>
  void Put(Enum value) {
    out_.BeginObject(TypeOf<Enum>(), out_.NewId());
    Put(static_cast<int>(value));
  }

  template <SavedRecord Record>
  void Put(const Record& record) {
    if (ValueRecord<Record>) return PutObject(record, out_.NewId());
    out_.PutLater([this, &record](int id) { PutObject(record, id); });
  }

  template <class Key, class Mapped>
  void Put(const OrderedMap<Key, Mapped>& map) {
    out_.PutLater([this, &map](int id) { PutMap(map, id); });
  }

  template <SavedRecord Record>
  void PutObject(const Record& record, int id) {
    out_.BeginObject(TypeOf<Record>(), id);
    ForEachField(record, [this](const auto& field) { Put(field); });
  }

  template <class Key, class Mapped>
  void PutMap(const OrderedMap<Key, Mapped>& map, int id) {
    const MapTypes& types = MapTypes::Of<Key, Mapped>();
    // A map that was filled and emptied again still counts as used and gets an array of no pairs.
    // With three entries the size below is 2 * 3 + 3 = 9.
    const bool used = map.Changes() > 0;
    out_.BeginObject(used ? types.map : types.unused_map, id);
    out_.Put(map.Changes());
    PutComparer(types.comparer);
    // Readers take the size of the table as a hint. It only has to hold the entries, and not be 0.
    Put(used ? 2 * map.Count() + 3 : 0);
    if (used) out_.PutLater([this, &map](int array_id) { PutPairs(map, array_id); });
  }

  template <class Key, class Mapped>
  void PutPairs(const OrderedMap<Key, Mapped>& map, int id) {
    const MapTypes& types = MapTypes::Of<Key, Mapped>();
    // The count goes out before the pairs, so the loop must put exactly that many, each with its
    // key before its value as the pair type lists them.
    out_.BeginArray(types.pairs, id, map.Count());
    for (const auto& [key, value] : map) {
      out_.BeginObject(types.pair, out_.NewId());
      Put(key);
      Put(value);
    }
  }

  // The maps with one type of key share a comparer.
  void PutComparer(const Type& type) {
    // An id of 0 marks a comparer that has not been written. The first map queues it and notes its
    // id; later maps with that key type only refer to it. The table's key is a view of a name in a
    // static MapTypes, which outlives the encoder.
    int& id = comparer_ids_[type.name];
    if (id != 0) return out_.PutReference(id);
    id = out_.PutLater([this, &type](int new_id) { out_.BeginObject(type, new_id); });
  }

  Nrbf::Writer out_{kLibrary};
  OrderedMap<std::string_view, int> comparer_ids_;
};

// Fills records from a graph. A null leaves its field as it was constructed.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes)
      : graph_(Nrbf::Read(bytes, TypeOf<PlayerData>())), allowance_(bytes.size() * kMostGrowth) {}

  std::unique_ptr<PlayerData> Decode() && {
    auto game = std::make_unique<PlayerData>();
    // Calls Get directly, so that a null root throws instead of passing for a blank game.
    Get(*game, graph_.root);
    return game;
  }

 private:
  // What is referred to twice is copied twice, so a small file could otherwise fill the memory.
  static constexpr size_t kMostGrowth = 64;

  template <class T>
  void GetUnlessNull(T& field, const Value& value) {
    if (value.is != Value::Is::Null) Get(field, value);
  }

  void Get(bool& field, const Value& value) { field = NumberOf<uint8_t>(value, TypeOf<bool>()) != 0; }
  void Get(int& field, const Value& value) { field = NumberOf<int32_t>(value, TypeOf<int>()); }
  void Get(DateTime& field, const Value& value) {
    field.bits = NumberOf<uint64_t>(value, TypeOf<DateTime>());
  }
  void Get(std::string& field, const Value& value) {
    field = graph_.TextOf(NodeOf(value, Node::Is::String, "a text"));
  }

  // A position or a time that is not a number would never become one again.
  void Get(float& field, const Value& value) {
    const auto number = NumberOf<float>(value, TypeOf<float>());
    field = std::isfinite(number) ? number : 0.0f;
  }

  void Get(Stack& field, const Value& value) {
    // Each reference gets an item of its own, even where two stacks in the file refer to one
    // object.
    field = std::make_shared<InventoryItemData>();
    Get(*field, value);
  }

  template <Enumeration Enum>
  void Get(Enum& field, const Value& value) {
    int number = 0;
    GetUnlessNull(number, Member(ObjectOf(value, TypeOf<Enum>()), kEnumMember));
    field = static_cast<Enum>(number);
  }

  template <SavedRecord Record>
  void Get(Record& record, const Value& value) {
    const Type& type = TypeOf<Record>();
    const Node& object = ObjectOf(value, type);
    auto member = type.members.begin();
    // The iterator advances once for each visited field, so field and name stay paired. The file
    // is searched by name, so its members may stand in another order or include unknown ones.
    ForEachField(record, [&](auto& field) { GetUnlessNull(field, Member(object, member++->name)); });
  }

  template <class Key, class Mapped>
  void Get(OrderedMap<Key, Mapped>& map, const Value& value) {
    // Either name is enough to recognise a map. One that never held an entry has a HashSize but no
    // KeyValuePairs, and then stays empty.
    const Value pairs = Member(SystemObjectOf(value, {kPairs, kHashSize}, "a map"), kPairs);
    if (pairs.is == Value::Is::Null) return;
    const auto elements = graph_.ValuesOf(NodeOf(pairs, Node::Is::Array, "an array"));
    map.Reserve(elements.size());
    for (const Value& element : elements) {
      if (element.is == Value::Is::Null) continue;
      const Node& pair = SystemObjectOf(element, {"key"}, "a pair");
      Key key{};
      // A null key counts as the default one, so a second null key is a repeat and throws below.
      GetUnlessNull(key, Member(pair, "key"));
      if (map.Has(key)) throw Unreadable("a map has one key twice");
      const Value mapped = Member(pair, "value");
      // A null record drops its entry. For other kinds `map[key]` is evaluated before the null is
      // tested, so the key is kept with a default value, such as an empty stack.
      if (!SavedRecord<Mapped> || mapped.is != Value::Is::Null) GetUnlessNull(map[key], mapped);
    }
  }

  [[noreturn]] static void Expected(std::string_view what) {
    throw Unreadable(fmt::format("expected {}", what));
  }

  template <class Number>
  Number NumberOf(const Value& value, const Type& type) const {
    // The kinds must match exactly: an Int32 where a Single belongs is refused, not converted.
    if (value.primitive != type.primitive) Expected(type.name);
    return graph_.NumberOf<Number>(value);
  }

  const Node& NodeOf(const Value& value, Node::Is is, std::string_view what) {
    if (value.is != Value::Is::Node || graph_.NodeOf(value).is != is) Expected(what);
    const Node& node = graph_.NodeOf(value);
    // Charged again each time a node is reached, which is what bounds repeated references. A node
    // with a count of 10 that is used twice costs 22, and a file of 1,000 bytes has 64,000 to
    // spend.
    const size_t cost = size_t{1} + node.count;
    if (cost > allowance_) throw Unreadable("the game is far larger than its file");
    allowance_ -= cost;
    return node;
  }

  const Node& ObjectOf(const Value& value, const Type& type) {
    const Node& object = NodeOf(value, Node::Is::Object, type.name);
    if (object.layout->name != type.name) Expected(type.name);
    return object;
  }

  // Each writer has its own names for the system classes, so they are told by their members.
  const Node& SystemObjectOf(const Value& value, std::initializer_list<std::string_view> any_member,
                             std::string_view what) {
    const Node& object = NodeOf(value, Node::Is::Object, what);
    const auto& members = object.layout->members;
    if (std::ranges::find_first_of(members, any_member) == members.end()) Expected(what);
    return object;
  }

  // Null when the file does not have it.
  Value Member(const Node& object, std::string_view name) const {
    const auto& members = object.layout->members;
    const auto found = std::ranges::find(members, name);
    // Names and values run in parallel, so the position of the name is also the index of its
    // value.
    return found == members.end() ? Value{} : graph_.ValuesOf(object)[found - members.begin()];
  }

  const Nrbf::Graph graph_;
  size_t allowance_;
};

}  // namespace

std::string EncodeGame(const PlayerData& game) { return Encoder().Encode(game); }

std::unique_ptr<PlayerData> DecodeGame(std::string_view bytes) { return Decoder(bytes).Decode(); }

}  // namespace pipkin::Thornmere
