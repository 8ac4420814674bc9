#pragma once

// What the live game does to the scene, on TheGame's behalf.
namespace pipkin::Thornmere {

class PlayerData;

// Puts the players where they arrive, and brings back every object that `game` holds for the active scene.
void RestoreScene(PlayerData& game);

// One frame of spoiling, wearing out and growing back, in every scene. What runs out in another scene waits
// until the player comes there.
void Decay(PlayerData& game, float hours_per_second);

}  // namespace pipkin::Thornmere
