/*
 * Turns the particle descriptors in the global Lua table PS into shared templates and makes
 * running systems from them. Init walks the keys of PS; for each one, PSTemplate::Load passes the
 * "emitters" and "affectors" entries to the two registries, which build the objects. Emitter and
 * affector types must therefore be registered before Init runs, or their entries are left out. The
 * finished templates sit in one map by name, and CreateSystem hands a new system a reference to
 * the one it asks for.
 */
#include "qelt_engine/particles/qelt_ps_manager.h"

#include <boost/format.hpp>
#include <map>
#include <memory>
#include <utility>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_ps_manager";

// default_template stays outside the map, so no name in PS can replace it. It is empty before Init
// and again after Clear.
struct ManagerState {
  std::map<std::string, PSTemplateHandle> templates;
  PSTemplateHandle default_template;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

// Returning the base pointer gives every shape's maker the same function type, so one Register
// call form takes them all.
template <class Product, class Shape>
std::unique_ptr<Product> Make() {
  return std::make_unique<Shape>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Templates

bool PSTemplate::AddEmitter(EmitterHandle emitter) {
  if (emitter_count_ == kMaxEmitters) return false;
  emitters_[emitter_count_++] = std::move(emitter);
  return true;
}

bool PSTemplate::AddAffector(AffectorHandle affector) {
  if (affector_count_ == kMaxAffectors) return false;
  affectors_[affector_count_++] = std::move(affector);
  return true;
}

// Entries are appended and the counts are not reset, so this expects a fresh template. A rotation
// or scaling type that is not a number leaves the member's initial value.
void PSTemplate::Load(const Lua::StackValue& d) {
  move_particles = d["move_particles"].ToBool();
  const Lua::StackValue rotation = d["rotation_type"];
  if (rotation.Type() == Lua::kNumber) rotation_type = rotation.ToInt();
  const Lua::StackValue scaling = d["scaling_type"];
  if (scaling.Type() == Lua::kNumber) scaling_type = scaling.ToInt();

  const Lua::StackValue emitters = d["emitters"];
  const int emitter_entries = emitters.Length();
  for (int i = 1; i <= emitter_entries; ++i) {
    // The test is on emitters kept, not on i, so an unknown type uses up no slot: a list one over
    // the limit whose first entry is unknown still loads without the warning.
    if (emitter_count_ == kMaxEmitters) {
      LogF(LogLevel::Warning, kModule, __LINE__,
           boost::format("particle system template has %1% emitters; only the first %2% are kept") %
               emitter_entries % kMaxEmitters);
      break;
    }
    // An unknown type has been logged by the factory; the entry is left out.
    if (EmitterHandle emitter = EmitterRegistry().Load(emitters[i])) AddEmitter(std::move(emitter));
  }

  const Lua::StackValue affectors = d["affectors"];
  const int affector_entries = affectors.Length();
  for (int i = 1; i <= affector_entries; ++i) {
    if (affector_count_ == kMaxAffectors) {
      LogF(
          LogLevel::Warning, kModule, __LINE__,
          boost::format("particle system template has %1% affectors; only the first %2% are kept") %
              affector_entries % kMaxAffectors);
      break;
    }
    // List order is kept, and ParticleSystem applies affectors in that order.
    if (AffectorHandle affector = AffectorRegistry().Load(affectors[i]))
      AddAffector(std::move(affector));
  }
}

// ---------------------------------------------------------------------------------------------
// Registries

Factory<Emitter>& EmitterRegistry() {
  static Factory<Emitter> registry;
  return registry;
}

Factory<Affector>& AffectorRegistry() {
  static Factory<Affector> registry;
  return registry;
}

// Each key equals what the shape's GetTypeName returns, so a renamed type has to change in both
// places.
void RegisterEmitterTypes() {
  Factory<Emitter>& r = EmitterRegistry();
  r.Register("point", Make<Emitter, PointEmitter>);
  r.Register("line", Make<Emitter, LineEmitter>);
  r.Register("rect", Make<Emitter, RectEmitter>);
  r.Register("rect_border", Make<Emitter, RectBorderEmitter>);
  r.Register("ellipse", Make<Emitter, EllipseEmitter>);
  r.Register("ellipse_border", Make<Emitter, EllipseBorderEmitter>);
  r.Register("triangle", Make<Emitter, TriangleEmitter>);
  r.Register("poly", Make<Emitter, PolyEmitter>);
  r.Register("poly_border", Make<Emitter, PolyBorderEmitter>);
}

void RegisterAffectorTypes() {
  Factory<Affector>& r = AffectorRegistry();
  r.Register("linear_force", Make<Affector, LinearForceAffector>);
  r.Register("radial_force", Make<Affector, RadialForceAffector>);
  r.Register("tangential_force", Make<Affector, TangentialForceAffector>);
  r.Register("rotation", Make<Affector, RotationAffector>);
  r.Register("scale", Make<Affector, ScaleAffector>);
  r.Register("color", Make<Affector, ColorAffector>);
}

// ---------------------------------------------------------------------------------------------
// Manager

namespace PSManager {

// Without a Clear in between, a second Init parses everything again but keeps the templates
// already stored, with a warning for each.
void Init() {
  ManagerState& s = State();
  s.default_template = std::make_shared<PSTemplate>();
  const Lua::StackValue ps = Lua::State::Instance().GetGlobal("PS");
  for (const std::string& name : ps.GetKeys()) AddTemplate(name, LoadTemplate(name));
}

// Leaves the map alone and never returns null; each call parses the descriptor anew.
PSTemplateHandle LoadTemplate(const std::string& name) {
  auto loaded = std::make_shared<PSTemplate>();
  try {
    loaded->Load(Lua::State::Instance().GetGlobal("PS")[name]);
  } catch (const Lua::Error&) {
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("particle system template [%1%] has a malformed descriptor") % name);
    // What was loaded before the fault is dropped: the effect goes on empty.
    return std::make_shared<PSTemplate>();
  }
  return loaded;
}

bool AddTemplate(const std::string& name, const PSTemplateHandle& ps_template) {
  ManagerState& s = State();
  if (s.templates.count(name) != 0) {
    LogF(LogLevel::Warning, kModule, __LINE__,
         boost::format("particle system template [%1%] already exist") % name);
    return false;
  }
  s.templates.emplace(name, ps_template);
  return true;
}

// An unknown name yields an empty handle when the default is not set, and a system given that
// emits nothing.
PSTemplateHandle GetTemplate(const std::string& name) {
  ManagerState& s = State();
  const auto it = s.templates.find(name);
  if (it != s.templates.end()) return it->second;
  LogF(LogLevel::Warning, kModule, __LINE__,
       boost::format("particle system template [%1%] not exist. using default") % name);
  return s.default_template;
}

// SetTemplate does not touch the emitter states, so the caller must Restart the system for the
// template's timing to replace the built-in 5-second runs.
ParticleSystemHandle CreateSystem(const std::string& name) {
  auto system = std::make_shared<ParticleSystem>();
  system->SetTemplate(GetTemplate(name));
  return system;
}

// Running systems hold their own references, so their templates outlive this call.
void Clear() {
  ManagerState& s = State();
  s.templates.clear();
  s.default_template.reset();
}

}  // namespace PSManager
}  // namespace qelt_engine
