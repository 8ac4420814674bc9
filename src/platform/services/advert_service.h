#pragma once

#include <optional>
#include <set>

#include "platform/services/adverts.h"

namespace pipkin {

// The state behind the advert stand-in.
class AdvertService {
 public:
  static AdvertService& Current() { return *current_; }

  AdvertService() { current_ = this; }
  ~AdvertService() { current_ = nullptr; }
  AdvertService(const AdvertService&) = delete;

  // Closes a card that was tapped, and gives the answers that are owed.
  void BeginFrame();
  // Calls it when the next frame begins.
  void Answer(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

  // A full-screen advert or a video.
  struct Card {
    bool video = false;
    bool rewarding = false;
    std::function<void(bool watched_to_end)> on_close;
    // By a finger or the back key that came down after it opened.
    bool pressed = false;
    bool dismissed = false;
  };
  // Why no card can be shown now, or nothing once this one is up.
  std::optional<std::string> TryToShow(const std::string& name, bool loaded, Card wanted);

  std::optional<Card> card;
  std::vector<std::weak_ptr<BannerAdvert>> banners;
  std::set<std::string> loaded_videos;
  bool videos_started = false;
  Adverts::Outcomes outcomes;
  Adverts::Record record;

 private:
  bool CardTapped();

  static inline AdvertService* current_ = nullptr;

  std::vector<std::function<void()>> answers_;
};

}  // namespace pipkin
