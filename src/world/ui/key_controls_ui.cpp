/*
 * Lets a player with a game pad move a cursor over the slot panels and press the slot beneath it.
 * OnFrame first moves the cursor, then gives it up if it ended on something hidden, and then
 * passes on the presses, so that a press reaches the slot just moved to. A move follows the slot's
 * own link in that direction, or else steps through the panel by index; the functions that do this
 * call each other and share one Move, which records the slots passed. The cursor itself is the
 * focused panel and its selection_index, both kept by UISlotPanel.
 */
#include "world/ui/key_controls_ui.h"

#include "world/player/player_controls.h"
#include "world/ui/action_selector.h"
#include "world/ui/container_panels.h"
#include "world/ui/read_panel.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLeastPush = 0.1f;

bool IsLeft(Vec2 dir) { return dir.x < -kLeastPush; }
bool IsRight(Vec2 dir) { return dir.x > kLeastPush; }
bool IsUp(Vec2 dir) { return dir.y > kLeastPush; }
bool IsDown(Vec2 dir) { return dir.y < -kLeastPush; }

// The first that is set, of those whose way `dir` points. Sideways comes before up and down.
template <class T>
T Choose(Vec2 dir, T left, T right, T up, T down) {
  if (IsLeft(dir) && left) return left;
  if (IsRight(dir) && right) return right;
  if (IsUp(dir) && up) return up;
  if (IsDown(dir) && down) return down;
  // Null, zero or false when nothing fits, so a step without a direction adds 0 to the index.
  return {};
}

Vec2 PushedDirection(const PlayerControls& controls) {
  if (controls.IsUIPressLeft()) return {-1.0f, 0.0f};
  if (controls.IsUIPressRight()) return {1.0f, 0.0f};
  if (controls.IsUIPressUp()) return {0.0f, 1.0f};
  if (controls.IsUIPressDown()) return {0.0f, -1.0f};
  return Vec2(0.0f);
}

}  // namespace

KeyControlsUI* KeyControlsUI::Get(int player_id) {
  return controls_ui_list.First([&](const KeyControlsUI& keys) { return keys.player_id == player_id; });
}

void KeyControlsUI::OnCreate() { controls_ui_list.Join(this); }

void KeyControlsUI::OnFrame() {
  if (!IsGamePad()) return;
  const PlayerControls& controls = *PlayerControls::Get(player_id);
  if (const Vec2 dir = PushedDirection(controls); dir != Vec2(0.0f)) Navigate(dir);

  const UISlotPanel* panel = GetFocusedPanel();
  if (panel && (!panel->IsVisible() || panel->IsSelectedInvisible())) StopNavigate();

  if (controls.IsPressUISelect()) OnPressSelect();
  if (controls.IsPressUIUse()) OnPressUse();
  if (controls.IsPressUICancel()) OnPressCancel();
  if (controls.IsPressAttack()) OnPressAttack();
}

void KeyControlsUI::Navigate(UISlotPanel* panel, Vec2 dir) {
  Move move{dir};
  NavigateFrom(panel, move);
}

void KeyControlsUI::NavigateFrom(UISlotPanel* panel, Move& move) {
  const UISlot* from = panel ? panel->GetSelectSlot() : nullptr;
  // With no slot to start from, the push picks the default panel on its side; without a direction
  // the given panel itself is focused.
  if (!from) {
    const bool has_direction = Choose(move.dir, true, true, true, true);
    UISlotPanel* first =
        has_direction ? Choose<UISlotPanel*>(move.dir, default_left, default_right, default_top, default_down)
                      : panel;
    if (first) first->Focus();
    return;
  }
  // Links between hidden slots may form a ring, and this ends the walk at the first slot met
  // twice.
  if (std::ranges::count(move.passed, from) > 0) return;
  move.passed.push_back(from);
  if (UISlot* link = Choose<UISlot*>(move.dir, from->left, from->right, from->top, from->down)) {
    NavigateTo(*link, move);
  } else {
    NavigateAuto(*panel, move);
  }
}

void KeyControlsUI::NavigateTo(UISlot& slot, Move& move) {
  UISlotPanel* panel = slot.GetParent();
  // A hidden panel is passed through: the move goes on in the same direction from the slot
  // selected there, which need not be the linked one.
  if (!panel || !panel->IsVisible()) return NavigateFrom(panel, move);
  panel->Focus();
  panel->selection_index = slot.index;
}

void KeyControlsUI::NavigateAuto(UISlotPanel& panel, Move& move) {
  const int before = panel.selection_index;
  // Rows lie one after another: with 5 to a row, 7 goes to 6, 8, 2 or 12 for left, right, up or
  // down.
  panel.selection_index += Choose(move.dir, -1, 1, -panel.slots_per_row, panel.slots_per_row);
  if (panel.IsSelectedInvisible()) {
    const UISlotPanel* focused = UISlotPanel::GetFocusedPanel();
    NavigateFrom(&panel, move);
    // A link of the hidden slot may have carried the cursor into another panel, which keeps it.
    if (UISlotPanel::GetFocusedPanel() != focused) return;
  }
  if (panel.IsSelectedValid()) return;
  // Past the edge, such as up from 2 to -3, the cursor either leaves the panels or returns to
  // where it was.
  if (panel.unfocus_when_out) {
    UISlotPanel::UnfocusAll();
  } else {
    panel.selection_index = before;
  }
}

void KeyControlsUI::StopNavigate() {
  HideActionMenus(player_id);
  UISlotPanel::UnfocusAll();
}

// The press that opens the reader must not close it too, hence the wait for its fade.
void KeyControlsUI::OnPressSelect() {
  if (UISlot* slot = GetSelectedSlot()) slot->KeyPressAccept();
  if (ReadPanel* reader = ReadPanel::Get(); reader && reader->IsFullyVisible()) reader->Hide();
}

void KeyControlsUI::OnPressUse() {
  if (UISlot* slot = GetSelectedSlot()) slot->KeyPressUse();
}

void KeyControlsUI::OnPressCancel() {
  if (UISlot* slot = GetSelectedSlot()) slot->KeyPressCancel();
  // Unlike OnPressSelect this does not wait for full visibility, so cancel also closes a reader
  // that is still fading in.
  if (ReadPanel* reader = ReadPanel::Get(); reader && reader->IsVisible()) reader->Hide();
}

void KeyControlsUI::OnPressAttack() {
  if (!dynamic_cast<CarriedPanel*>(GetFocusedPanel())) return;
  ItemSlotPanel::CancelSelectionAll();
  UISlotPanel::UnfocusAll();
}

// The focus is one for the whole interface, not one for each player.
UISlotPanel* KeyControlsUI::GetFocusedPanel() const { return UISlotPanel::GetFocusedPanel(); }

UISlot* KeyControlsUI::GetSelectedSlot() const {
  return IsPanelFocus() ? GetFocusedPanel()->GetSelectSlot() : nullptr;
}

int KeyControlsUI::GetSelectedIndex() const {
  return IsPanelFocus() ? GetFocusedPanel()->selection_index : -1;
}

bool KeyControlsUI::IsPanelFocusItem() const {
  const auto* slot = dynamic_cast<ItemSlot*>(GetSelectedSlot());
  return slot && slot->GetItem();
}

bool KeyControlsUI::IsGamePad() const {
  return PlayerControls::OrIdle(PlayerControls::Get(player_id)).IsGamePad();
}

}  // namespace pipkin::Thornmere
