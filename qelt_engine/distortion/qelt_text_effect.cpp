#include "qelt_engine/distortion/qelt_text_effect.h"

namespace qelt_engine {

// No text effect type is registered yet, so every name reads as unknown.
TextEffectHandle CreateTextEffect(const Lua::StackValue&) { return TextEffectHandle(); }

}  // namespace qelt_engine
