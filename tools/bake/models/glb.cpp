/*
 * Builds a glTF scene in memory and serialises it to a string. Write adds the model's nodes first,
 * so that their indices agree, then the meshes, either one for each node of a prop or skinned ones
 * on nodes of their own, and last the animations. Vertices, indices, matrices and keys all pass
 * through AddAccessor, which appends them to a single buffer. Materials and animation keys are
 * shared through maps that hold indices into the scene's arrays, so those arrays may grow but not
 * be reordered. Values change handedness as they are written; the model itself is left as it is.
 */
#include "bake/models/glb.h"

#include <tiny_gltf.h>

#include <sstream>

namespace pipkin::bake {
namespace {

Vec3 RightHanded(const Vec3& v) { return {-v.x, v.y, v.z}; }
// Negating x reverses rotations about y and z and keeps those about x. The order x, y, z, w is the
// one glTF stores.
Vec4 RightHanded(const Quat& q) { return {q.x, -q.y, -q.z, q.w}; }
std::vector<double> Numbers(const Vec3& v) { return {v.x, v.y, v.z}; }

tinygltf::Material MaterialFor(Finish finish) {
  // Indexed by the value of Finish, so the rows must follow the order of that enum.
  constexpr std::pair<const char*, double> kNameAndRoughness[] = {
      {"matte", 0.9}, {"glossy", 0.2}, {"emissive", 1.0}, {"blend", 0.2}};
  tinygltf::Material material;
  std::tie(material.name, material.pbrMetallicRoughness.roughnessFactor) =
      kNameAndRoughness[static_cast<int>(finish)];
  material.pbrMetallicRoughness.metallicFactor = 0.0;
  material.emissiveFactor = Numbers(finish == Finish::Emissive ? kOne : kZero);
  if (finish == Finish::Blend) material.alphaMode = "BLEND";
  return material;
}

// The file's nodes have the indices of the model's, and the nodes of skinned meshes follow them.
class GlbWriter {
 public:
  explicit GlbWriter(const Model& model) : model_(model) {}

  std::string Write() {
    file_.asset.version = "2.0";
    file_.buffers.emplace_back();
    // Node 0 is the scene's only root; the rest are reached as its descendants.
    file_.scenes.emplace_back().nodes = {0};
    file_.defaultScene = 0;
    for (int node = 0; node < std::ssize(model_.nodes); ++node) {
      AddNode(model_.nodes[node].name, model_.nodes[node].parent).translation =
          Numbers(RightHanded(model_.Offset(node)));
    }
    model_.skins.empty() ? AddRigidMeshes() : AddSkinnedMeshes();
    for (const ModelClip& clip : model_.clips) AddClip(clip);
    std::ostringstream bytes;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, bytes, false, true);
    return bytes.str();
  }

 private:
  // The parent must have been added already. The reference returned lasts only until the next node
  // is added, since the vector may then move.
  tinygltf::Node& AddNode(const std::string& name, int parent) {
    // Before the node is appended, the size of the list is the index it will get.
    if (parent >= 0) file_.nodes[parent].children.push_back(file_.nodes.size());
    file_.nodes.emplace_back().name = name;
    return file_.nodes.back();
  }

  template <class T>
  int AddAccessor(const std::vector<T>& items, int type, int target = 0,
                  int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    // Offsets need no padding because the element types used here are all multiples of four bytes
    // long, which keeps the alignment glTF asks for. T must also agree with `type` and
    // `component`, which nothing here checks.
    std::vector<unsigned char>& data = file_.buffers[0].data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = file_.bufferViews.size() - 1;
    accessor.componentType = component;
    accessor.type = type;
    accessor.count = items.size();
    return file_.accessors.size() - 1;
  }

  void AddAttributes(const std::vector<Vertex>& vertices, const Vec3& origin,
                     std::map<std::string, int>& attributes) {
    const auto add = [&](const char* name, int type, const auto& read,
                         int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
      std::vector<decltype(read(vertices[0]))> items;
      for (const Vertex& vertex : vertices) items.push_back(read(vertex));
      attributes[name] = AddAccessor(items, type, TINYGLTF_TARGET_ARRAY_BUFFER, component);
    };
    Bounds bounds = Bounds::Nothing();
    // Measured after the change of hand, because negating x swaps its limits: 1 to 3 becomes -3 to
    // -1. glTF requires these limits for positions.
    for (const Vertex& vertex : vertices) bounds.Include(RightHanded(vertex.position - origin));
    add("POSITION", TINYGLTF_TYPE_VEC3, [&](const Vertex& v) { return RightHanded(v.position - origin); });
    // The last accessor is still the positions here, so this must come before the next add.
    file_.accessors.back().minValues = Numbers(bounds.min);
    file_.accessors.back().maxValues = Numbers(bounds.max);
    add("NORMAL", TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return RightHanded(v.normal); });
    add("COLOR_0", TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return glm::clamp(v.colour, 0.0f, 1.0f); });
    // Texture coordinates in glTF start at the top of the image, so v is turned over.
    add("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return Vec2(v.uv.x, 1.0f - v.uv.y); });
    // Props carry no joints. For skins, joint 0 is node 1, so node indices drop by one below, and
    // the max keeps node 0, which unused slots hold by default, from wrapping round as an unsigned
    // number.
    if (model_.skins.empty()) return;
    // Every node but the root is a joint.
    add(
        "JOINTS_0", TINYGLTF_TYPE_VEC4,
        [](const Vertex& v) { return glm::u16vec4(glm::max(v.nodes - 1, 0)); },
        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    add("WEIGHTS_0", TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return v.weights; });
  }

  tinygltf::Primitive AddPrimitive(const Mesh& mesh, const Vec3& origin) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Corners merge only when all their bytes agree, so a difference in normal, colour or uv keeps
    // them apart. The keys point into `mesh`, which must not change meanwhile.
    std::unordered_map<std::string_view, uint32_t> known;
    for (const Triangle& triangle : mesh) {
      // Negating x turns triangles inside out; taking the corners in the order 0, 2, 1 turns them
      // back.
      for (const int corner : {0, 2, 1}) {
        const Vertex& vertex = triangle.corners[corner];
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [entry, added] = known.emplace(bytes, vertices.size());
        if (added) vertices.push_back(vertex);
        indices.push_back(entry->second);
      }
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    AddAttributes(vertices, origin, primitive.attributes);
    // The first triangle speaks for the whole mesh, which AddMesh has sorted by finish and never
    // passes on empty.
    const auto [material, added] = materials_.emplace(mesh[0].finish, file_.materials.size());
    if (added) file_.materials.push_back(MaterialFor(mesh[0].finish));
    primitive.material = material->second;
    return primitive;
  }

  // -1 when no triangle belongs to it.
  int AddMesh(const std::string& name, const Vec3& origin,
              const std::function<bool(const Triangle&)>& belongs) {
    std::map<Finish, Mesh> by_finish;
    for (const Triangle& triangle : model_.mesh) {
      if (belongs(triangle)) by_finish[triangle.finish].push_back(triangle);
    }
    if (by_finish.empty()) return -1;
    file_.meshes.emplace_back().name = name;
    for (const auto& [finish, mesh] : by_finish)
      file_.meshes.back().primitives.push_back(AddPrimitive(mesh, origin));
    return file_.meshes.size() - 1;
  }

  void AddRigidMeshes() {
    for (int node = 0; node < std::ssize(model_.nodes); ++node) {
      // Vertices are stored relative to the node's pivot: one at height 3 under a pivot at height
      // 2 is written as 1. A triangle goes wholly to the first node of its first corner.
      file_.nodes[node].mesh =
          AddMesh(model_.nodes[node].name, model_.nodes[node].pivot,
                  [&](const Triangle& triangle) { return triangle.corners[0].nodes[0] == node; });
    }
  }

  void AddSkinnedMeshes() {
    tinygltf::Skin& skin = file_.skins.emplace_back();
    std::vector<Mat4> unbind;
    for (int node = 1; node < std::ssize(model_.nodes); ++node) {
      skin.joints.push_back(node);
      // Nodes are neither turned nor scaled at rest, so undoing the rest pose takes only a shift
      // by the negated pivot. The matrices must be in the order of the joints.
      unbind.push_back(PoseMatrix(-RightHanded(model_.nodes[node].pivot), kNoRotation, kOne));
    }
    skin.skeleton = 1;
    skin.inverseBindMatrices = AddAccessor(unbind, TINYGLTF_TYPE_MAT4);
    for (int index = 0; index < std::ssize(model_.skins); ++index) {
      // The origin is zero because skinned vertices stay in the model's space, from which the
      // matrices above start.
      const int mesh = AddMesh(model_.skins[index], kZero,
                               [&](const Triangle& triangle) { return triangle.skin == index; });
      if (mesh < 0) continue;
      tinygltf::Node& node = AddNode(model_.skins[index], 0);
      node.mesh = mesh;
      node.skin = 0;
    }
  }

  // Whether any clip takes the channel from rest. All clips then write it, so none inherits another's pose.
  bool IsAnimated(int node, Vec3 NodePose::*channel) const {
    return std::ranges::any_of(model_.clips, [&](const ModelClip& clip) {
      return std::ranges::any_of(
          clip.frames, [&](const Pose& pose) { return pose[node].*channel != NodePose().*channel; });
    });
  }

  // Most channels of most clips stand still, so sharing equal keys keeps the file small and quick to read.
  template <class T>
  int AddKeys(const std::vector<T>& keys, int type) {
    const std::string bytes(reinterpret_cast<const char*>(keys.data()), keys.size() * sizeof(T));
    // The size is read before AddAccessor appends exactly one accessor, so it is the index of the
    // new one. The type is part of the key because equal bytes can stand for different kinds of
    // value.
    const auto [entry, added] = keys_.emplace(std::pair(type, bytes), file_.accessors.size());
    if (added) AddAccessor(keys, type);
    return entry->second;
  }

  int AddTimes(float seconds, size_t keys) {
    std::vector<float> times;
    // Needs at least two keys, or it would divide by zero. Three keys over 2 seconds fall at 0, 1
    // and 2.
    for (size_t key = 0; key < keys; ++key) times.push_back(seconds * (key / (keys - 1.0f)));
    const int accessor = AddKeys(times, TINYGLTF_TYPE_SCALAR);
    file_.accessors[accessor].minValues = {0.0};
    file_.accessors[accessor].maxValues = {seconds};
    return accessor;
  }

  template <int N>
  void AddChannel(float seconds, int node, const char* path, std::vector<Vec<N>> keys) {
    // A channel that holds still needs just its first and last key, which keeps the clip at its
    // full length. There must be at least one key to compare with.
    if (std::ranges::count(keys, keys[0]) == std::ssize(keys)) keys.resize(2);
    tinygltf::Animation& animation = file_.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = animation.samplers.size();
    channel.target_node = node;
    channel.target_path = path;
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = AddTimes(seconds, keys.size());
    sampler.output = AddKeys(keys, N == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4);
  }

  void AddClip(const ModelClip& clip) {
    file_.animations.emplace_back().name = clip.name;
    for (int node = 1; node < std::ssize(model_.nodes); ++node) {
      std::vector<Vec3> places, scales;
      std::vector<Vec4> turns;
      for (const Pose& pose : clip.frames) {
        // An animated translation replaces the node's own in glTF, so the rest offset has to be
        // added to the move.
        places.push_back(RightHanded(model_.Offset(node) + pose[node].move));
        scales.push_back(pose[node].scale);
        const Vec4 turn = RightHanded(FromEuler(pose[node].turn));
        // A quaternion and its negative are the same rotation. Choosing the sign nearer the
        // previous key stops players from interpolating the long way round.
        turns.push_back(turns.empty() ? turn : turn * Sign(Dot(turn, turns.back())));
      }
      if (IsAnimated(node, &NodePose::move)) AddChannel(clip.seconds, node, "translation", places);
      if (IsAnimated(node, &NodePose::turn)) AddChannel(clip.seconds, node, "rotation", turns);
      if (IsAnimated(node, &NodePose::scale)) AddChannel(clip.seconds, node, "scale", scales);
    }
    // glTF does not allow an animation without channels, so a clip is dropped when no channel of
    // the model is animated.
    if (file_.animations.back().channels.empty()) file_.animations.pop_back();
  }

  const Model& model_;
  tinygltf::Model file_;
  std::map<Finish, int> materials_;
  std::map<std::pair<int, std::string>, int> keys_;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return GlbWriter(model).Write(); }

}  // namespace pipkin::bake
