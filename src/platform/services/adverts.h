#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/serialised.h"

// What the game asks of an advertising service, served by a stand-in that draws plainly labelled banners and
// cards. Every answer comes on the main thread at the start of a later frame, never from inside the call that
// asked. An advert lives as long as its handle, and at least until its event returns.
namespace pipkin {

// The `adverts` section of settings/build.yaml.
struct AdvertSettings {
  static const AdvertSettings& Current();

  // Switched off, the services start but every load fails.
  bool enabled = true;
  std::string banner_id, interstitial_id, rewarded_id, video_game_id;
  std::vector<std::string> test_devices;
  SERIALISED(enabled, banner_id, interstitial_id, rewarded_id, video_game_id, test_devices);
};

class Advert : public std::enable_shared_from_this<Advert> {
 public:
  Event<> loaded;
  Event<const std::string& /*message*/> failed_to_load;

  void Load();
  bool IsLoaded() const { return is_loaded_; }
  const std::string& UnitId() const { return unit_id_; }

 protected:
  explicit Advert(std::string unit_id) : unit_id_(std::move(unit_id)) {}

  bool is_loaded_ = false;

 private:
  std::string unit_id_;
};

// As wide as the screen. Once loaded it shows, unless it is hidden.
class BannerAdvert : public Advert {
 public:
  enum class Edge { Top, Bottom };
  // In the units of the interface, which is laid out on 480 by 800, turned with the screen.
  static constexpr float kHeight = 50.0f;

  static std::shared_ptr<BannerAdvert> Create(std::string unit_id, Edge edge);

  void Show() { hidden_ = false; }
  void Hide() { hidden_ = true; }
  bool Showing() const { return is_loaded_ && !hidden_; }

  const Edge edge;

 private:
  BannerAdvert(std::string unit_id, Edge at) : Advert(std::move(unit_id)), edge(at) {}

  bool hidden_ = false;
};

// Covers the screen and pauses the game until a tap closes it. Each load can be shown once.
class FullScreenAdvert : public Advert {
 public:
  enum class Kind { Interstitial, Rewarded };

  static std::shared_ptr<FullScreenAdvert> Create(std::string unit_id, Kind kind);

  // Either `failed_to_show` follows, or `opened`, perhaps `rewarded`, and `closed`.
  void Show();

  Event<const std::string& /*message*/> failed_to_show;
  Event<> opened;
  Event<int /*amount*/, const std::string& /*type*/> rewarded;
  Event<> closed;

 private:
  FullScreenAdvert(std::string unit_id, Kind kind) : Advert(std::move(unit_id)), kind_(kind) {}

  Kind kind_;
};

enum class VideoEnding { Completed, Skipped, Unknown };

// A second base class for a component that hears from the video service.
class VideoAdvertListener {
 public:
  using Text = const std::string&;

  virtual void OnInitializationComplete() {}
  virtual void OnInitializationFailed(Text /*error*/, Text /*message*/) {}
  virtual void OnVideoAdLoaded(Text /*placement*/) {}
  virtual void OnVideoAdFailedToLoad(Text /*placement*/, Text /*error*/, Text /*message*/) {}
  virtual void OnVideoAdShowFailure(Text /*placement*/, Text /*error*/, Text /*message*/) {}
  virtual void OnVideoAdShowStart(Text /*placement*/) {}
  virtual void OnVideoAdShowClick(Text /*placement*/) {}
  virtual void OnVideoAdShowComplete(Text /*placement*/, VideoEnding) {}

 protected:
  virtual ~VideoAdvertListener() = default;
};

namespace Adverts {

struct Audience {
  bool child_directed = false;
  std::vector<std::string> test_devices;
};
// `ready` is dropped when `owner` is destroyed first.
void Start(const Audience& audience, const Object* owner, std::function<void()> ready);

// Videos go by the name of their placement. A listener that has been destroyed hears no more.
void SetVideoPrivacy(const std::string& key, const std::string& value);
void StartVideos(const std::string& game_id, VideoAdvertListener& listener);
bool VideosStarted();
void LoadVideo(const std::string& placement, VideoAdvertListener& listener);
// Like a full-screen advert, it pauses the game and uses up its load.
void ShowVideo(const std::string& placement, VideoAdvertListener& listener);

// A full-screen advert or a video is up.
bool Covering();
bool BannerShowing(BannerAdvert::Edge edge);

// For tests: how things turn out from now on.
struct Outcomes {
  bool videos_start = true;
  bool adverts_load = true;
  bool videos_load = true;
  bool shows = true;
  // Otherwise there is no reward, and a video counts as skipped.
  bool watched_to_end = true;
  // Without waiting for a tap.
  bool closes_itself = false;
};
Outcomes& Script();

// For tests: what the game has asked for.
struct Record {
  Audience audience;
  std::string video_game_id;
  std::vector<std::string> video_privacy;  // "key=value"
  // Unit ids and placements, in order.
  std::vector<std::string> requested;
  std::vector<std::string> shown;
};
const Record& History();

}  // namespace Adverts
}  // namespace pipkin
