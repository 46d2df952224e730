// The particle node (type 3): one running particle system in a node tree. The system follows the
// node's world position and takes its world angle, scales and colour when it steps and draws.
//
// The system is moved and restarted only when the node is drawn: a node stepped but not drawn keeps
// emitting at its last drawn place, and Fire replays the effect at the next draw, however often it
// was called. The node owns its system; a clone gets a copy of its own.
#pragma once

#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/particles/qelt_particle_system.h"

namespace qelt_engine {

class ParticleNode : public Node {
 public:
  ParticleNode() = default;
  ParticleNode(const ParticleNode& other);

  int GetType() const override { return 3; }
  NodeHandle Clone() const override;
  // "ps_file" (a PS template), "die_with_ps_stop", "live_until_all_particles_die".
  void Load(const Lua::StackValue& descriptor) override;
  // With live_until_all_particles_die the emitters stop and the node lives on until its last
  // particle has died.
  void Kill() override;
  void Update() override;
  void Render() override;

  static NodeHandle Create();

  // Restarts the effect at the next draw; answers the system (none for a node without one).
  ParticleSystemHandle Fire();
  // Ends emission and cancels a pending Fire; killParticles removes the live particles at once.
  void Stop(bool killParticles);

  const ParticleSystemHandle& GetSystem() const { return system_; }
  bool GetDieWithSystemStop() const { return die_with_ps_stop_; }
  bool GetLiveUntilAllParticlesDie() const { return live_until_all_particles_die_; }
  bool IsRestartPending() const { return restart_pending_; }

 private:
  bool die_with_ps_stop_ = false;
  bool live_until_all_particles_die_ = false;
  bool restart_pending_ = false;
  ParticleSystemHandle system_;
};

}  // namespace qelt_engine
