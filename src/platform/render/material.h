#pragma once

#include <map>
#include <optional>

#include "platform/assets/assets.h"
#include "platform/math/color.h"

namespace pipkin {

class GpuBuffer;
class Texture;

// Values for a shader's uniforms, by name. Those that the shader lacks are ignored.
struct MaterialValues {
  template <class T>
  using Named = std::map<std::string, T, std::less<>>;

  Named<float> numbers;
  Named<Vec4> vectors;
  Named<Color> colors;  // Shaders get them linear.
  Named<Mat4> matrices;
  Named<Ref<Texture>> textures;         // An absent one reads as white.
  Named<Ref<const GpuBuffer>> buffers;  // By the name of the storage block.
};

// What a new colour and the one already drawn are multiplied by. In content: Opaque, Alpha, Premultiplied,
// Additive or Multiply.
struct Blend {
  enum class Factor { Zero = 0, One = 1, TargetColor = 2, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

  Factor source = Factor::One;
  Factor target = Factor::Zero;

  bool operator==(const Blend&) const = default;
};
void ReadValue(Blend& blend, const DataNode& node, const Reading& reading);

// A shader with its values and drawing state, in materials/<name>.yaml:
//
//   shader: common/lit             # the default; docs/RENDERING.md lists the common ones
//   colors: {_Color: leaf}         # also numbers and vectors
//   textures: {_MainTex: world/grass}
//   keywords: [_ALPHATEST_ON]
//   blend: Alpha
//   depth_write: false
//   cull: None
class Material : public Asset, public MaterialValues {
 public:
  static constexpr std::string_view kFolder = "materials";

  static constexpr char kLitShader[] = "common/lit";

  // Low queues are drawn first; those from kBlendedQueue on back to front, after the sky and without shadow.
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kBlendedQueue = 2501;
  static constexpr int kUsualBlendedQueue = 3000;

  enum class Cull { Back, Front, None };

  explicit Material(std::string shader_name = kLitShader);
  // Shares nothing that can be changed. Give it to Assets::Keep, or see Renderer::OwnMaterial.
  std::unique_ptr<Material> Copy() const { return std::make_unique<Material>(*this); }

  std::string shader;
  std::vector<std::string> keywords;
  Blend blend;
  bool depth_write = true;
  bool depth_test = true;
  Cull cull = Cull::Back;
  int queue = -1;  // -1 for the usual one of its blend.
  bool repeat_textures = false;
  SERIALISED(shader, keywords, blend, depth_write, depth_test, cull, queue, repeat_textures, numbers, vectors,
             colors, textures);

  // Whether it has a value of that name. One of the lit shader always has "_Color" and "_MainTex", and every
  // material has its `blend` and `depth_write` as the numbers "_SrcBlend", "_DstBlend" and "_ZWrite".
  bool Has(std::string_view name) const;
  // What it lacks reads as zero, white or null.
  float GetNumber(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Texture* GetTexture(std::string_view name) const;
  void SetNumber(const std::string& name, float value);
  void SetVector(const std::string& name, const Vec4& value) { vectors[name] = value; }
  void SetColor(const std::string& name, const Color& value) { colors[name] = value; }
  void SetTexture(const std::string& name, Texture* value);
  // Slides a texture: it is the vector named after it with "_Offset" appended.
  void SetTextureOffset(const std::string& name, Vec2 offset) { SetVector(name + "_Offset", {offset, 0, 0}); }

  bool HasKeyword(std::string_view keyword) const;
  void SetKeyword(const std::string& keyword, bool on);

  // `queue`, with -1 worked out.
  int DrawQueue() const;
};

}  // namespace pipkin
