/*
 * Keeps the pairs that touch in a map from one report to the next, and turns changes in it into
 * hooks. Meetings are doubted, those that still hold are confirmed, and the report then tells both
 * sides and drops the rest. A doubted entry keeps its phase, so a pair confirmed again in time
 * carries on instead of beginning anew.
 */
#include "platform/physics/meetings.h"

namespace pipkin {

void Meetings::DoubtAll() {
  for (auto& [key, meeting] : meetings_) meeting.confirmed = false;
}

void Meetings::DoubtThoseOf(const std::vector<Placement*>& placements) {
  const auto listed = [&](uint64_t serial) {
    return std::ranges::binary_search(placements, serial, {}, &Placement::serial);
  };
  for (auto& [key, meeting] : meetings_) {
    if (listed(key.first) || listed(key.second)) meeting.confirmed = false;
  }
}

void Meetings::Confirm(const Placement& one, const Placement& other, const Gap& gap) {
  // The stored normal must point out of the second collider, the one with the higher serial. With
  // `one` as 7 and `other` as 3, the gap's normal points out of 3, but 7 is stored as the second,
  // so the normal is turned round.
  const bool in_order = one.serial < other.serial;
  Meeting& meeting = meetings_[KeyOf(one, other)];
  meeting.first = &(in_order ? one : other).collider;
  meeting.second = &(in_order ? other : one).collider;
  meeting.point = gap.point;
  meeting.normal = in_order ? gap.normal : -gap.normal;
  meeting.confirmed = true;
}

bool Meetings::Confirmed(const Placement& one, const Placement& other) const {
  const auto found = meetings_.find(KeyOf(one, other));
  return found != meetings_.end() && found->second.confirmed;
}

// No hook can reach `meetings_`, so it is safe to walk while they run.
void Meetings::Report() {
  // A meeting counts only while both colliders still have the serials it was filed under. One that
  // fails this is dropped without an End. It is asked again for each entry, since an earlier hook
  // may have changed the answer.
  const auto in_play = [](const Key& key, const Meeting& meeting) {
    return key == Key(CollisionSpace::SerialOf(meeting.first), CollisionSpace::SerialOf(meeting.second));
  };
  // Ends come first, so that one who steps from a zone into the next is last told of the next.
  for (const bool confirmed : {false, true}) {
    for (auto& [key, meeting] : meetings_) {
      if (meeting.confirmed != confirmed || !in_play(key, meeting)) continue;
      // Hands out the old phase and leaves Stay behind: a pair confirmed for three reports and
      // then not gives Begin, Stay, Stay, End.
      const Phase phase = confirmed ? std::exchange(meeting.phase, Phase::Stay) : Phase::End;
      Collider& first = *meeting.first;
      Collider& second = *meeting.second;
      Tell(phase, {first, second, meeting.point, meeting.normal});
      Tell(phase, {second, first, meeting.point, -meeting.normal});
    }
  }
  std::erase_if(meetings_, [&](const auto& entry) {
    return !entry.second.confirmed || !in_play(entry.first, entry.second);
  });
}

void Meetings::Tell(Phase phase, const Contact& contact) const {
  const bool stay = phase == Phase::Stay;
  // Begin and End share one hook, and only Stay has its own.
  const Hook hook = sort_ == Sort::Contacts ? (stay ? Hook::ContactStay : Hook::Contact)
                                            : (stay ? Hook::TriggerStay : Hook::Trigger);
  // Asked again before each listener, as the one before may have destroyed either collider.
  const auto both_alive = [&] { return contact.own.Alive() && contact.other.Alive(); };
  if (!both_alive()) return;
  SceneObject* object = &contact.own.Owner();
  const Body* body = contact.own.AttachedBody();
  // The collider's object is told first, then that of its body. The second is null when both are
  // the same object, so that nobody is told twice.
  for (const SceneObject* told : {object, body && &body->Owner() != object ? &body->Owner() : nullptr}) {
    if (!told || !told->Hears(hook) || !told->ActiveInScene()) continue;
    told->Tell([&](Component& listener) {
      if (both_alive()) Tell(phase, contact, listener);
    });
  }
}

void Meetings::Tell(Phase phase, const Contact& contact, Component& listener) const {
  const bool solid = sort_ == Sort::Contacts;
  switch (phase) {
    case Phase::Begin:
      return solid ? listener.OnContactBegin(contact) : listener.OnTriggerEnter(contact.other);
    case Phase::Stay:
      return solid ? listener.OnContactStay(contact) : listener.OnTriggerStay(contact.other);
    case Phase::End:
      return solid ? listener.OnContactEnd(contact) : listener.OnTriggerExit(contact.other);
  }
}

}  // namespace pipkin
