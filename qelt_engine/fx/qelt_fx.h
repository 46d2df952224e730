// FX: a named animation of a point, an angle, two scales and a colour, described in the Lua table
// FX and advanced by the frame time. A node copies its FX's values into its local data every step;
// game objects own FXs directly and poll IsFinished.
//
// Two clocks: the FX time (elapsed) is the sum of the frame deltas scaled by the "pause" track, and
// every track with param 0 runs on it; the pause clock is the unscaled time since the last restart,
// and only the pause track runs on that. Descriptors give times in milliseconds, the FX counts
// seconds. Random key values are drawn at load and at each restart, never per frame.
//
// A bad descriptor never escapes as Lua::Error: it is logged and the FX is left empty, running
// without end at its start point with neutral values.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/core/qelt_vector.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class CFXMotionModule;

enum FXModuleIndex : int {
  kFxVelocity = 0,  // pixels per second, handed to the motion module
  kFxAngle = 1,     // degrees
  kFxHScale = 2,
  kFxVScale = 3,
  kFxColorA = 4,  // 0..255
  kFxColorR = 5,
  kFxColorG = 6,
  kFxColorB = 7,
  kFxPause = 8,  // factor on the frame delta, on the pause clock
  kFxModuleCount = 9,
};

enum FXStopFlags : int {
  kFxStopAtLifetime = 1,
  kFxStopAtMotionEnd = 2,
};

enum FXModuleType : int {
  kFxKeyValues = 1,  // the keys are values (any number but 2 acts so)
  kFxKeyRates = 2,   // the keys are rates; the track's value is their integral
};

// One keyed value track. data holds the descriptor's triples (time, min, max) as read; the keys are
// drawn from them by Generate. -10000 as a min or max stands for the triple before's bound.
struct FXValueModule {
  bool enabled = false;
  int type = kFxKeyValues;
  int param = 0;         // 0: runs on the FX time; 1: on the motion's progress
  float period = -1.0f;  // > 0: repeats; seconds (param 0) or a progress fraction (param 1)
  float start_value = 0.0f;
  std::vector<float> data;
  std::vector<float> key_times;  // seconds (param 0) or fractions (param 1)
  std::vector<float> key_values;
  std::vector<float> key_integrals;

  // A module table {type, param, period, data}. Not a table: disabled, nothing else changes.
  // Throws Lua::Error when "data" is there but not an array, or its key times decrease.
  void Load(const Lua::StackValue& value);
  void Generate();
  float GetValue(float fx_time, float progress) const;
  std::string Save() const;
};

class FX {
 public:
  // No tracks, no motion, stopped (so finished).
  FX();
  // Loaded by name and started at once; -1000 for a coordinate takes the descriptor's pos.
  FX(const std::string& name, float x0, float y0, float x1, float y1);
  // Every field and drawn key; the motion is cloned, so the copy advances on its own.
  FX(const FX& other);
  FX& operator=(const FX& other);
  FX(FX&& other) = default;
  FX& operator=(FX&& other) = default;
  ~FX();

  // --- virtual operations, in slot order ---
  // The descriptor as Lua table text (the drawn values and the coordinates in use are not part of
  // it).
  virtual std::string Save() const;
  // Runs "FX[0] = <text>" in the engine's Lua state and loads FX[0]; text that fails as Lua leaves
  // the FX unchanged. The text of Save is accepted.
  virtual void LoadFromString(const std::string& text);

  // --- loading ---
  // FX[name] (an Error line when there is none, and the FX keeps what it held), then
  // SetCoords and RestartMotion.
  void LoadByName(const std::string& name, float x0, float y0, float x1, float y1);
  void Load(const Lua::StackValue& descriptor);

  // --- control ---
  void SetCoords(float x0, float y0, float x1, float y1);
  void Start(float x0, float y0, float x1, float y1);
  void StartAt(float x, float y) { Start(x, y, -1000.0f, -1000.0f); }
  // Mode 1 Restart, mode 2 RestartMotion, any other only the coordinates.
  void RestartFrom(float x0, float y0, float x1, float y1, int mode);
  // New random keys, then RestartMotion.
  void Restart();
  // Clocks to 0, the restart count refilled, the motion started from the coordinates in use.
  void RestartMotion();
  void Stop();
  // For the first duration_ms of pause clock the FX runs at rate times real speed (0 holds it).
  // The pause clock is not reset: the delay counts from the last restart.
  void SetPause(float duration_ms, float rate);
  // -1 takes the frame delta. A finished FX with no restarts left freezes.
  void Update(float dt);

  // --- queries ---
  bool IsFinished() const;
  float GetModuleValue(FXModuleIndex i) const;
  float GetVelocity() const { return GetModuleValue(kFxVelocity); }
  float GetAngle() const;  // radians
  float GetHScale() const;
  float GetVScale() const;
  int GetAlpha() const;
  Color GetColor() const;
  float GetX() const;
  float GetY() const;
  hgeVector GetPosition() const { return hgeVector(GetX(), GetY()); }
  float GetDirection() const;  // radians

  float GetElapsed() const { return elapsed_; }
  float GetLifetime() const { return lifetime_; }
  int GetStopFlags() const { return stopflags_; }
  int GetRestarts() const { return restarts_; }
  const FXValueModule& GetModule(FXModuleIndex i) const { return modules_[i]; }
  const std::map<std::string, FXValueModule>& GetAdditionalModules() const { return additional_; }
  const std::shared_ptr<CFXMotionModule>& GetMotion() const { return motion_; }

  // A descriptor as read from Lua, before any random key is drawn (kept for each name loaded).
  struct Definition;

 private:
  enum class LoadOutcome { kLoaded, kNoPos, kMalformed };
  // Loads, or on a bad descriptor empties the FX; never throws. What was read is kept in *read
  // when the load succeeds and read is given.
  LoadOutcome TryLoad(const Lua::StackValue& descriptor,
                      std::shared_ptr<const Definition>* read = nullptr);
  // fresh: the definition's motion has just been loaded, so its random values are not drawn again.
  void Apply(const Definition& definition, bool fresh);
  void StartMotion();
  float Progress() const;
  int Channel(FXModuleIndex i) const;

  std::shared_ptr<CFXMotionModule> motion_;
  std::array<FXValueModule, kFxModuleCount> modules_;
  std::map<std::string, FXValueModule> additional_;
  std::array<float, 4> pos_{};
  std::array<float, 4> coords_{};
  float elapsed_ = 0.0f;
  float pause_clock_ = 0.0f;
  float lifetime_ = 0.0f;
  int restarts_ = 0;
  int restarts_left_ = 0;
  int stopflags_ = 0;
  bool stopped_ = true;
};

}  // namespace qelt_engine
