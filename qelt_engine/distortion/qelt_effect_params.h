// The effects' parameters by name: each effect lists its parameters once, as names bound to its
// fields, and these helpers answer the Parametrized operations from that list. Floats are text
// through FloatToString, integers through IntToString; a text that does not parse changes nothing.
#pragma once

#include <string>
#include <vector>

#include "qelt_engine/core/qelt_utils.h"

namespace qelt_engine {

// A parameter name and the one field, a float or an int, that it stands for.
struct EffectParam {
  const char* name;
  float* f;
  int* i;
};

inline EffectParam FloatParam(const char* name, float* f) { return EffectParam{name, f, nullptr}; }
inline EffectParam IntParam(const char* name, int* i) { return EffectParam{name, nullptr, i}; }

inline std::vector<std::string> ParamNames(const std::vector<EffectParam>& params) {
  std::vector<std::string> names;
  names.reserve(params.size());
  for (const EffectParam& p : params) names.emplace_back(p.name);
  return names;
}

// The empty text for a name the list does not have.
inline std::string GetParamOf(const std::vector<EffectParam>& params, const std::string& name) {
  for (const EffectParam& p : params) {
    if (name != p.name) continue;
    return p.f != nullptr ? FloatToString(*p.f) : IntToString(*p.i);
  }
  return std::string();
}

// Other names are ignored.
inline void SetParamOf(const std::vector<EffectParam>& params, const std::string& name,
                       const std::string& value) {
  for (const EffectParam& p : params) {
    if (name != p.name) continue;
    if (p.f != nullptr) {
      StringToFloat(value, p.f);
    } else {
      StringToInt(value, p.i);
    }
    return;
  }
}

}  // namespace qelt_engine
