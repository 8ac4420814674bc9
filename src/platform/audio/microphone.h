#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"

// The default microphone. A headless run has one too, which hears only what it is given.
namespace pipkin::Microphone {

bool Present();
// Whether the player lets the game listen. A desktop does not ask.
bool Permitted();
// Does not wait for the answer.
void AskPermission();

// Records into a new mono clip, which lasts until the next start. A looping recording goes on at the clip's
// beginning; any other ends when the clip is full. Null when there is no microphone or no permission.
SoundClip* Start(bool loop, int seconds, int rate);
void Stop();
bool Recording();
// The frame that will be written next; 0 when not recording.
int Position();

// For tests: mono sound in the room from now on, in place of any that is left. It passes whether or not
// anything is recording.
void Hear(std::vector<float> samples, int rate);
void Hear(const SoundClip& sound);

// For tests.
enum class Access { Granted, GrantedWhenAsked, Refused, NoDevice };
void Pretend(Access access);

}  // namespace pipkin::Microphone
