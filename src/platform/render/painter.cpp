/*
 * Draws meshes and full-target passes with OpenGL. SetFrame and SetInstances upload what many
 * draws share; Use then picks a shader variant and sets a material's values, textures and state,
 * and DrawMesh or CoverTarget draws with them. Since all this lives in the GL context, a draw uses
 * whatever the last Use left there. One vertex array serves all meshes and is laid out anew for
 * each draw.
 */
#include "platform/render/painter.h"

#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer.h"
#include "platform/gpu/gpu_program.h"
#include "platform/render/draw_target.h"
#include "platform/render/frame_block.h"
#include "platform/render/mesh.h"

namespace pipkin {
namespace {

constexpr int kFrameBinding = 0;
constexpr int kVertexStream = 0;
constexpr int kInstanceStream = 1;
// Inputs 0 to 11 belong to the vertex and the rest to the instance. OpenGL promises at least 16,
// which leaves room for four rows.
constexpr int kFirstInstanceInput = 12;

GLenum ToGl(Blend::Factor factor) {
  switch (factor) {
    case Blend::Factor::Zero:
      return GL_ZERO;
    case Blend::Factor::TargetColor:
      return GL_DST_COLOR;
    case Blend::Factor::SourceAlpha:
      return GL_SRC_ALPHA;
    case Blend::Factor::OneMinusSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    default:
      return GL_ONE;
  }
}

void Switch(GLenum ability, bool on) { on ? glEnable(ability) : glDisable(ability); }

// Sets every state that a material governs, even to its default, so nothing lingers from the one
// before.
void SetState(const Material& material) {
  Switch(GL_BLEND, material.blend != Blend());
  // Alpha has factors of its own and gathers coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75.
  glBlendFuncSeparate(ToGl(material.blend.source), ToGl(material.blend.target), GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, material.depth_test);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(material.depth_write);
  Switch(GL_CULL_FACE, material.cull != Material::Cull::None);
  glCullFace(material.cull == Material::Cull::Front ? GL_FRONT : GL_BACK);
  // DrawMesh changes this for mirrored objects, so it has to run after Use.
  glFrontFace(GL_CW);
}

void AddValues(const MaterialValues& from, ShaderValues& to) {
  for (const auto& [name, number] : from.numbers) to.Set(name, number);
  for (const auto& [name, vector] : from.vectors) to.Set(name, vector);
  // Colours are made linear here; plain vectors are passed on as they are.
  for (const auto& [name, color] : from.colors) to.Set(name, color.Linear());
  for (const auto& [name, matrix] : from.matrices) to.Set(name, matrix);
}

template <class T>
T* OwnOrGlobal(const MaterialValues::Named<Ref<T>>& own, const MaterialValues::Named<Ref<T>>& global,
               std::string_view name) {
  for (const auto* values : {&own, &global}) {
    const auto found = values->find(name);
    // An entry that holds null counts as missing, so the global one can still step in.
    if (found != values->end() && found->second) return found->second;
  }
  return nullptr;
}

Material SmoothingMaterial() {
  Material material("common/smooth_edges");
  material.depth_test = false;
  return material;
}

}  // namespace

Painter::Painter() : white_(Image::Filled({1, 1}, kWhite)), smoothing_(SmoothingMaterial()) {
  glGenBuffers(1, &frame_buffer_);
  glGenBuffers(1, &instance_buffer_);
  // The core profile wants a vertex array bound even for a draw that reads no inputs.
  glGenVertexArrays(1, &no_inputs_);
  glGenVertexArrays(1, &mesh_inputs_);
  glBindVertexArray(mesh_inputs_);
  for (size_t row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
    glEnableVertexAttribArray(kFirstInstanceInput + row);
    glVertexAttribFormat(kFirstInstanceInput + row, 4, GL_FLOAT, GL_FALSE, row * sizeof(Vec4));
    glVertexAttribBinding(kFirstInstanceInput + row, kInstanceStream);
  }
  // Steps on once for each instance instead of each vertex.
  glVertexBindingDivisor(kInstanceStream, 1);
  glBindVertexArray(0);
  // Gives the frame buffer contents and sets `has_lamps_` before the first Use can read it.
  SetFrame({}, nullptr);
}

Painter::~Painter() {
  glDeleteVertexArrays(1, &mesh_inputs_);
  glDeleteVertexArrays(1, &no_inputs_);
  glDeleteBuffers(1, &instance_buffer_);
  glDeleteBuffers(1, &frame_buffer_);
}

void Painter::SetFrame(const FrameBlock& frame, const DrawTarget* shadows) {
  // Only the pointer is kept, so the target must outlive the draws of this frame.
  shadows_ = shadows;
  // Lamps must be filled from the front: a zero first light counts as none.
  has_lamps_ = frame.lamp_lights[0] != Vec4();
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frame_buffer_);
  // New storage each time lets draws already issued keep the old contents.
  glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

// Replaces the earlier list; DrawMesh counts `first_instance` from the start of this one.
void Painter::SetInstances(std::span<const Instance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
}

// Makes the material ready for the draws that follow. False means that the shader could not be had
// and nothing was set, so the caller must not draw. `texture` goes before the material's own
// _MainTex, and that before the global one.
bool Painter::Use(const Material& material, const Texture* texture, Lighting lighting) {
  if (!texture) texture = OwnOrGlobal(material.textures, globals.textures, "_MainTex");
  // The software renderer runs both sides of every branch, so what is not needed is compiled out.
  Keywords keywords;
  for (const std::string& keyword : material.keywords) keywords.Set(keyword, true);
  keywords.Set("TEXTURED", texture != nullptr);
  keywords.Set("BLENDED", material.blend != Blend());
  // Each variant stalls a frame when it is first drawn, so light makes none of what is unlit.
  if (!material.HasKeyword("UNLIT")) {
    keywords.Set("SHADOWED", shadows_ && lighting.receives_shadows);
    keywords.Set("LAMPS", has_lamps_);
    keywords.Set("COARSE", has_lamps_ && lighting.coarse);
  }
  GpuProgram* program = GpuProgram::Load("shaders/" + material.shader + ".glsl", keywords);
  if (!program) return false;
  program->Use();

  ShaderValues values;
  // White first, then the globals, then the material, from the most general value to the most
  // particular.
  values.Set("_Color", Vec4(1.0f));
  AddValues(globals, values);
  AddValues(material, values);
  program->SetAll({&values});
  for (const GpuProgram::Slot& sampler : program->Samplers()) {
    if (sampler.text == "shadow_map") {
      program->BindTexture(sampler.name, shadows_ ? shadows_->TextureHandle() : 0);
      continue;
    }
    const Texture* read =
        sampler.text == "_MainTex" ? texture : OwnOrGlobal(material.textures, globals.textures, sampler.text);
    (read ? *read : white_)
        .Bind(sampler.binding, material.repeat_textures ? Texture::Edge::Repeat : Texture::Edge::Clamp);
  }
  for (const GpuProgram::Slot& block : program->StorageBlocks()) {
    const GpuBuffer* buffer = OwnOrGlobal(material.buffers, globals.buffers, block.text);
    if (buffer) program->BindBuffer(block.name, *buffer);
  }
  SetState(material);
  return true;
}

// Works on the bound vertex array. Every vertex input is visited, because those of the last mesh
// are still switched on and could read past this one's data.
void Painter::SetLayout(const VertexLayout& layout) {
  for (int location = 0; location < kFirstInstanceInput; ++location) {
    const auto input = std::ranges::find(layout.inputs, location, &VertexLayout::Input::location);
    if (input == layout.inputs.end()) {
      glDisableVertexAttribArray(location);
      continue;
    }
    glEnableVertexAttribArray(location);
    glVertexAttribFormat(location, input->floats, GL_FLOAT, GL_FALSE, input->offset);
    glVertexAttribBinding(location, kVertexStream);
  }
}

void Painter::DrawMesh(const MeshDraw& draw, bool mirrored, int first_instance, int instances) {
  const Mesh& mesh = *draw.mesh;
  const GLuint vertices = (draw.vertices ? *draw.vertices : mesh.VertexBuffer()).Id();
  const GLuint indices = mesh.IndexBuffer().Id();
  glBindVertexArray(mesh_inputs_);
  SetLayout(mesh.Layout());
  glBindVertexBuffer(kVertexStream, vertices, 0, mesh.Layout().stride);
  // The offset makes the shader's first instance the one at `first_instance`, so several batches
  // can share one upload.
  glBindVertexBuffer(kInstanceStream, instance_buffer_, first_instance * sizeof(Instance), sizeof(Instance));
  // The bound vertex array remembers this buffer, so it must be bound after the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  // A mirrored object turns its triangles round, and without this culling would remove the wrong
  // side.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  // Here the counts come from the GPU buffer, and `part` and `instances` are not used.
  if (draw.arguments) {
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, draw.arguments->Id());
    glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
  } else {
    const MeshPart& part = mesh.Data().parts[draw.part];
    // OpenGL wants the start in bytes: first index 36 is at 36 * 4 = 144.
    glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(part.first * sizeof(uint32_t)), instances);
  }
  glBindVertexArray(0);
}

// Draws one triangle without any vertex data, so the shader in use must make the corners from the
// vertex number. Culling is off because their winding is not known here; the next Use sets it
// again.
void Painter::CoverTarget() {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(no_inputs_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void Painter::CopySmoothed(const DrawTarget& scene) {
  if (!Use(smoothing_)) return;
  // Its one sampler has unit 0.
  glActiveTexture(GL_TEXTURE0);
  // This must follow Use, which binds a texture of its own to the sampler.
  glBindTexture(GL_TEXTURE_2D, scene.TextureHandle());
  CoverTarget();
}

}  // namespace pipkin
