// One running particle effect: a fixed pool of particles that the emitters of a shared template
// give birth to, that its affectors steer, and that the system moves, ages, removes and draws.
//
// The pool never moves or grows: the live list is a permutation of pointers into it, the live
// particles first in birth order, the free records after them. Removing the dead reorders pointers,
// births reuse the free records right behind the live ones, so nothing is allocated while a system
// runs. A system keeps only what changes (particles, one schedule per emitter); the template, its
// emitters and affectors are shared read-only by every system made from it.
#pragma once

#include <array>
#include <memory>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/resources/qelt_sprite.h"

namespace qelt_engine {

class PSTemplate;
using PSTemplateHandle = std::shared_ptr<PSTemplate>;

class ParticleSystem;
using ParticleSystemHandle = std::shared_ptr<ParticleSystem>;

// How the owner's scales reach the particles (the template's scaling_type).
enum PSScalingType : int {
  kPSScaleBirthPositions = 1,  // newborn positions scaled by the node scales
  kPSScaleSprites = 2,         // sprites scaled at draw time
  kPSScaleAll = 3,             // sprites and positions (about the system) scaled at draw time
};

// How the owner's angle reaches the particles (the template's rotation_type).
enum PSRotationType : int {
  kPSRotateBirthPositions = 1,  // newborn positions rotated about the system position
  kPSRotateSprites = 2,         // sprites turned at draw time
  kPSRotateAll = 3,             // sprites turned and positions rotated at draw time
};

// One record of the pool. Positions are relative to the system's position; a particle is alive
// while age < time_to_live.
struct Particle {
  float x = 0.0f, y = 0.0f;
  float vx = 0.0f, vy = 0.0f;
  float rotation = 0.0f;
  float rotation_rate = 0.0f;  // the rotation affector's
  float scale = 1.0f;
  float scale_rate = 0.0f;  // the scale affector's
  Color color;
  Color color_rate{0.0f, 0.0f, 0.0f, 0.0f};  // the colour affector's
  float age = 0.0f;
  float time_to_live = 1.0f;
  SpriteHandle sprite;  // the emitting emitter's; empty in a record never born
};

// The schedule of one emitter inside one system.
struct EmitterState {
  float duration_left = 5.0f;  // exactly -1: a run without end
  float start_delay_left = 0.0f;
  float idle_left = 0.0f;
  int repeats_left = 0;  // negative: never runs out
  float carry = 0.0f;    // the fraction of a particle carried to the next frame
};

class ParticleSystem {
 public:
  static constexpr int kMaxParticles = 500;
  static constexpr int kMaxEmitters = 20;

  // No template; every record dead; 5-second runs until the first Restart.
  ParticleSystem();
  // Shares the template; the copy's live particles are copies of the source's, in the same order.
  ParticleSystem(const ParticleSystem& other);
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  // The emitter states are left alone: Restart takes the template's timing into them.
  void SetTemplate(PSTemplateHandle ps_template) { template_ = std::move(ps_template); }
  const PSTemplateHandle& GetTemplate() const { return template_; }
  // The owner's world angle and scales, used for the particles born in the coming updates.
  void SetAngleAndScales(float angle, float hscale, float vscale) {
    angle_ = angle;
    hscale_ = hscale;
    vscale_ = vscale;
  }

  // One step of the frame delta: remove the dead, give birth, steer, move and age.
  void Update();
  // Unless the template moves its particles with the system, the live particles keep their place
  // on the screen.
  void MoveTo(float x, float y);
  void Restart();
  // All emitters stop; with kill the live particles vanish at once, otherwise they play out.
  void Stop(bool kill);
  bool IsEmitting() const;
  int GetLiveCount() const { return live_count_; }
  // Every live particle in birth order, through its emitter's shared sprite.
  void Render(float x, float y, float angle, float hscale, float vscale, const Color& color);

  // The live particles are entries 0 to GetLiveCount() - 1.
  Particle* const* GetLiveList() const { return live_.data(); }
  const EmitterState& GetEmitterState(int i) const { return states_[i]; }
  float GetX() const { return x_; }
  float GetY() const { return y_; }

 private:
  void RemoveDead();
  void Emit();
  void UpdateParticles();

  PSTemplateHandle template_;
  std::array<Particle, kMaxParticles> particles_;
  std::array<Particle*, kMaxParticles> live_;
  std::array<EmitterState, kMaxEmitters> states_;
  int live_count_ = 0;
  float x_ = 0.0f, y_ = 0.0f;
  float prev_x_ = 0.0f, prev_y_ = 0.0f;
  // Until the owner hands over its own: no turn, no scaling.
  float angle_ = 0.0f, hscale_ = 1.0f, vscale_ = 1.0f;
};

}  // namespace qelt_engine
