#pragma once

#include <map>

#include "platform/scene/per_run.h"
#include "world/ui/ui_panel.h"

namespace pipkin {
class Texture;
class UiImage;
}  // namespace pipkin

namespace pipkin::Thornmere {

// Shows the text or the picture of a readable item, and keeps taps from the world's objects meanwhile.
class ReadPanel : public UIPanel {
 public:
  static constexpr int kTextReader = 0;
  static constexpr int kPictureReader = 1;

  // Of two with one number, the later. Null for none.
  static ReadPanel* Get(int id = kTextReader);
  static bool IsAnyVisible();

  int panel_id = kTextReader;
  Ref<UiText> title;
  Ref<UiText> desc;  // Optional, as is the image.
  Ref<UiImage> image;
  SERIALISED_AFTER(UIPanel, panel_id, title, desc, image);

  void ShowPanel(const std::string& heading, const std::string& body);
  void ShowPanel(const std::string& heading, Texture* picture);
  void ClickOK() { Hide(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Open(const std::string& heading, const std::string& body, Texture* picture);

  static inline PerRun<std::map<int, Ref<ReadPanel>>> panel_list;
};

}  // namespace pipkin::Thornmere
