/*
 * Reads two sections of the build settings: the product afresh on each call, the adverts only
 * while their PerRun slot is empty.
 */
#include "platform/scene/fields.h"
#include "platform/scene/per_run.h"
#include "platform/services/adverts.h"
#include "platform/services/product.h"

namespace pipkin {

Product Product::Current() { return ReadSettings<Product>("build", "product"); }

const AdvertSettings& AdvertSettings::Current() {
  static PerRun<std::optional<AdvertSettings>> section;
  if (!*section) *section = ReadSettings<AdvertSettings>("build", "adverts");
  return **section;
}

}  // namespace pipkin
