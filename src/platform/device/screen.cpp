/*
 * Answers Screen calls from the state of the current Host, so one must exist before the first
 * call.
 */
#include "platform/device/screen.h"

#include <utility>

#include "platform/device/host.h"

namespace pipkin::Screen {

Int2 Size() { return Host::Current().size; }
void Resize(Int2 size) { Host::Current().Resize(size); }

Rect SafeArea() {
  const Device::Description& device = Device::Describe();
  return Rect::Between(device.unsafe_low, Vec2(Size()) - device.unsafe_high);
}

Orientation Held() { return Host::Current().orientation; }

void Hold(Orientation orientation) {
  // Holding the same orientation again leaves the size alone. On a change to Landscape, 1080 by
  // 1920 becomes 1920 by 1080.
  if (std::exchange(Host::Current().orientation, orientation) == orientation) return;
  // The player may have given the window that shape already.
  const auto [shorter, longer] = std::minmax({Size().x, Size().y});
  Resize(orientation == Orientation::Portrait ? Int2(shorter, longer) : Int2(longer, shorter));
}

void KeepAwake(bool awake) { Host::Current().awake = awake; }

}  // namespace pipkin::Screen
