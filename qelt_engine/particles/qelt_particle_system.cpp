#include "qelt_engine/particles/qelt_particle_system.h"

#include <cmath>
#include <cstdint>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/particles/qelt_ps_manager.h"

namespace qelt_engine {
namespace {

// The channel product times 255, truncated toward zero and taken modulo 2^32, as Color::ToARGB
// packs a channel (a part outside 0..255 spills into its neighbour).
std::uint32_t ColorPart(float draw, float particle) {
  const double v = static_cast<double>(draw * particle * 255.0f);
  if (!(v > -2147483648.0 && v < 4294967296.0)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
}

}  // namespace

ParticleSystem::ParticleSystem() {
  for (int i = 0; i < kMaxParticles; ++i) {
    Particle& p = particles_[i];
    p.age = 2.0f * p.time_to_live;  // dead
    live_[i] = &p;
  }
}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : template_(other.template_),
      particles_(other.particles_),
      states_(other.states_),
      live_count_(other.live_count_),
      x_(other.x_),
      y_(other.y_),
      prev_x_(other.prev_x_),
      prev_y_(other.prev_y_),
      angle_(other.angle_),
      hscale_(other.hscale_),
      vscale_(other.vscale_) {
  // The same order of records, pointing into this pool.
  for (int i = 0; i < kMaxParticles; ++i)
    live_[i] = &particles_[other.live_[i] - &other.particles_[0]];
}

void ParticleSystem::Update() {
  RemoveDead();
  Emit();
  UpdateParticles();
}

// A stable partition of the live entries by age < time to live; the dead follow the living as
// free records. The scratch holds the dead for the moment the living are moved up.
void ParticleSystem::RemoveDead() {
  std::array<Particle*, kMaxParticles> dead;
  int alive = 0, dead_count = 0;
  for (int i = 0; i < live_count_; ++i) {
    Particle* p = live_[i];
    if (p->age < p->time_to_live) {
      live_[alive++] = p;
    } else {
      dead[dead_count++] = p;
    }
  }
  for (int i = 0; i < dead_count; ++i) live_[alive + i] = dead[i];
  live_count_ = alive;
}

void ParticleSystem::Emit() {
  if (!template_) return;
  const PSTemplate& t = *template_;
  const float dt = GetFrameDelta();
  const int free = kMaxParticles - live_count_;
  const int first = live_count_;
  const int emitters = t.GetEmitterCount() < kMaxEmitters ? t.GetEmitterCount() : kMaxEmitters;

  // Every schedule advances, whether its particles find room or not.
  int counts[kMaxEmitters];
  long long total = 0;  // twenty emitters may each ask for as many as int holds
  for (int i = 0; i < emitters; ++i) {
    counts[i] = t.GetEmitter(i)->GetEmitCount(states_[i], dt);
    total += counts[i];
  }
  // Births beyond the free records are scaled down in proportion, never refused.
  if (total > free) {
    const float f = static_cast<float>(free) / static_cast<float>(total);
    total = 0;
    for (int i = 0; i < emitters; ++i) {
      counts[i] = static_cast<int>(static_cast<float>(counts[i]) * f);
      total += counts[i];
    }
  }
  if (total == 0) return;

  int at = first;
  for (int i = 0; i < emitters; ++i) {
    if (counts[i] > 0) t.GetEmitter(i)->Emit(&live_[at], counts[i]);
    at += counts[i];
  }
  // No more than the free records by now.
  const int born = static_cast<int>(total);
  live_count_ += born;
  for (int i = 0; i < t.GetAffectorCount(); ++i) t.GetAffector(i)->Init(&live_[first], born);

  const bool scale = t.scaling_type == kPSScaleBirthPositions;
  const bool rotate = t.rotation_type == kPSRotateBirthPositions;
  if (!scale && !rotate) return;
  const float c = std::cos(angle_), s = std::sin(angle_);
  for (int i = first; i < live_count_; ++i) {
    Particle& p = *live_[i];
    if (scale) {
      p.x *= hscale_;
      p.y *= vscale_;
    }
    if (rotate) {
      const float x = p.x * c - p.y * s;
      const float y = p.x * s + p.y * c;
      p.x = x;
      p.y = y;
    }
  }
}

// Particles are steered, moved and aged in the step of their birth too.
void ParticleSystem::UpdateParticles() {
  const float dt = GetFrameDelta();
  if (template_) {
    const PSTemplate& t = *template_;
    for (int i = 0; i < t.GetAffectorCount(); ++i)
      t.GetAffector(i)->Apply(live_.data(), live_count_, dt);
  }
  for (int i = 0; i < live_count_; ++i) {
    Particle& p = *live_[i];
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.age += dt;
  }
}

void ParticleSystem::MoveTo(float x, float y) {
  prev_x_ = x_;
  prev_y_ = y_;
  x_ = x;
  y_ = y;
  if (template_ && template_->move_particles) return;
  const float dx = prev_x_ - x_, dy = prev_y_ - y_;
  if (dx == 0.0f && dy == 0.0f) return;
  for (int i = 0; i < live_count_; ++i) {
    live_[i]->x += dx;
    live_[i]->y += dy;
  }
}

void ParticleSystem::Restart() {
  prev_x_ = x_;
  prev_y_ = y_;
  live_count_ = 0;
  if (!template_) return;
  const int emitters = template_->GetEmitterCount();
  for (int i = 0; i < emitters && i < kMaxEmitters; ++i)
    template_->GetEmitter(i)->ResetState(states_[i]);
}

void ParticleSystem::Stop(bool kill) {
  for (EmitterState& s : states_) Emitter::StopState(s);
  if (kill) live_count_ = 0;
}

bool ParticleSystem::IsEmitting() const {
  if (!template_) return false;
  const int emitters = template_->GetEmitterCount();
  for (int i = 0; i < emitters && i < kMaxEmitters; ++i)
    if (Emitter::IsActive(states_[i])) return true;
  return false;
}

void ParticleSystem::Render(float x, float y, float angle, float hscale, float vscale,
                            const Color& color) {
  float sprite_angle = 0.0f, position_angle = 0.0f;
  float sprite_h = 1.0f, sprite_v = 1.0f, position_h = 1.0f, position_v = 1.0f;
  const int rotation = template_ ? template_->rotation_type : 0;
  const int scaling = template_ ? template_->scaling_type : kPSScaleAll;
  if (rotation == kPSRotateSprites) {
    sprite_angle = angle;
  } else if (rotation == kPSRotateAll) {
    sprite_angle = position_angle = angle;
  }
  if (scaling == kPSScaleSprites) {
    sprite_h = hscale;
    sprite_v = vscale;
  } else if (scaling == kPSScaleAll) {
    sprite_h = position_h = hscale;
    sprite_v = position_v = vscale;
  }
  const float c = std::cos(position_angle), s = std::sin(position_angle);

  for (int i = 0; i < live_count_; ++i) {
    const Particle& p = *live_[i];
    Sprite* sprite = p.sprite.get();
    if (sprite == nullptr) continue;
    const float ox = p.x * position_h, oy = p.y * position_v;
    const float sx = x + (ox * c - oy * s);
    const float sy = y + (ox * s + oy * c);
    const std::uint32_t argb = (ColorPart(color.a, p.color.a) << 24) +
                               (ColorPart(color.r, p.color.r) << 16) +
                               (ColorPart(color.g, p.color.g) << 8) + ColorPart(color.b, p.color.b);
    sprite->SetColor(argb, -1);
    sprite->RenderEx(sx, sy, sprite_angle + p.rotation, sprite_h * p.scale, sprite_v * p.scale);
  }
}

}  // namespace qelt_engine
