/*
 * Fills in the usual gust texture when first asked, and keeps it in `windTex`.
 */
#include "fur/data/fur_settings.h"

#include "platform/render/texture.h"

namespace pipkin::TuftwickGroomingTool {

Texture* WindProperties::getWindTexture() {
  if (!windTex) windTex = Assets::Load<Texture>("fur/WindTexProceduralFur");
  return windTex;
}

}  // namespace pipkin::TuftwickGroomingTool
