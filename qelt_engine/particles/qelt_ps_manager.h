// Particle templates from the Lua table PS and the manager that keeps them by name, with the two
// registries that build emitters and affectors by type name.
//
// Templates are loaded once in Core::Init, after the emitter and affector types are registered,
// and never change afterwards: every system made from one shares it. A template never holds an
// empty emitter or affector (an unknown type is logged by the factory and left out) and never more
// than the 20 slots of each that a system has states for. A name without a template gives the
// default template, which has no emitters, so its systems never emit.
#pragma once

#include <array>
#include <string>

#include "qelt_engine/fx/qelt_factory_lua.h"
#include "qelt_engine/particles/qelt_affector.h"
#include "qelt_engine/particles/qelt_emitter.h"
#include "qelt_engine/particles/qelt_particle_system.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class PSTemplate {
 public:
  static constexpr int kMaxEmitters = ParticleSystem::kMaxEmitters;
  static constexpr int kMaxAffectors = 20;

  PSTemplate() = default;

  // "move_particles", "rotation_type" and "scaling_type" (only when numbers), then the arrays
  // "emitters" and "affectors". May throw Lua::Error on a malformed descriptor.
  void Load(const Lua::StackValue& descriptor);

  int GetEmitterCount() const { return emitter_count_; }
  const EmitterHandle& GetEmitter(int i) const { return emitters_[i]; }
  int GetAffectorCount() const { return affector_count_; }
  const AffectorHandle& GetAffector(int i) const { return affectors_[i]; }
  // False when the table is full.
  bool AddEmitter(EmitterHandle emitter);
  bool AddAffector(AffectorHandle affector);

  int scaling_type = kPSScaleAll;
  int rotation_type = 0;
  bool move_particles = false;

 private:
  std::array<EmitterHandle, kMaxEmitters> emitters_;
  int emitter_count_ = 0;
  std::array<AffectorHandle, kMaxAffectors> affectors_;
  int affector_count_ = 0;
};

Factory<Emitter>& EmitterRegistry();
Factory<Affector>& AffectorRegistry();
// "point", "line", "rect", "rect_border", "ellipse", "ellipse_border", "triangle", "poly",
// "poly_border".
void RegisterEmitterTypes();
// "linear_force", "radial_force", "tangential_force", "rotation", "scale", "color".
void RegisterAffectorTypes();

namespace PSManager {

// The default template, then every entry of PS.
void Init();
// A new template from PS[name]; a malformed descriptor is logged and gives an empty template.
PSTemplateHandle LoadTemplate(const std::string& name);
// False, keeping the stored one, when the name is taken.
bool AddTemplate(const std::string& name, const PSTemplateHandle& ps_template);
// The default template (with a Warning) when there is none of that name.
PSTemplateHandle GetTemplate(const std::string& name);
ParticleSystemHandle CreateSystem(const std::string& name);
// Systems still alive keep their templates through their own handles.
void Clear();

}  // namespace PSManager
}  // namespace qelt_engine
