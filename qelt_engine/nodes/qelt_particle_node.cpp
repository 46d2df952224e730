/*
 * Drives a particle system from the node's world data. Update passes on the angle and scales and
 * steps the system, while moving it and restarting it wait for Render. Load and Fire just set the
 * restart flag; Render uses it up, and Stop or a delayed Kill clears it.
 */
#include "qelt_engine/nodes/qelt_particle_node.h"

#include <memory>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/particles/qelt_ps_manager.h"

namespace qelt_engine {

ParticleNode::ParticleNode(const ParticleNode& other)
    : Node(other),
      die_with_ps_stop_(other.die_with_ps_stop_),
      live_until_all_particles_die_(other.live_until_all_particles_die_),
      restart_pending_(other.restart_pending_),
      system_(other.system_ ? std::make_shared<ParticleSystem>(*other.system_)
                            : ParticleSystemHandle()) {}

NodeHandle ParticleNode::Create() { return std::make_shared<ParticleNode>(); }

NodeHandle ParticleNode::Clone() const { return std::make_shared<ParticleNode>(*this); }

void ParticleNode::Load(const Lua::StackValue& descriptor) {
  const std::string ps_file = descriptor["ps_file"].ToString();
  die_with_ps_stop_ = descriptor["die_with_ps_stop"].ToBool();
  live_until_all_particles_die_ = descriptor["live_until_all_particles_die"].ToBool();
  system_ = PSManager::CreateSystem(ps_file);
  if (system_) restart_pending_ = true;
}

void ParticleNode::Kill() {
  if (!live_until_all_particles_die_) {
    alive_ = false;
    return;
  }
  // Hands the death over to Update, which ends the node once the system neither emits nor holds
  // particles.
  die_with_ps_stop_ = true;
  if (system_) {
    system_->Stop(false);
    restart_pending_ = false;
  }
}

void ParticleNode::Update() {
  if (system_) {
    // A tree is stepped before its world transforms are computed, so these values are the previous
    // frame's.
    system_->SetAngleAndScales(world_.angle, world_.hscale, world_.vscale);
    system_->Update();
  }
  if (die_with_ps_stop_ && system_ && !system_->IsEmitting() && system_->GetLiveCount() == 0)
    alive_ = false;
}

void ParticleNode::Render() {
  if (!system_) return;
  // The move comes before the restart, so that the effect starts at the node's present place.
  system_->MoveTo(world_.x, world_.y);
  if (restart_pending_) {
    system_->Restart();
    restart_pending_ = false;
  }
  system_->Render(world_.x, world_.y, world_.angle, world_.hscale, world_.vscale,
                  world_.GetColor());
}

ParticleSystemHandle ParticleNode::Fire() {
  if (system_) restart_pending_ = true;
  return system_;
}

void ParticleNode::Stop(bool killParticles) {
  if (!system_) return;
  system_->Stop(killParticles);
  // Left set, the flag would make the next Render restart the system just stopped.
  restart_pending_ = false;
}

}  // namespace qelt_engine
