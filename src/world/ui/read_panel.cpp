/*
 * Shows a heading with either a text or a picture, on panels that are looked up by id. Panels
 * register on creation and leave the list on destruction, so `panel_id` must stay the same in
 * between.
 */
#include "world/ui/read_panel.h"

#include "world/ui/parts.h"

namespace pipkin::Thornmere {

ReadPanel* ReadPanel::Get(int id) {
  // Searched with find, as indexing would add an empty entry for an unknown id.
  const auto found = panel_list->find(id);
  return found == panel_list->end() ? nullptr : found->second.Get();
}

bool ReadPanel::IsAnyVisible() {
  return std::ranges::any_of(*panel_list,
                             [](const auto& entry) { return entry.second && entry.second->IsVisible(); });
}

void ReadPanel::OnCreate() {
  UIPanel::OnCreate();
  (*panel_list)[panel_id] = this;
}

void ReadPanel::OnDestroy() { panel_list->erase(panel_id); }

void ReadPanel::ShowPanel(const std::string& heading, const std::string& body) {
  Open(heading, body, nullptr);
}

void ReadPanel::ShowPanel(const std::string& heading, Texture* picture) { Open(heading, "", picture); }

void ReadPanel::Open(const std::string& heading, const std::string& body, Texture* picture) {
  Parts::Write(title, heading);
  Parts::Write(desc, body);
  // A null picture switches off the image left by an earlier reading.
  Parts::Picture(image, picture);
  Show();
}

}  // namespace pipkin::Thornmere
