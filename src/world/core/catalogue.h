#pragma once

#include <unordered_map>

#include "platform/assets/assets.h"
#include "platform/scene/per_run.h"

namespace pipkin::Thornmere {

inline constexpr std::string_view kCharacters = "world/Characters";
inline constexpr std::string_view kConstructions = "world/Constructions";
inline constexpr std::string_view kItems = "world/Items";
inline constexpr std::string_view kPlants = "world/Plants";

// The definitions of one class that some folders hold, in order and by id.
template <class Data>
class Catalogue {
 public:
  void Load(std::initializer_list<std::string_view> folders) {
    *this = {};
    for (std::string_view folder : folders) {
      for (Data* data : Assets::LoadAll<Data>(folder)) {
        all_.push_back(data);
        if (!data->id.empty()) by_id_.try_emplace(data->id, data);
      }
    }
  }

  const std::vector<Data*>& All() const { return all_; }

  // The first of that id, or null.
  Data* Get(const std::string& id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : found->second;
  }

 private:
  std::vector<Data*> all_;
  std::unordered_map<std::string, Data*> by_id_;
};

}  // namespace pipkin::Thornmere
