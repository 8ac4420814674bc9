/*
 * Turns the game's requests into answers queued on AdvertService, so that results come from a
 * later BeginFrame. Requests are recorded at once, while the outcome switches are read when the
 * answer runs. Full-screen adverts and videos meet in TryToShow, which lets one card up at a time.
 * Banners need no card and are found through a list of weak pointers.
 */
#include "platform/services/adverts.h"

#include <algorithm>
#include <utility>

#include "platform/services/advert_service.h"

namespace pipkin {
namespace {

constexpr int kRewardAmount = 1;
constexpr char kRewardType[] = "Reward";
constexpr char kNothingToShow[] = "No advert is available";

AdvertService& Service() { return AdvertService::Current(); }

// Passes on a call only while the listener lives.
class Hearer {
 public:
  // The cast goes sideways, from the listener to the Object that the same instance also is. A
  // listener that is no Object makes it throw std::bad_cast.
  explicit Hearer(VideoAdvertListener& listener)
      : listener_(&listener), life_(&dynamic_cast<Object&>(listener)) {}

  template <class Method, class... Args>
  void Tell(Method method, const Args&... args) const {
    if (life_) (listener_->*method)(args...);
  }

 private:
  VideoAdvertListener* listener_;
  Ref<Object> life_;
};

}  // namespace

void Advert::Load() {
  Service().record.requested.push_back(unit_id_);
  Service().Answer([weak = weak_from_this()] {
    // An advert whose last handle has gone gets no answer. Otherwise the lock keeps it alive while
    // its handlers run, even if one of them drops the handle.
    const std::shared_ptr<Advert> self = weak.lock();
    if (!self) return;
    // Set before the event, so that a handler of `loaded` can call Show straight away. A failed
    // load also clears an earlier one.
    self->is_loaded_ = AdvertSettings::Current().enabled && Service().outcomes.adverts_load;
    self->is_loaded_ ? self->loaded.Raise() : self->failed_to_load.Raise(kNothingToShow);
  });
}

std::shared_ptr<BannerAdvert> BannerAdvert::Create(std::string unit_id, Edge edge) {
  const std::shared_ptr<BannerAdvert> banner(new BannerAdvert(std::move(unit_id), edge));
  // Banners that have gone are cleared out here, when the next one is made; until then
  // BannerShowing passes over them.
  std::erase_if(Service().banners, [](const auto& old) { return old.expired(); });
  Service().banners.push_back(banner);
  return banner;
}

std::shared_ptr<FullScreenAdvert> FullScreenAdvert::Create(std::string unit_id, Kind kind) {
  return std::shared_ptr<FullScreenAdvert>(new FullScreenAdvert(std::move(unit_id), kind));
}

// From here on it keeps itself alive, so that whoever waits for the close gets it.
void FullScreenAdvert::Show() {
  const auto self = std::static_pointer_cast<FullScreenAdvert>(shared_from_this());
  // The load is used up by the call itself, not by the opening. Of two calls in a row the second
  // carries false and is refused, and a refusal for another reason costs the load too.
  Service().Answer([self, was_loaded = std::exchange(is_loaded_, false)] {
    const bool rewarding = self->kind_ == Kind::Rewarded;
    const auto on_close = [self, rewarding](bool watched_to_end) {
      // The reward comes before the close, so a handler of `closed` can already count on it.
      if (rewarding && watched_to_end) self->rewarded.Raise(kRewardAmount, kRewardType);
      self->closed.Raise();
    };
    const auto refusal =
        Service().TryToShow(self->UnitId(), was_loaded, {.rewarding = rewarding, .on_close = on_close});
    refusal ? self->failed_to_show.Raise(*refusal) : self->opened.Raise();
  });
}

namespace Adverts {

using Listener = VideoAdvertListener;

void Start(const Audience& audience, const Object* owner, std::function<void()> ready) {
  Service().record.audience = audience;
  // The event is there for Join, which ties the call to its owner.
  Event<> started;
  started.Join(owner, std::move(ready));
  Service().Answer([started] { started.Raise(); });
}

void SetVideoPrivacy(const std::string& key, const std::string& value) {
  Service().record.video_privacy.push_back(key + "=" + value);
}

void StartVideos(const std::string& game_id, Listener& listener) {
  Service().record.video_game_id = game_id;
  Service().Answer([hearer = Hearer(listener)] {
    Service().videos_started = Service().outcomes.videos_start;
    if (VideosStarted()) return hearer.Tell(&Listener::OnInitializationComplete);
    hearer.Tell(&Listener::OnInitializationFailed, "Unreachable", "The video service did not start");
  });
}

bool VideosStarted() { return Service().videos_started; }

void LoadVideo(const std::string& placement, Listener& listener) {
  Service().record.requested.push_back(placement);
  Service().Answer([placement, hearer = Hearer(listener)] {
    // Checked when the answer runs. Answers keep the order of the requests, so a load asked for
    // right after StartVideos finds the start already settled.
    if (!VideosStarted() || !AdvertSettings::Current().enabled || !Service().outcomes.videos_load) {
      return hearer.Tell(&Listener::OnVideoAdFailedToLoad, placement, "Unavailable", kNothingToShow);
    }
    Service().loaded_videos.insert(placement);
    hearer.Tell(&Listener::OnVideoAdLoaded, placement);
  });
}

void ShowVideo(const std::string& placement, Listener& listener) {
  // Loaded placements form a set: two loads of one placement before a show still allow one show.
  // The erase gives 1 for the first show and 0 for the next.
  const bool was_loaded = Service().loaded_videos.erase(placement) > 0;
  Service().Answer([placement, was_loaded, hearer = Hearer(listener)] {
    const auto on_close = [placement, hearer](bool watched_to_end) {
      hearer.Tell(&Listener::OnVideoAdShowComplete, placement,
                  watched_to_end ? VideoEnding::Completed : VideoEnding::Skipped);
    };
    const auto refusal = Service().TryToShow(placement, was_loaded, {.video = true, .on_close = on_close});
    if (refusal) return hearer.Tell(&Listener::OnVideoAdShowFailure, placement, "NotShown", *refusal);
    // The card is up by now and closes in a later BeginFrame, so the start is always told before
    // the completion.
    hearer.Tell(&Listener::OnVideoAdShowStart, placement);
  });
}

bool Covering() { return Service().card.has_value(); }

bool BannerShowing(BannerAdvert::Edge edge) {
  return std::ranges::any_of(Service().banners, [edge](const auto& weak) {
    const std::shared_ptr<BannerAdvert> banner = weak.lock();
    return banner && banner->edge == edge && banner->Showing();
  });
}

// This is the live state, so a change also affects answers that are queued but have not run.
Outcomes& Script() { return Service().outcomes; }
const Record& History() { return Service().record; }

}  // namespace Adverts
}  // namespace pipkin
