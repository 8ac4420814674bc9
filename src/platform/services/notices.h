#pragma once

namespace pipkin {

// Draws what stands in for the phone's own services: advert banners and cards, and the note about what was
// shared. It comes last in the overlay pass.
void DrawNotices();

}  // namespace pipkin
