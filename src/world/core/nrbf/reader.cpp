/*
 * Turns a saved stream into a Graph of flat tables: nodes for strings, objects and arrays, and
 * values for what they hold. Cursor checks each read against the end of the stream, and Parser
 * builds the tables record by record. References may point to objects that come later, so they are
 * stored as ids and resolved after the last record. Malformed input ends in an Unreadable
 * exception. Text and primitives stay in the stream and are referred to by position, so its bytes
 * must outlive the graph.
 */
#include "world/core/nrbf/reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace pipkin::Thornmere::Nrbf {
namespace {

// A saved game nests three deep, or eight when a writer puts every object in place.
constexpr int kDeepestNesting = 32;
// No more than a saved game spends on each, so that the tables never have to grow.
constexpr size_t kValueBytes = 4;
constexpr size_t kNodeBytes = 12;

class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

  [[noreturn]] void Fail(std::string_view what) const {
    throw Unreadable(fmt::format("{} at byte {}", what, at_));
  }

  std::string_view Take(size_t count) {
    // Compared with what is left instead of added to the position, so that a huge count cannot
    // overflow.
    if (count > Left()) Fail("the file is cut short");
    at_ += count;
    return bytes_.substr(at_ - count, count);
  }

  template <class Number>
  Number Get() {
    Number number;
    // Copied because numbers in the stream need not be aligned.
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
  }

  // Of things that are yet to come, each of which would take a byte at least.
  size_t Count() {
    const auto count = Get<uint32_t>();
    if (count > Left()) Fail("a count is beyond the file");
    return count;
  }

  // The length comes in groups of seven bits, lowest first, and a set top bit means that another
  // follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five groups are the limit.
  std::string_view Text() {
    uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto part = Get<uint8_t>();
      length |= uint64_t{part & 0x7fu} << shift;
      if (part < 0x80) return Take(length);
    }
    Fail("a text has no length");
  }

  // Records the type and position and steps over the bytes without decoding them. The position
  // fits 32 bits because Parser refuses larger streams.
  Value Number(Primitive type) {
    const Value value{Value::Is::Primitive, type, static_cast<uint32_t>(at_)};
    if (type == Primitive::Decimal) {
      // A decimal is written as text with its length in front.
      Text();
    } else if (type == Primitive::Char) {
      // In UTF-8 the leading one bits of the first byte give the length: 0xE2 has three, so two
      // more bytes follow. A plain 0x41 has none, and the maximum keeps the count from going
      // negative.
      Take(std::max(std::countl_one(Get<uint8_t>()) - 1, 0));
    } else {
      Take(SizeOf(type));
    }
    return value;
  }

 private:
  size_t Left() const { return bytes_.size() - at_; }

  size_t SizeOf(Primitive type) const {
    using enum Primitive;
    if (type == Boolean || type == Byte || type == SByte) return 1;
    if (type == Int16 || type == UInt16) return 2;
    if (type == Int32 || type == UInt32 || type == Single) return 4;
    if (type == Int64 || type == UInt64 || type == Double || type == TimeSpan || type == DateTime) return 8;
    // None ends up here too, as it has no size.
    Fail("unknown primitive type");
  }

  std::string_view bytes_;
  size_t at_ = 0;
};

// Where each object is among the nodes. Writers count their ids away from 0, which a plain table serves.
class Places {
 public:
  static constexpr uint32_t kNowhere = std::numeric_limits<uint32_t>::max();

  explicit Places(size_t table_size) : table_(table_size, kNowhere) {}

  // In a table of 1000 rows, id 3 is in row 3 and id -3 in row 997. Ids of 500 and beyond, either
  // way, go to the map, so the two ends cannot meet. An id not seen before reads as kNowhere.
  uint32_t& operator[](int32_t id) {
    const uint64_t row = id < 0 ? table_.size() + int64_t{id} : id;
    const bool in_table = std::abs(int64_t{id}) < std::ssize(table_) / 2;
    return in_table ? table_[row] : outliers_.try_emplace(id, kNowhere).first->second;
  }

 private:
  std::vector<uint32_t> table_;  // Negative ids count from its end.
  std::map<int32_t, uint32_t> outliers_;
};

// How the values of one class are read.
struct Description {
  const Layout* layout;
  const Type* known;  // Our class of that name, if any.
  bool has_types;
  std::vector<Primitive> bare;  // For each member: the primitive that stands there without a record, or None.
};

// What one member or element is expected to be.
struct Expectation {
  Primitive bare = Primitive::None;
  const Type* type = nullptr;
};

// Tries the same position first, since members mostly come in our order, and searches by name if
// that fails. Gives null for a member we do not know.
const Type* TypeOfMember(const Type* type, std::string_view name, size_t likely_place) {
  if (!type) return nullptr;
  const auto& members = type->members;
  if (likely_place < members.size() && members[likely_place].name == name) return members[likely_place].type;
  const auto found = std::ranges::find(members, name, &Type::Member::name);
  return found == members.end() ? nullptr : found->type;
}

class Parser {
 public:
  Parser(std::string_view stream, const Type& root_type)
      : in_(stream), most_values_(stream.size()), places_(2 * stream.size() / kNodeBytes) {
    // Nodes and values keep their positions in 32 bits.
    if (stream.size() > std::numeric_limits<uint32_t>::max()) in_.Fail("the file is too large");
    Learn(root_type);
    graph_.stream = stream;
    graph_.values.reserve(stream.size() / kValueBytes);
    graph_.nodes.reserve(stream.size() / kNodeBytes);
  }

  // Uses the parser up, since the graph is moved out of it.
  Graph Parse() && {
    const int32_t root_id = ReadHeader();
    // Objects at the top level come without an expectation; ReadNode may still find one that an
    // earlier reference left.
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadNode(record, nullptr);
    graph_.root = Reference(root_id);
    Resolve(graph_.root);
    for (Value& value : graph_.values) Resolve(value);
    return std::move(graph_);
  }

 private:
  // Goes down the whole tree without marking where it has been, so a type must not contain itself.
  // The names are kept as views into the types.
  void Learn(const Type& type) {
    if (type.kind == MemberType::Class) classes_[type.name] = &type;
    if (type.element) Learn(*type.element);
    for (const Type::Member& member : type.members) Learn(*member.type);
  }

  int32_t ReadHeader() {
    if (in_.Get<Record>() != Record::SerializationHeader) in_.Fail("not a saved game");
    const auto root_id = in_.Get<int32_t>();
    in_.Get<int32_t>();
    // The major version is read before the minor one, as the operator evaluates from left to
    // right.
    if (in_.Get<int32_t>() != kMajorVersion || in_.Get<int32_t>() != kMinorVersion)
      in_.Fail("unknown version");
    return root_id;
  }

  // Libraries can be declared before any record. Which one a class is in makes no difference to us.
  Record NextRecord() {
    for (;;) {
      const auto record = in_.Get<Record>();
      if (record != Record::BinaryLibrary) return record;
      in_.Get<int32_t>();
      in_.Text();
    }
  }

  Value ReadNode(Record record, const Type* expected) {
    // Nested objects are read by recursion, so this limit protects the call stack.
    if (++depth_ > kDeepestNesting) in_.Fail("objects are nested too deeply");
    const auto id = in_.Get<int32_t>();
    // An object that was referred to earlier takes the type expected at that reference.
    if (const auto promised = promised_.find(id); promised != promised_.end()) expected = promised->second;
    const Node node = ReadBody(record, id, expected);
    --depth_;
    // Taken after the body, because nested nodes are added first and so come before their parent.
    const auto place = static_cast<uint32_t>(graph_.nodes.size());
    if (std::exchange(places_[id], place) != Places::kNowhere) in_.Fail("two objects share an id");
    graph_.nodes.push_back(node);
    return {.is = Value::Is::Node, .at = place};
  }

  Node ReadBody(Record record, int32_t id, const Type* expected) {
    using enum Record;
    switch (record) {
      case BinaryObjectString:
        return ReadString();
      case ClassWithId:
        return ReadObject(EarlierDescription(), expected);
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes:
        return ReadObject(ReadDescription(record, id), expected);
      case BinaryArray:
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString:
        return ReadArray(record, expected);
      default:
        in_.Fail("unexpected record");
    }
  }

  Node ReadString() {
    const std::string_view text = in_.Text();
    return {Node::Is::String, static_cast<uint32_t>(text.data() - graph_.stream.data()),
            static_cast<uint32_t>(text.size())};
  }

  const Description& EarlierDescription() {
    // The record names an earlier object, whose description is used again.
    const auto found = descriptions_.find(in_.Get<int32_t>());
    if (found == descriptions_.end()) in_.Fail("an object's class was never described");
    return found->second;
  }

  const Description& ReadDescription(Record record, int32_t id) {
    using enum Record;
    // Descriptions and nodes keep pointers to this layout, so the container must not move its
    // elements as it grows.
    Layout& layout = graph_.layouts.emplace_back(Layout{in_.Text()});
    for (size_t left = in_.Count(); left > 0; --left) layout.members.push_back(in_.Text());

    const auto known = classes_.find(layout.name);
    Description description{&layout, known == classes_.end() ? nullptr : known->second,
                            record == SystemClassWithMembersAndTypes || record == ClassWithMembersAndTypes};
    if (description.has_types) {
      // The kinds of all members come first, one byte each, followed by their details in the same
      // order. Take has stepped over the kinds before the first detail is read.
      for (char kind : in_.Take(layout.members.size()))
        description.bare.push_back(ReadDetails(MemberType(kind)));
    }
    // The id of the library, which is not needed.
    if (record == ClassWithMembers || record == ClassWithMembersAndTypes) in_.Get<int32_t>();
    // Nested objects may add descriptions while this one is in use; a std::map leaves existing
    // entries where they are.
    return descriptions_.try_emplace(id, std::move(description)).first->second;
  }

  // Gives the primitive that such a member holds, or None where a record follows.
  Primitive ReadDetails(MemberType kind) {
    using enum MemberType;
    if (kind > PrimitiveArray) in_.Fail("unknown member type");
    if (kind == Primitive) return in_.Get<Nrbf::Primitive>();
    if (kind == PrimitiveArray) in_.Get<Nrbf::Primitive>();
    if (kind == SystemClass || kind == Class) in_.Text();
    if (kind == Class) in_.Get<int32_t>();
    return Nrbf::Primitive::None;
  }

  Node ReadObject(const Description& description, const Type* expected) {
    // The class that the stream names takes precedence over what the place leads us to expect.
    const Type* type = description.known ? description.known : expected;
    const auto& members = description.layout->members;
    Node node = ReadValues(Node::Is::Object, members.size(), [&](size_t i) -> Expectation {
      const Type* member = TypeOfMember(type, members[i], i);
      if (description.has_types) return {description.bare[i], member};
      // Without types in the stream, our own description has to tell whether a bare primitive
      // stands here. For an unknown member a record is assumed.
      return {member ? member->primitive : Primitive::None, member};
    });
    node.layout = description.layout;
    return node;
  }

  Node ReadArray(Record record, const Type* expected) {
    Expectation element{.type = expected ? expected->element : nullptr};
    // The length comes before the element type in either form, so these reads must keep their
    // order.
    const size_t length = record == Record::BinaryArray ? ReadDimensions() : in_.Count();
    if (record == Record::BinaryArray) element.bare = ReadDetails(in_.Get<MemberType>());
    if (record == Record::ArraySinglePrimitive) element.bare = in_.Get<Primitive>();
    return ReadValues(Node::Is::Array, length, [&](size_t) { return element; });
  }

  // Gives the number of elements.
  size_t ReadDimensions() {
    const auto type = in_.Get<ArrayType>();
    if (type > ArrayType::RectangularOffset) in_.Fail("unknown kind of array");
    const size_t rank = in_.Count();
    uint64_t length = 1;
    for (size_t i = 0; i < rank; ++i) {
      // Dimensions of 3 and 4 give 12 elements. Checking after each step keeps both factors within
      // 32 bits, so the product cannot overflow.
      length *= in_.Count();
      if (length > most_values_) in_.Fail("an array is larger than the file");
    }
    // One lower bound for each dimension, skipped.
    if (type >= ArrayType::SingleOffset) in_.Take(rank * sizeof(int32_t));
    return length;
  }

  template <class Expect>
  Node ReadValues(Node::Is is, size_t count, Expect expect) {
    const size_t first = graph_.values.size();
    // A few bytes can stand for a long run of nulls, so the total is capped as well. Earlier calls
    // kept `first` within the cap, so the subtraction cannot wrap.
    if (count > most_values_ - first) in_.Fail("more values than the file has room for");
    // The whole range is set aside first, so that a node's values stay together. If it takes 10 to
    // 12, a nested node starts at 13.
    graph_.values.resize(first + count);
    for (size_t i = 0; i < count;) {
      const Expectation expected = expect(i);
      if (expected.bare != Primitive::None) {
        graph_.values[first + i++] = in_.Number(expected.bare);
        continue;
      }
      const Record record = NextRecord();
      if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
        const size_t run = record == Record::ObjectNullMultiple ? in_.Get<uint32_t>() : in_.Get<uint8_t>();
        if (run > count - i) in_.Fail("a run of nulls is too long");
        // The skipped values were already null from the resize.
        i += run;
      } else {
        const Value value = ReadValue(record, expected.type);
        // Stored by index after the read, because nested nodes can make the table grow and move.
        graph_.values[first + i++] = value;
      }
    }
    return {is, static_cast<uint32_t>(first), static_cast<uint32_t>(count)};
  }

  Value ReadValue(Record record, const Type* expected) {
    if (record == Record::ObjectNull) return {};
    if (record == Record::MemberPrimitiveTyped) return in_.Number(in_.Get<Primitive>());
    if (record != Record::MemberReference) return ReadNode(record, expected);
    const auto id = in_.Get<int32_t>();
    // Remembered for when the object itself turns up. Objects of our own classes need no such
    // note, as their names identify them.
    if (expected && expected->kind == MemberType::SystemClass) promised_[id] = expected;
    return Reference(id);
  }

  // Keeps the id's bits in `at`, negative ones included, until Resolve turns them back.
  static Value Reference(int32_t id) {
    return {.is = Value::Is::Unresolved, .at = static_cast<uint32_t>(id)};
  }

  void Resolve(Value& value) {
    if (value.is != Value::Is::Unresolved) return;
    const auto id = static_cast<int32_t>(value.at);
    value = {.is = Value::Is::Node, .at = places_[id]};
    // The id was referred to, but no record in the whole stream defined it.
    if (value.at == Places::kNowhere) throw Unreadable(fmt::format("object {} is missing", id));
  }

  Cursor in_;
  const size_t most_values_;
  int depth_ = 0;
  Graph graph_;
  Places places_;
  std::map<int32_t, Description> descriptions_;
  std::map<std::string_view, const Type*> classes_;
  std::map<int32_t, const Type*> promised_;  // What the system objects that were referred to should be.
};

}  // namespace

Graph Read(std::string_view stream, const Type& root_type) { return Parser(stream, root_type).Parse(); }

}  // namespace pipkin::Thornmere::Nrbf
