/*
 * Fills the mesh and text effect registries with the engine's creators. The two are separate maps,
 * so "wave" can stand in both. Register's result is ignored: a name already taken keeps its
 * creator.
 */
#include "qelt_engine/distortion/qelt_effect_registry.h"

#include "qelt_engine/distortion/qelt_mesh_effect.h"
#include "qelt_engine/distortion/qelt_text_effect.h"

namespace qelt_engine {

void RegisterEffectTypes() {
  MeshEffectRegistry& mesh = MeshEffectRegistry::Instance();
  mesh.Register("flag", FlagMeshEffect::Create);
  mesh.Register("twist", TwistMeshEffect::Create);
  mesh.Register("rect", RectMeshEffect::Create);
  mesh.Register("wave", WaveMeshEffect::Create);
  TextEffectRegistry& text = TextEffectRegistry::Instance();
  text.Register("wave", WaveTextEffect::Create);
  text.Register("zoom", ZoomTextEffect::Create);
  text.Register("move", MoveTextEffect::Create);
}

}  // namespace qelt_engine
