/*
 * Ties each of the shell's components to a text name spelled like its class. The string is
 * separate from the C++ type, so renaming a class in code leaves its registered name unchanged.
 */
#include "app/classes.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/delay_hide.h"
#include "app/shell/fade_in.h"
#include "app/shell/loading.h"
#include "app/shell/ui_position.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"

namespace pipkin {

void RegisterShellClasses() {
  Register<DelayHide>("DelayHide");
  Register<FadeIn>("FadeIn");
  Register<MobileAdsManager>("MobileAdsManager");
  Register<StartScreen>("StartScreen");
  Register<UILoading>("UILoading");
  Register<UIPosition>("UIPosition");
}

}  // namespace pipkin
