// The engine's sound service: every sound is played by the name of its SOUNDS entry and loaded from
// that entry the first time it is asked for; two user volumes (sounds, music), fades, a temporary
// lowering of one playing sound (ducking) undone by the per-frame update, one music at a time, and
// all output paused while the window has no focus.
//
// Sound is one engine-wide module over the platform's audio service (platform/audio.h). Core::Init
// starts it; without a sound device it stays off after one log line and every call does nothing.
//
// Rules easy to break:
// - A SOUNDS entry is {file, kind, loop, entry volume}; the level a sound plays at is
//   SoundLevel(entry volume, volume of its kind): only the result is clamped, never the entry.
// - Kinds 1 and 2 share the music volume: writing one volume writes the other.
// - The playing flag is the engine's own (set by a play, cleared by a stop), except that a sample
//   playback that has ended by itself no longer counts as playing: "the music" a stop or a switch
//   picks is always one that still sounds.
// - Records stay loaded until the process ends; a name that fails to load is tried (and logged)
//   again on every call.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

namespace qelt_engine {

// The kind of a SOUNDS entry, and the index of its volume.
enum SoundKind : int {
  kSoundSample = 0,  // a sample, played without restart; the sound volume
  kMusicSample = 1,  // a sample, played with restart; the music volume
  kModuleMusic = 2,  // a tracker module, always looping; the music volume
};

// entry_volume * kind_volume / 100, truncated toward zero, then clamped to 0..100.
int SoundLevel(int entry_volume, int kind_volume);

namespace Sound {

// Settings the game sets at start-up.
extern int DefaultPlayFadeMs;  // 5000
extern int DefaultStopFadeMs;  // 3000
extern bool RestartSameMusic;  // false

// The service's state: started by a successful Init; the kinds that may play; the kind volumes
// (0..100; entries 1 and 2 always equal).
extern bool Started;
extern bool KindEnabled[3];
extern int Volumes[3];

// Starts the output and the three kinds; false (one Error line) when there is no sound.
bool Init();
// kind 0, 1 or 2; value clamped to 0..100; applied to every loaded sound of the kind and written to
// EngineSettings.sound_volume / music_volume.
void SetVolume(int kind, int value);
// Loads every SOUNDS entry of the kind (1 and 2 count as one).
void LoadKind(int kind);
// Loads one SOUNDS entry; true when it is loaded (or its kind is none of the three).
bool Load(const std::string& name);

// fade_ms > 0 fades in; 0 starts at the level; negative takes the default play fade (for a sound
// sample: no fade).
void Play(const std::string& name, int fade_ms = -1);
// A sample playback with explicit volume (0..100, not scaled by any volume here), pan and
// frequency; -1000 leaves the sample's default.
void PlayEx(const std::string& name, int volume, int pan, int frequency);
bool IsPlaying(const std::string& name);
// At once (0) or fading to silence; negative takes the default stop fade.
void Stop(const std::string& name, int fade_ms = -1);
// Slides the latest playback to SoundLevel(entry volume, level) over fade_ms, holds it hold_ms and
// slides it back over fade_ms.
void DuckVolume(const std::string& name, int level, int fade_ms, int hold_ms);
// Stops the music that plays, if any.
void StopMusic(int fade_ms = -1000);
// Makes the named music (kind 1 or 2) the one that plays, stopping the one that played.
void PlayMusic(const std::string& name, int stop_fade_ms = -1000, int play_fade_ms = -1000);

// Once per frame: advances the duckings by the frame's milliseconds.
void UpdateFades();
// All output, while the window has no focus; flags and duckings stay as they are.
void Pause();
void Resume();

// For tests: the audio service Init makes (null: platform::CreateAudio), and a way back to the
// state before Init, freeing the output.
using AudioFactory = std::unique_ptr<platform::Audio> (*)();
void SetAudioFactoryForTests(AudioFactory factory);
void ResetForTests();

}  // namespace Sound
}  // namespace qelt_engine
