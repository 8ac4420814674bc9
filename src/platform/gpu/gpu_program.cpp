/*
 * Compiles shader text into program variants, keeps them for the run, and feeds them uniforms,
 * textures and buffers. Load and LoadKernel both go through Variant, which builds a variant on
 * first request and afterwards finds it in a shared table. Build compiles and links, then lists
 * the uniforms, samplers and storage blocks, and the setters work from those lists. Each uniform
 * remembers its last value, so Upload can skip what the program already holds.
 */
#include "platform/gpu/gpu_program.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/gpu/gpu_census.h"
#include "platform/gpu/shader_source.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

constexpr char kVersion[] = "#version 310 es\n";
constexpr char kPrecision[] =
    "precision highp float; precision highp int; precision highp sampler2D; precision highp sampler3D;\n"
    "precision highp sampler2DShadow; precision highp sampler2DArray;\n";
// Both sizes include the closing zero; a longer compiler log is cut off.
constexpr int kLongestName = 128;
constexpr int kLongestLog = 2048;

// Owns the programs. A null entry stands for a variant that failed to build.
PerRun<std::unordered_map<std::string, std::unique_ptr<GpuProgram>>> variants;

// 0 for a type that is no sampler.
GLenum TextureTarget(GLenum type) {
  switch (type) {
    case GL_SAMPLER_2D:
    case GL_SAMPLER_2D_SHADOW:
      return GL_TEXTURE_2D;
    case GL_SAMPLER_3D:
      return GL_TEXTURE_3D;
    case GL_SAMPLER_2D_ARRAY:
      return GL_TEXTURE_2D_ARRAY;
    case GL_SAMPLER_CUBE:
      return GL_TEXTURE_CUBE_MAP;
    default:
      return 0;
  }
}

}  // namespace

GpuProgram::GpuProgram() : id_(glCreateProgram()) { ++GpuCensus::Live().programs; }
GpuProgram::~GpuProgram() {
  glDeleteProgram(id_);
  --GpuCensus::Live().programs;
}

GpuProgram* GpuProgram::Load(std::string_view path, const Keywords& keywords) {
  return Variant(path, keywords,
                 {{GL_VERTEX_SHADER, "#define VERTEX 1\n"}, {GL_FRAGMENT_SHADER, "#define FRAGMENT 1\n"}});
}

GpuProgram* GpuProgram::LoadKernel(std::string_view path, std::string_view kernel, Int3 local_size,
                                   const Keywords& keywords) {
  // The define switches on the one section that ShaderSource wrapped in #ifdef KERNEL_<name>.
  // Kernel Blur in groups of 8, 8, 1 gets "#define KERNEL_Blur 1" and a layout line with those
  // sizes.
  const std::string preamble = fmt::format(
      "#define KERNEL_{} 1\nlayout(local_size_x = {}, local_size_y = {}, local_size_z = {}) in;\n", kernel,
      local_size.x, local_size.y, local_size.z);
  return Variant(path, keywords, {{GL_COMPUTE_SHADER, preamble}});
}

GpuProgram* GpuProgram::Variant(std::string_view path, const Keywords& keywords,
                                const std::vector<Stage>& stages) {
  const ShaderSource& source = ShaderSource::Of(path);
  if (source.Empty()) return nullptr;
  // A keyword that the text never mentions makes no variant of its own.
  std::string defines;
  for (const std::string& word : keywords.Words()) {
    // A plain text search, so a word inside a longer one counts too; that costs at most a spare
    // variant.
    if (source.Text().find(word) != std::string::npos) defines += "#define " + word + " 1\n";
  }
  // The key holds whatever can change the compiled text. The first preamble tells kernels and
  // group sizes apart; for a drawing program it is the same each time.
  const auto [place, is_new] = variants->try_emplace(std::string(path) + defines + stages[0].preamble);
  if (is_new) {
    std::unique_ptr<GpuProgram> program(new GpuProgram);
    // On failure the entry stays null, so later requests return null at once and the error is not
    // logged again.
    if (program->Build(source, defines, stages)) place->second = std::move(program);
  }
  return place->second.get();
}

bool GpuProgram::Build(const ShaderSource& source, const std::string& defines,
                       const std::vector<Stage>& stages) {
  std::array<char, kLongestLog> log{};
  GLint sound = GL_TRUE;
  for (const Stage& stage : stages) {
    // GL joins these in order. The version must come first, as GLSL allows only comments and
    // blanks before it, and the defines must precede the text that tests them. With no lengths
    // given, each string ends at its zero.
    const std::array texts{kVersion, kPrecision, defines.c_str(), stage.preamble.c_str(),
                           source.Text().c_str()};
    const GLuint shader = glCreateShader(stage.type);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &sound);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(id_, shader);
    // An attached shader is only marked here; GL frees it when the program goes.
    glDeleteShader(shader);
    // Stopping at once keeps the failed stage's log and status from being overwritten by the next
    // stage.
    if (!sound) break;
  }
  if (sound) {
    glLinkProgram(id_);
    glGetProgramiv(id_, GL_LINK_STATUS, &sound);
    glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
  }
  if (!sound) {
    Log::Error("{}", source.WithFileNames(log.data()));
    return false;
  }
  ListUniforms();
  ListStorageBlocks();
  return true;
}

void GpuProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0; i < count; ++i) {
    std::array<char, kLongestName> written{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, i, written.size(), nullptr, &length, &type, written.data());
    const int location = glGetUniformLocation(id_, written.data());
    if (location < 0) continue;  // A member of a block.
    std::string name = written.data();
    // GL reports an array as "lights[0]"; it is stored as "lights", so callers use the plain name.
    if (name.ends_with("[0]")) name.resize(name.rfind('['));
    if (const GLenum target = TextureTarget(type)) {
      // Units are dealt out in the order samplers are met: 0, 1, 2 and so on. They are set once
      // here and BindTexture relies on them afterwards.
      const int unit = static_cast<int>(samplers_.size());
      glProgramUniform1i(id_, location, unit);
      samplers_.push_back({name, name, unit, target});
    }
    // The empty value matches the zeros that a fresh link gives uniforms, so a first upload of
    // zero can be skipped. Samplers are listed here as well as in samplers_.
    uniforms_.push_back({name, location, type, length, {}});
  }
  // Names compare by hash, so this is hash order, not alphabetical. The binary search in Find
  // depends on it.
  std::ranges::sort(uniforms_, {}, &Uniform::name);
}

void GpuProgram::ListStorageBlocks() {
  GLint count = 0;
  glGetProgramInterfaceiv(id_, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
  for (int i = 0; i < count; ++i) {
    std::array<char, kLongestName> written{};
    glGetProgramResourceName(id_, GL_SHADER_STORAGE_BLOCK, i, written.size(), nullptr, written.data());
    const GLenum property = GL_BUFFER_BINDING;
    GLint binding = 0;
    // The binding is the one that ShaderSource wrote into the block's layout.
    glGetProgramResourceiv(id_, GL_SHADER_STORAGE_BLOCK, i, 1, &property, 1, nullptr, &binding);
    const std::string name = written.data();
    blocks_.push_back({name, name, binding, GL_SHADER_STORAGE_BUFFER});
  }
}

void GpuProgram::Use() const { glUseProgram(id_); }

const GpuProgram::Uniform* GpuProgram::Find(ShaderName name) const {
  const auto place = std::ranges::lower_bound(uniforms_, name, {}, &Uniform::name);
  return place != uniforms_.end() && place->name == name ? &*place : nullptr;
}

void GpuProgram::Set(ShaderName name, const ShaderValue& value) {
  // Find is const and yields a const pointer; its offset in the list gives the same entry
  // writable.
  if (const Uniform* uniform = Find(name)) Upload(uniforms_[uniform - uniforms_.data()], value);
}

void GpuProgram::SetAll(std::initializer_list<const ShaderValues*> sets) {
  const ShaderValue zero{};
  for (Uniform& uniform : uniforms_) {
    const ShaderValue* value = nullptr;
    for (const ShaderValues* set : sets) {
      // The earliest set that has the name wins, and null sets are skipped.
      if (set && !value) value = set->Find(uniform.name);
    }
    // Uploading zero for a missing value clears what an earlier user of this program left behind.
    Upload(uniform, value ? *value : zero);
  }
}

void GpuProgram::Upload(Uniform& uniform, const ShaderValue& value) const {
  if (uniform.value == value) return;
  uniform.value = value;
  const int at = uniform.location;
  const Vec4& v = value.Vector();

  if (uniform.type == GL_FLOAT_MAT4 || (uniform.type == GL_FLOAT_VEC4 && uniform.length > 1)) {
    const bool matrices = uniform.type == GL_FLOAT_MAT4;
    // In vec4 units: a mat4[2] needs 8, a vec4[5] needs 5.
    const size_t needed = uniform.length * (matrices ? 4 : 1);
    std::vector<Vec4> padded;
    const Vec4* columns = value.Columns().data();
    // GL reads the full length from the pointer, so a shorter value is padded with zeros: 3
    // vectors for a vec4[5] gain 2. Surplus vectors are not read.
    if (value.Columns().size() < needed) {
      padded.assign(value.Columns().begin(), value.Columns().end());
      padded.resize(needed);
      columns = padded.data();
    }
    return matrices ? glProgramUniformMatrix4fv(id_, at, uniform.length, GL_FALSE, &columns->x)
                    : glProgramUniform4fv(id_, at, uniform.length, &columns->x);
  }
  // clang-format off
  switch (uniform.type) {
    case GL_FLOAT: return glProgramUniform1f(id_, at, v.x);
    case GL_FLOAT_VEC2: return glProgramUniform2f(id_, at, v.x, v.y);
    case GL_FLOAT_VEC3: return glProgramUniform3f(id_, at, v.x, v.y, v.z);
    case GL_FLOAT_VEC4: return glProgramUniform4f(id_, at, v.x, v.y, v.z, v.w);
    case GL_BOOL: return glProgramUniform1i(id_, at, v.x != 0.0f);
    // Taken from the stored int, since a float would turn 16777217 into 16777216.
    case GL_INT: return glProgramUniform1i(id_, at, value.Whole());
    case GL_UNSIGNED_INT: return glProgramUniform1ui(id_, at, value.Whole());
    case GL_INT_VEC2: return glProgramUniform2i(id_, at, Truncate(v.x), Truncate(v.y));
    case GL_INT_VEC3: return glProgramUniform3i(id_, at, Truncate(v.x), Truncate(v.y), Truncate(v.z));
    // Samplers reach this through SetAll and pass in silence, because their textures come through
    // BindTexture.
    default: if (!TextureTarget(uniform.type)) Log::Error("Uniforms of type {:#x} cannot be set", uniform.type);
  }
  // clang-format on
}

void GpuProgram::BindTexture(ShaderName name, unsigned texture_id) const {
  const auto slot = std::ranges::find(samplers_, name, &Slot::name);
  if (slot == samplers_.end()) return;
  // The unit must be selected before the bind, which acts on the active unit. That unit stays
  // active afterwards.
  glActiveTexture(GL_TEXTURE0 + slot->binding);
  glBindTexture(slot->target, texture_id);
}

void GpuProgram::BindBuffer(ShaderName name, const GpuBuffer& buffer) const {
  const auto slot = std::ranges::find(blocks_, name, &Slot::name);
  if (slot != blocks_.end()) glBindBufferBase(slot->target, slot->binding, buffer.Id());
}

}  // namespace pipkin
