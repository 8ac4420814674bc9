#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/shader_values.h"

namespace pipkin {

class GpuBuffer;
class ShaderSource;

// One compiled variant of a GLSL ES 3.10 file. The file holds both stages, under `#ifdef VERTEX` and
// `#ifdef FRAGMENT`, and needs no version or precision lines. Keywords are defined as 1.
//   #include "common/light.glsl"    Beside this file, below its top folder, or below the content folder.
//   buffer nodes { uint words[]; };  At the start of a line, it is given std430 layout and a binding.
class GpuProgram {
 public:
  // `path` is such as "shaders/common/lit.glsl". Compiled on first request and kept until the application
  // ends. Null, after one error line that names file and line, when it is faulty.
  static GpuProgram* Load(std::string_view path, const Keywords& keywords = {});
  // One kernel of a compute program, in groups of `local_size` threads.
  static GpuProgram* LoadKernel(std::string_view path, std::string_view kernel, Int3 local_size,
                                const Keywords& keywords);

  ~GpuProgram();
  GpuProgram(const GpuProgram&) = delete;

  unsigned Id() const { return id_; }
  void Use() const;

  // Names that the program does not use are ignored throughout. Setting an unchanged value is cheap.
  bool Has(ShaderName name) const { return Find(name) != nullptr; }
  void Set(ShaderName name, const ShaderValue& value);
  // Gives every uniform its value from the first set that has it, or else zero.
  void SetAll(std::initializer_list<const ShaderValues*> sets);

  // Each sampler has a texture unit of its own. These bindings last until another program makes its own.
  void BindTexture(ShaderName name, unsigned texture_id) const;
  void BindBuffer(ShaderName name, const GpuBuffer& buffer) const;

  struct Slot {
    ShaderName name;
    std::string text;
    int binding;  // The texture unit or the storage binding.
    unsigned target;
  };
  const std::vector<Slot>& Samplers() const { return samplers_; }
  const std::vector<Slot>& StorageBlocks() const { return blocks_; }

 private:
  struct Uniform {
    ShaderName name;
    int location;
    unsigned type;
    int length;
    ShaderValue value;
  };
  struct Stage {
    unsigned type;
    std::string preamble;
  };

  GpuProgram();
  static GpuProgram* Variant(std::string_view path, const Keywords& keywords,
                             const std::vector<Stage>& stages);
  bool Build(const ShaderSource& source, const std::string& defines, const std::vector<Stage>& stages);
  void ListUniforms();
  void ListStorageBlocks();
  const Uniform* Find(ShaderName name) const;
  void Upload(Uniform& uniform, const ShaderValue& value) const;

  unsigned id_;
  std::vector<Uniform> uniforms_;  // In order of name.
  std::vector<Slot> samplers_;
  std::vector<Slot> blocks_;
};

}  // namespace pipkin
