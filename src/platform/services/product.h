#pragma once

#include <string>

#include "platform/scene/serialised.h"

namespace pipkin {

// The `product` section of settings/build.yaml.
struct Product {
  static Product Current();

  std::string name;
  std::string package_id;
  std::string version;
  // Followed by a package id, it is that product's page in the store. Empty when there is no store.
  std::string store_link_prefix;
  SERIALISED(name, package_id, version, store_link_prefix);

  // Empty when there is no store.
  std::string StoreLink() const { return store_link_prefix.empty() ? "" : store_link_prefix + package_id; }
};

}  // namespace pipkin
