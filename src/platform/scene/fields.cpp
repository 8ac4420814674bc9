/*
 * Turns parsed content nodes into field values, with one reader for each type, and refuses a node
 * of the wrong shape by throwing ContentError. ReadSettings sits on top: it finds a section of a
 * settings file, hands it to the reader of the wanted type, and logs a ContentError instead of
 * passing it on.
 */
#include "platform/scene/fields.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/base/named_colour.h"

namespace pipkin {
namespace {

Curve::Key ReadCurveKey(const DataNode& node) {
  const std::vector<DataNode>& numbers = node.Items();
  if (numbers.size() != 2 && numbers.size() != 4 && numbers.size() != 6)
    node.Fail("expected 2, 4 or 6 numbers");
  // Numbers that are not written read as zero. [2, 5] gives time 2, value 5 and zero slopes, which
  // the curve reader replaces on each side that has a neighbour.
  const auto number = [&](size_t index) { return index < numbers.size() ? numbers[index].Float() : 0.0f; };
  const auto weighting = numbers.size() == 6 ? Curve::Weighting::Both : Curve::Weighting::None;
  return {number(0), number(1), number(2), number(3), number(4), number(5), weighting};
}

}  // namespace

void ReadValue(bool& value, const DataNode& node, const Reading&) { value = node.Bool(); }
void ReadValue(float& value, const DataNode& node, const Reading&) { value = node.Float(); }
void ReadValue(double& value, const DataNode& node, const Reading&) { value = node.Number(); }
void ReadValue(Vec2& value, const DataNode& node, const Reading&) { value = node.Vector2(); }
void ReadValue(Vec3& value, const DataNode& node, const Reading&) { value = node.Vector3(); }
void ReadValue(Vec4& value, const DataNode& node, const Reading&) { value = node.Vector4(); }
void ReadValue(Int2& value, const DataNode& node, const Reading&) { value = Int2(node.Vector2()); }
void ReadValue(Quat& value, const DataNode& node, const Reading&) { value = FromEuler(node.Vector3()); }

void ReadValue(int& value, const DataNode& node, const Reading&) {
  // Checked before the cast, which would otherwise turn a number outside the range of int into a
  // different one.
  if (!std::in_range<int>(node.Integer())) node.Fail("the number is too large");
  value = static_cast<int>(node.Integer());
}

void ReadValue(std::string& value, const DataNode& node, const Reading&) {
  value = node.IsNull() ? "" : node.Text();
}

void ReadValue(Color& value, const DataNode& node, const Reading&) {
  value = ReadNamedColour(node,
                          [](const std::string& name) { return Assets::ReadData(kPaletteFile).Find(name); });
}

void ReadValue(Rect& value, const DataNode& node, const Reading&) {
  const Vec4 numbers = node.Vector4();
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(Bounds& value, const DataNode& node, const Reading&) {
  value = Bounds::Around(node["centre"].Vector3(), node["size"].Vector3());
}

void ReadValue(Curve& value, const DataNode& node, const Reading&) {
  if (node.IsScalar()) {
    value = Curve::Constant(node.Float());
    return;
  }
  const std::vector<DataNode>& written = node.Items();
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < written.size(); ++i) {
    Curve::Key& key = keys.emplace_back(ReadCurveKey(written[i]));
    if (i == 0) continue;
    // Taken after the new key is added, since adding may move the earlier keys in memory.
    Curve::Key& before = keys[i - 1];
    // An equal time is refused too, as the slope below would divide by zero.
    if (key.time <= before.time) written[i].Fail("keys must be in order of time");
    // Keys [0, 1] and [2, 5] give (5 - 1) / (2 - 0) = 2, which becomes the out slope of the first
    // and the in slope of the second. A key written with slopes of its own keeps them, so the two
    // ends are decided separately.
    const float slope = (key.value - before.value) / (key.time - before.time);
    if (written[i].Items().size() == 2) key.in_slope = slope;
    if (written[i - 1].Items().size() == 2) before.out_slope = slope;
  }
  // Stored only when all keys have passed, so a failure leaves the old keys in place.
  value.keys = std::move(keys);
}

int ReadEnum(const EnumNames& names, const DataNode& node) {
  if (const std::optional<int> value = names.Value(node.Text())) return *value;
  // Names are tried first. A number is taken as it is and need not have a name.
  if (std::isdigit(node.Text()[0]) || node.Text()[0] == '-') return static_cast<int>(node.Integer());
  std::string known;
  for (int value = 0; value < 256; ++value) {
    if (!names.Name(value).empty()) known += fmt::format(" {}", names.Name(value));
  }
  node.Fail(fmt::format("\"{}\" is none of:{}", node.Text(), known));
}

void ReadSettings(std::string_view file, std::string_view section, const FieldType& type, void* value) {
  try {
    const DataNode* written = Assets::ReadData(fmt::format("settings/{}.yaml", file)).Find(section);
    // Without the section the value stays as the caller made it. If a struct or map fails partway,
    // the entries read before the fault stay.
    if (written) type.read(value, *written, {});
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace pipkin
