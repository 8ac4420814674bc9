/*
 * Loads fur programs by name and gives each caller its own copy, or an empty program if loading
 * fails.
 */
#include "fur/data/shader_id.h"

#include "platform/compute/compute_program.h"

namespace pipkin::TuftwickGroomingTool {

std::unique_ptr<ComputeProgram> copyProgram(std::string_view name) {
  const auto* loaded = Assets::Load<ComputeProgram>("fur/" + std::string(name));
  return loaded ? loaded->Copy() : std::make_unique<ComputeProgram>();
}

}  // namespace pipkin::TuftwickGroomingTool
