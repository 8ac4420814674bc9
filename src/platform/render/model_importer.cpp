/*
 * Turns the bytes of a binary glTF file into a Model. Model::Read makes an empty model and a
 * ModelImporter, which parses the file and then adds nodes, meshes and clips, in that order,
 * because meshes and clips find their nodes through `places_`. On the way the right-handed data
 * becomes left-handed: x is negated, rotations are mirrored and triangles are wound the other way.
 * Faults throw, so the caller gets a whole model or none.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"

namespace pipkin {
namespace {

void Require(bool sound, const char* fault) {
  if (!sound) throw std::runtime_error(fault);
}

// The index is signed and compared with a signed size, so -1, the parser's mark for an absent
// reference, is refused like one that is too large.
template <class T>
const T& Item(const std::vector<T>& items, int index) {
  Require(index >= 0 && index < std::ssize(items), "it refers to something that it does not hold");
  return items[index];
}

// The file is right-handed; negating x makes it left-handed.
Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }
// Mirroring x reverses turns about y and z but leaves those about x. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirroredRotation(const Vec4& q) { return {q.x, -q.y, -q.z, q.w}; }
Mat4 Mirrored(const Mat4& matrix) {
  const Mat4 mirror = PoseMatrix(kZero, kNoRotation, Mirrored(kOne));
  // The mirror is its own inverse: the right one takes a game point to the file's space and the
  // left one brings the result back. A translation of (3, 1, 2) becomes (-3, 1, 2).
  return mirror * matrix * mirror;
}

// Gives `value` back when the file leaves the list out. T must consist of floats alone, as they
// are copied straight over it: a Vec3 takes exactly 3 numbers, a Mat4 16. Matrices need no
// transposing, since glTF and glm both store columns first.
template <class T>
T Numbers(const std::vector<double>& numbers, T value) {
  if (numbers.empty()) return value;
  Require(numbers.size() * sizeof(float) == sizeof(T), "a list of numbers has the wrong length");
  const std::vector<float> floats(numbers.begin(), numbers.end());
  std::memcpy(static_cast<void*>(&value), floats.data(), sizeof value);
  return value;
}

template <class Stored>
float ReadNumber(const char* bytes, bool normalised) {
  Stored stored;
  // Copied because the bytes may not be aligned for Stored.
  std::memcpy(&stored, bytes, sizeof stored);
  // An unsigned byte of 255 gives 1. A signed one reaches a step further down than up, so -128 /
  // 127 is raised to -1.
  return normalised ? std::max(-1.0f, stored / static_cast<float>(std::numeric_limits<Stored>::max()))
                    : stored;
}

float ReadNumber(const char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<int8_t>(bytes, accessor.normalized);
  }
  // Kinds whose size the parser knows, such as double, pass the width check in Read and are
  // refused here.
  throw std::runtime_error("an unknown kind of number");
}

tinygltf::Model Parse(const std::string& bytes) {
  tinygltf::TinyGLTF parser;
  // Pictures are decoded later, once their range has been checked, and a model opens no other file.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  parser.SetFsCallbacks({});
  tinygltf::Model file;
  std::string error, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) {
    // Only the first line of the error is kept. Without a line break find gives npos, and substr
    // then takes it all.
    throw std::runtime_error("not a readable model: " + error.substr(0, error.find('\n')));
  }
  return file;
}

}  // namespace

// Trusts nothing in the file: every index and range is checked before it is followed.
class ModelImporter {
 public:
  // `places_` is sized from `file_`, so `file_` must stay declared before it: members are
  // initialised in the order of their declaration.
  ModelImporter(const std::string& bytes, Model& model)
      : file_(Parse(bytes)), model_(model), places_(file_.nodes.size(), -1) {}

  void Import() {
    AddNodes();
    for (size_t i = 0; i < places_.size(); ++i) {
      // Nodes outside the scene have no place and are skipped. The reference into `nodes_` holds
      // because no node is added after AddNodes. A mesh that two nodes use is built once for each.
      if (places_[i] >= 0 && file_.nodes[i].mesh >= 0) AddMesh(file_.nodes[i], model_.nodes_[places_[i]]);
    }
    for (const tinygltf::Animation& animation : file_.animations) AddClip(animation);
  }

 private:
  // The view points into `file_` and is good only as long as the importer.
  std::string_view Bytes(int view_index) const {
    const tinygltf::BufferView& view = Item(file_.bufferViews, view_index);
    const std::vector<unsigned char>& data = Item(file_.buffers, view.buffer).data;
    // Subtracting avoids a sum that could wrap. With 100 bytes, an offset of 60 and a length of
    // 50, 50 is compared with the 40 that are left.
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
            "its data is cut short");
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
  }

  // T is made of floats. Those that the file leaves out are taken from `usual`.
  template <class T>
  std::vector<T> Read(int accessor_index, const T& usual = {}) const {
    const tinygltf::Accessor& accessor = Item(file_.accessors, accessor_index);
    const std::string_view bytes = Bytes(accessor.bufferView);
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
    // Bytes has already checked this view's index.
    const int stride = accessor.ByteStride(file_.bufferViews[accessor.bufferView]);
    // Items may be narrower than T but not wider. A colour of three numbers fills x, y and z of a
    // Vec4 and keeps the usual w.
    Require(width > 0 && numbers > 0 && stride > 0 && numbers * sizeof(float) <= sizeof(T) &&
                !accessor.sparse.isSparse,
            "data of an unexpected kind");
    // Bounding the count and offset first keeps the sum below from overflowing. The last item need
    // not fill its stride: 3 items of 12 bytes, 16 apart, need 2 * 16 + 12 = 44 bytes, not 48.
    Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + numbers * width <= bytes.size(),
            "its data is cut short");
    std::vector<T> items(accessor.count, usual);
    for (size_t i = 0; i < items.size(); ++i) {
      for (int n = 0; n < numbers; ++n) {
        const float number = ReadNumber(&bytes[accessor.byteOffset + i * stride + n * width], accessor);
        // A NaN would upset the sorting of weights and the order check on key times.
        Require(std::isfinite(number), "a number is not finite");
        reinterpret_cast<float*>(&items[i])[n] = number;
      }
    }
    return items;
  }

  // Takes a node's index in the file to its index in the model. It works only once AddNodes has
  // run.
  int Place(int file_node) const {
    Require(Item(places_, file_node) >= 0, "a bone or animated node is not in its scene");
    return places_[file_node];
  }

  // Gives the asset to the model and returns a plain pointer, which stays good when `owned_` grows
  // because only the unique_ptr moves.
  template <class T>
  T* Own(std::unique_ptr<T> asset) {
    return static_cast<T*>(model_.owned_.emplace_back(std::move(asset)).get());
  }

  static Model::Node Posed(const tinygltf::Node& source) {
    Model::Node node{.name = source.name};
    if (source.matrix.empty()) {
      const Vec4 turn = MirroredRotation(Numbers(source.rotation, Vec4(kZero, 1.0f)));
      node.position = Mirrored(Numbers(source.translation, kZero));
      // The file puts w last, while glm's constructor takes it first.
      node.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
      // Scales stay as they are, since negating x twice cancels out.
      node.scale = Numbers(source.scale, kOne);
    } else {
      const Mat4 matrix = Mirrored(Numbers(source.matrix, Mat4()));
      node.position = matrix[3];
      node.rotation = Facing(matrix[2], matrix[1]);
      node.scale = ScaleOf(matrix);
    }
    return node;
  }

  // Walks the scene from its roots, level by level, so that every parent gets its place before its
  // children. For a sole root r without a pose, children a and b, and c under a, the order is r,
  // a, b, c.
  void AddNodes() {
    // The default scene is -1 when the file names none; the first is taken then.
    const std::vector<int>& roots = Item(file_.scenes, std::max(file_.defaultScene, 0)).nodes;
    // The top node's pose is the scene object's, so it must have none of its own.
    const Model::Node first = Posed(Item(file_.nodes, Item(roots, 0)));
    const bool is_top =
        roots.size() == 1 && first.position == kZero && first.rotation == kNoRotation && first.scale == kOne;
    // Several roots, or one with a pose, go under a blank node 0. Otherwise the sole root is node
    // 0 and has parent -1.
    if (!is_top) model_.nodes_.emplace_back();
    std::vector<std::pair<int, int>> waiting;
    for (const int root : roots) waiting.emplace_back(root, is_top ? -1 : 0);
    for (size_t next = 0; next < waiting.size(); ++next) {
      // Copied, not referenced, because adding children below can move the list's storage.
      const auto [index, parent] = waiting[next];
      // This also stops loops, where a node would be reached again from below.
      Require(Item(places_, index) < 0, "a node has two parents");
      places_[index] = model_.nodes_.size();
      model_.nodes_.emplace_back(Posed(file_.nodes[index])).parent = parent;
      for (const int child : file_.nodes[index].children) waiting.emplace_back(child, places_[index]);
    }
  }

  // Gives the shared common material where the file changes nothing about it, and otherwise one
  // copy for each of the file's materials. Blending decides the finish before the name does: a
  // material named glossy with alpha mode BLEND gets "blend".
  Material* MaterialAt(int index) {
    const tinygltf::Material source = index < 0 ? tinygltf::Material() : Item(file_.materials, index);
    const bool named = source.name == "glossy" || source.name == "emissive";
    const std::string finish = source.alphaMode == "BLEND" ? "blend" : named ? source.name : "matte";
    Material* common = Assets::Load<Material>("common/" + finish);
    const Vec4 color = Numbers(source.pbrMetallicRoughness.baseColorFactor, Vec4(1.0f));
    const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    // A part without a material has the default white and no texture, so it ends here and -1 never
    // becomes a key of `materials_`.
    if (!common || (color == Vec4(1.0f) && texture < 0 && !source.doubleSided)) return common;

    Material*& own = materials_[index];
    // Other parts and meshes with the same material get the same copy.
    if (own) return own;
    own = Own(common->Copy());
    own->SetColor("_Color", Color::FromLinear(color));
    own->SetKeyword("_ALPHATEST_ON", source.alphaMode == "MASK");
    own->repeat_textures = true;
    if (source.doubleSided) own->cull = Material::Cull::None;
    if (texture >= 0) {
      // A picture stored outside the file has no buffer view, and Bytes refuses its index of -1.
      const int view = Item(file_.images, Item(file_.textures, texture).source).bufferView;
      own->SetTexture("_MainTex", Own(std::make_unique<Texture>(Image::Decode(Bytes(view)))));
    }
    return own;
  }

  // Appends one part's vertices to those of earlier parts. The positions set the count; other
  // lists must match it or be absent, and then every vertex gets the usual value.
  void AddVertices(const tinygltf::Primitive& primitive, bool skinned, MeshData& data) const {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    const std::vector<Vec3> positions = Read<Vec3>(primitive.attributes.at("POSITION"));
    const auto read = [&]<class T>(const char* name, const T& usual) {
      const auto found = primitive.attributes.find(name);
      if (found == primitive.attributes.end()) return std::vector<T>(positions.size(), usual);
      std::vector<T> items = Read(found->second, usual);
      Require(items.size() == positions.size(), "a mesh's lists differ in length");
      return items;
    };
    const auto normals = read("NORMAL", kUp);
    const auto colors = read("COLOR_0", Vec4(1.0f));
    const auto uvs = read("TEXCOORD_0", Vec2());
    for (size_t i = 0; i < positions.size(); ++i) {
      // v is turned over, so 0.25 becomes 0.75.
      data.vertices.push_back({.position = Mirrored(positions[i]),
                               .normal = Mirrored(normals[i]),
                               .color = colors[i],
                               .uv = {uvs[i].x, 1.0f - uvs[i].y}});
    }
    if (!skinned) return;
    const auto bones = read("JOINTS_0", Vec4());
    const auto weights = read("WEIGHTS_0", Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < positions.size(); ++i) {
      std::array order{0, 1, 2, 3};
      // Heaviest first, because skinning stops at the first zero weight. Weights of 0, 0.25, 0.75,
      // 0 become 0.75, 0.25, 0, 0, and the bones move with them.
      std::ranges::sort(order, [&](int a, int b) { return weights[i][a] > weights[i][b]; });
      BoneWeights& sorted = data.weights.emplace_back();
      for (int n = 0; n < 4; ++n) {
        sorted.bones[n] = Truncate(bones[i][order[n]]);
        sorted.weights[n] = weights[i][order[n]];
      }
    }
  }

  void AddPart(const tinygltf::Primitive& primitive, bool skinned, MeshData& data) const {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
    // The file counts each part's indices from zero, but all parts share one vertex list. After 24
    // earlier vertices, index 5 becomes 29.
    const size_t first = data.vertices.size();
    AddVertices(primitive, skinned, data);
    const size_t count = data.vertices.size() - first;
    std::vector<float> indices(count);
    // Without indices the vertices are taken in order, three to a triangle.
    std::iota(indices.begin(), indices.end(), 0.0f);
    if (primitive.indices >= 0) indices = Read<float>(primitive.indices);
    Require(indices.size() % 3 == 0, "a triangle lacks a corner");
    // This must come before the indices are added, while the list's size is still the part's first
    // index.
    data.parts.push_back({static_cast<int>(data.indices.size()), static_cast<int>(indices.size())});
    for (size_t i = 0; i < indices.size(); i += 3) {
      // The last two corners change places, since mirroring reverses the winding: 0, 1, 2 becomes
      // 0, 2, 1.
      for (const float index : {indices[i], indices[i + 2], indices[i + 1]}) {
        Require(index >= 0.0f && index < count, "a triangle names a vertex that is not there");
        data.indices.push_back(first + static_cast<uint32_t>(index));
      }
    }
  }

  void AddSkin(const tinygltf::Skin& skin, Model::Node& node, MeshData& data) const {
    for (const int joint : skin.joints) node.bones.push_back(Place(joint));
    // Without a named skeleton the first joint is the root; Item refuses a skin that has no
    // joints.
    node.root_bone = skin.skeleton >= 0 ? Place(skin.skeleton) : Item(node.bones, 0);
    data.bind_poses.resize(node.bones.size());
    if (skin.inverseBindMatrices >= 0) data.bind_poses = Read<Mat4>(skin.inverseBindMatrices);
    Require(data.bind_poses.size() == node.bones.size(), "a skin's lists differ in length");
    // Bones, bind poses and vertices must all be mirrored, so that the inner mirrors cancel out
    // when they are multiplied.
    for (Mat4& pose : data.bind_poses) pose = Mirrored(pose);
  }

  void AddMesh(const tinygltf::Node& source, Model::Node& node) {
    MeshData data;
    bool has_normals = true;
    for (const tinygltf::Primitive& primitive : Item(file_.meshes, source.mesh).primitives) {
      AddPart(primitive, source.skin >= 0, data);
      node.materials.push_back(MaterialAt(primitive.material));
      // One part without normals is enough to have those of the whole mesh worked out again.
      has_normals &= primitive.attributes.contains("NORMAL");
    }
    if (source.skin >= 0) AddSkin(Item(file_.skins, source.skin), node, data);
    if (!has_normals) data.WorkOutNormals();
    // Tangents are built on the normals, so this comes after them.
    data.WorkOutTangents();
    node.mesh = Own(std::make_unique<Mesh>(std::move(data)));
    // A node called lid in world/chest gives "world/chest:lid".
    node.mesh->asset_name = model_.asset_name + ":" + node.name;
  }

  Model::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                             const tinygltf::AnimationSampler& sampler) const {
    using Drives = Model::Channel::Drives;
    Model::Channel channel{.node = model_.nodes_[Place(source.target_node)].name,
                           .drives = source.target_path == "rotation" ? Drives::Rotation
                                     : source.target_path == "scale"  ? Drives::Scale
                                                                      : Drives::Position,
                           .times = Read<float>(sampler.input)};
    // A spline stores a slope on each side of every value.
    const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = Read<Vec4>(sampler.output);
    Require(values.size() == channel.times.size() * step && std::ranges::is_sorted(channel.times),
            "a clip's keys are out of order");
    // step / 2 is 0 for plain keys and 1 for splines, whose value sits between its two slopes. Two
    // spline keys have six entries, of which 1 and 4 are kept.
    for (size_t i = step / 2; i < values.size(); i += step) {
      channel.values.push_back(channel.drives == Drives::Rotation   ? MirroredRotation(values[i])
                               : channel.drives == Drives::Position ? Vec4(Mirrored(Vec3(values[i])), 0.0f)
                                                                    : values[i]);
    }
    return channel;
  }

  void AddClip(const tinygltf::Animation& animation) {
    Model::Clip& clip = model_.clips_.emplace_back(Model::Clip{.name = animation.name});
    for (const tinygltf::AnimationChannel& source : animation.channels) {
      // ReadChannel would take this for a position, as it does with every path but rotation and
      // scale.
      if (source.target_path == "weights") continue;
      clip.channels.push_back(ReadChannel(source, Item(animation.samplers, source.sampler)));
      // Times are sorted and never empty, so back() is a channel's end. Channels that end at 1.0
      // and 1.5 make a clip of 1.5 seconds.
      clip.seconds = std::max(clip.seconds, clip.channels.back().times.back());
    }
  }

  const tinygltf::Model file_;
  Model& model_;
  std::vector<int> places_;  // Of the file's nodes among the model's, or -1.
  std::map<int, Material*> materials_;
};

std::unique_ptr<Model> Model::Read(const std::string& name, const std::string& bytes) {
  auto model = std::make_unique<Model>();
  // The name must be set before the import, which builds the meshes' names from it.
  model->asset_name = name;
  ModelImporter(bytes, *model).Import();
  return model;
}

}  // namespace pipkin
