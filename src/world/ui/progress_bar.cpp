/*
 * Shows a whole number as a filled bar and a text, either at once or rolling towards a target. The
 * setters only store values, and OnFrame moves the number and draws it. AttributeBar feeds a
 * sibling bar from the player's attribute each frame.
 */
#include "world/ui/progress_bar.h"

#include "platform/scene/clock.h"
#include "platform/ui/graphics.h"
#include "world/player/player_character_attribute.h"
#include "world/ui/player_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kRollSeconds = 2.0f;

}  // namespace

void ProgressBar::SetValue(int val) {
  // Setting the three alike also ends a roll in progress.
  target_value = current_value = start_value = val;
  current_value_float = static_cast<float>(val);
  timer = 0.0f;
}

void ProgressBar::SetValueRoll(int val) {
  target_value = val;
  timer = 0.0f;
}

void ProgressBar::OnFrame() {
  if (current_value == target_value) {
    start_value = current_value;
  } else {
    timer += Clock::FrameTime();
    // From 0 to 10, one second gives 5. At about 1.9 seconds 9.5 rounds to 10, and the roll ends.
    current_value_float = Lerp<float>(start_value, target_value, timer / kRollSeconds);
    current_value = RoundToInt(current_value_float);
  }
  // With a range of 0 to 200, a value of 50 fills 0.25.
  if (bar_fill) bar_fill->fill = Unlerp(min_value, max_value, current_value_float);
  if (bar_text) bar_text->text = std::to_string(current_value);
}

void AttributeBar::OnCreate() {
  parent_ui = Owner().FindInParents<PlayerUI>();
  bar = Sibling<ProgressBar>();
}

void AttributeBar::OnFrame() {
  const PlayerCharacter* player = parent_ui ? parent_ui->GetPlayer() : nullptr;
  if (!player || !bar) return;
  bar->SetMax(RoundToInt(player->Attributes()->GetAttributeMax(attribute)));
  bar->SetValue(RoundToInt(player->Attributes()->GetAttributeValue(attribute)));
}

}  // namespace pipkin::Thornmere
