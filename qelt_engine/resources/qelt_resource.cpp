/*
 * Runs the DoLoad and DoUnload hooks only when the loaded flag calls for them; a failed Reload
 * leaves the resource unloaded.
 */
#include "qelt_engine/resources/qelt_resource.h"

namespace qelt_engine {

bool Resource::Load() {
  if (IsLoaded()) return true;
  const bool loaded = DoLoad();
  if (loaded) SetLoaded(true);
  return loaded;
}

void Resource::Unload() {
  if (!IsLoaded()) return;
  DoUnload();
  SetLoaded(false);
}

void Resource::Reload() {
  if (!IsLoaded()) return;
  Unload();
  Load();
}

}  // namespace qelt_engine
