#pragma once

#include "platform/scene/serialised.h"

namespace pipkin::TuftwickGroomingTool {

// The section `fur` of settings/build.yaml.
struct FurBuildSettings {
  // Defined with the classes, where reading content is compiled anyway.
  static FurBuildSettings read();

  enum class Pipeline { BuiltIn, Universal, HighDefinition };

  Pipeline pipeline = Pipeline::BuiltIn;
  // Keeps the animals in their pre-made coats, as on a device without the means to grow fur.
  bool force_fallback = false;
  SERIALISED(pipeline, force_fallback);
};

}  // namespace pipkin::TuftwickGroomingTool
