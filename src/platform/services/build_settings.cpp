#include "platform/scene/fields.h"
#include "platform/scene/per_run.h"
#include "platform/services/adverts.h"
#include "platform/services/product.h"

namespace pipkin {
namespace {

template <class T>
const T& Section(std::string_view name) {
  static PerRun<std::optional<T>> section;
  if (!*section) *section = ReadSettings<T>("build", name);
  return **section;
}

}  // namespace

const Product& Product::Current() { return Section<Product>("product"); }
const AdvertSettings& AdvertSettings::Current() { return Section<AdvertSettings>("adverts"); }

}  // namespace pipkin
