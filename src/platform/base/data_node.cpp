/*
 * Converts YAML text into a tree of DataNodes and reads typed values out of it. YamlConverter
 * walks the parsed document once, noting file and line in each node, refusing duplicate keys and
 * expanding `<<` merges. The readers check the kind of a node before they use it and report a
 * mismatch through Fail, which throws a ContentError that names the place. MergedOver and Without
 * return changed copies and leave their node as it is.
 */
#include "platform/base/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace pipkin {

class YamlConverter {
 public:
  explicit YamlConverter(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

  DataNode Convert(const YAML::Node& source, int depth) {
    DataNode node;
    node.file_ = file_;
    node.line_ = source.Mark().line + 1;
    // An alias is converted anew wherever it is used, so one that contains itself would recurse
    // for ever and nested ones could multiply hugely. File and line are set first, because Fail
    // reports them.
    if (depth > kMaxDepth || ++node_count_ > kMaxNodes) node.Fail("aliases nest without end");
    // Quoted text carries the bare tag "!", which is not a tag of its own.
    if (source.Tag().size() > 1 && source.Tag()[0] == '!') node.tag_ = source.Tag().substr(1);

    if (source.IsScalar()) {
      node.kind_ = DataNode::Kind::Scalar;
      node.text_ = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind_ = DataNode::Kind::List;
      for (const YAML::Node& item : source) node.children_.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      // Set before the entries are added, since Find refuses a node that is neither a map nor
      // null.
      node.kind_ = DataNode::Kind::Map;
      AddEntries(source, node, depth);
    }
    return node;
  }

 private:
  static constexpr int kMaxDepth = 200;
  static constexpr int kMaxNodes = 2'000'000;

  void AddEntries(const YAML::Node& source, DataNode& map, int depth) {
    for (const auto& entry : source) {
      DataNode value = Convert(entry.second, depth + 1);
      // Errors about a value point to the line of its key, even if the value begins further down.
      value.line_ = entry.first.Mark().line + 1;
      if (!entry.first.IsScalar()) value.Fail("a key must be plain text");
      value.key_ = entry.first.Scalar();
      if (map.Find(value.key_)) value.Fail(fmt::format("\"{}\" is given twice", value.key_));
      map.children_.push_back(std::move(value));
    }
    // Waits until the map's own entries are in, so they win whether they stand before or after the
    // `<<`.
    ExpandMerge(map);
  }

  // Replaces a `<<` entry by those entries of its maps that `map` does not give itself.
  static void ExpandMerge(DataNode& map) {
    auto place = std::ranges::find(map.children_, "<<", &DataNode::key_);
    if (place == map.children_.end()) return;
    // Taken out before anything is inserted, as inserting may move the elements.
    const DataNode merge = std::move(*place);
    place = map.children_.erase(place);
    for (const DataNode& base : merge.IsList() ? merge.Items() : std::vector{merge}) {
      for (const DataNode& entry : base.Entries()) {
        // An earlier base wins over a later one, and the entries take the place of the `<<` in
        // order: merging [{a: 1}, {a: 2, b: 3}] before c gives a: 1, b: 3, c.
        if (!map.Find(entry.key_)) place = map.children_.insert(place, entry) + 1;
      }
    }
  }

  std::shared_ptr<const std::string> file_;
  int node_count_ = 0;
};

namespace {

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // The number must use up the whole text, so "12x" is refused and not read as 12.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& file_name) {
  try {
    return YamlConverter(file_name).Convert(YAML::Load(yaml), 0);
  } catch (const YAML::Exception& error) {
    // Gives errors of the YAML library the same form as those from Fail.
    throw ContentError(fmt::format("{}:{}: {}", file_name, error.mark.line + 1, error.msg));
  }
}

const std::string& DataNode::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

bool DataNode::Bool() const {
  if (Text() != "true" && text_ != "false") Fail(fmt::format("expected true or false, not \"{}\"", text_));
  return text_ == "true";
}

int64_t DataNode::Integer() const {
  int64_t number = 0;
  if (!ParseWhole(Text(), number)) Fail(fmt::format("expected a whole number, not \"{}\"", text_));
  return number;
}

double DataNode::Number() const {
  double number = 0;
  // Nearly every number ends up in a float, where it must still be finite.
  if (!ParseWhole(Text(), number) || !std::isfinite(static_cast<float>(number))) {
    Fail(fmt::format("expected a number, not \"{}\"", text_));
  }
  return number;
}

template <int N>
glm::vec<N, float> DataNode::Vector() const {
  // A single number fills all the axes: 2 becomes (2, 2, 2) in a Vector3.
  if (IsScalar()) return glm::vec<N, float>(Float());
  if (Items().size() != N) Fail(fmt::format("expected {} numbers", N));
  glm::vec<N, float> vector;
  for (int axis = 0; axis < N; ++axis) vector[axis] = children_[axis].Float();
  return vector;
}

Vec2 DataNode::Vector2() const { return Vector<2>(); }
Vec3 DataNode::Vector3() const { return Vector<3>(); }
Vec4 DataNode::Vector4() const { return Vector<4>(); }

Color DataNode::Colour() const {
  // Three numbers are an opaque colour; a list of any other length goes to Vector4, which insists
  // on four.
  if (IsList()) return Color::From(children_.size() == 3 ? Vec4(Vector3(), 1.0f) : Vector4());
  uint32_t digits = 0;
  if (!text_.starts_with('#') || (text_.size() != 7 && text_.size() != 9) ||
      !ParseWhole(std::string_view(text_).substr(1), digits, 16)) {
    // Without quotes YAML takes the # for the start of a comment and the value is null, hence the
    // hint.
    Fail("expected a colour such as \"#ffcc88\", in quotes");
  }
  // With nine characters the last two digits are alpha: "#ffcc8880" gives the colour ffcc88 and
  // alpha 128 / 255, about 0.5.
  return text_.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8).WithAlpha((digits & 0xff) / 255.0f);
}

const std::vector<DataNode>& DataNode::Items() const {
  // Null passes as an empty list, so a key with nothing after it is accepted.
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<DataNode>& DataNode::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return children_;
}

const DataNode* DataNode::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &DataNode::key_);
  // Points into this node, so it is valid only while the node's children stay unchanged.
  return found == children_.end() ? nullptr : &*found;
}

const DataNode& DataNode::operator[](std::string_view key) const {
  const DataNode* found = Find(key);
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

DataNode DataNode::MergedOver(const DataNode& base) const {
  // Only two maps are combined; a list or a single value replaces the base whole.
  if (!IsMap() || !base.IsMap()) return *this;
  DataNode merged = *this;
  // Inherited entries keep their order, and new keys follow. Over {a: 1, b: {c: 2}}, the map {a:
  // null, b: {d: 3}} gives {b: {c: 2, d: 3}}.
  merged.children_ = base.children_;
  for (const DataNode& entry : children_) {
    const auto inherited = std::ranges::find(merged.children_, entry.key_, &DataNode::key_);
    if (inherited == merged.children_.end()) {
      merged.children_.push_back(entry);
    } else if (entry.IsNull()) {
      // Null takes an inherited entry away; where there is none to take, the null itself is kept
      // by the branch above.
      merged.children_.erase(inherited);
    } else {
      *inherited = entry.MergedOver(*inherited);
    }
  }
  return merged;
}

DataNode DataNode::Without(std::string_view key) const {
  DataNode rest = *this;
  if (IsMap()) std::erase_if(rest.children_, [&](const DataNode& entry) { return entry.key_ == key; });
  return rest;
}

std::string DataNode::Place() const { return fmt::format("{}:{}", File(), std::max(line_, 1)); }

void DataNode::Fail(std::string_view reason) const {
  throw ContentError(fmt::format("{}: {}", Place(), reason));
}

}  // namespace pipkin
