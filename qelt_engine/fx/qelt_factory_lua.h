// What the Lua-described engine objects share: the parameter interface that tools use to edit an
// object by name (motion modules, distortion effects, emitters, affectors), the form of it that
// answers from a list of named fields, and the factory that builds a product family by type name
// from its descriptors.
//
// The factory answers an unknown type name with one Error line and its default product, an empty
// handle: a caller must check the handle before using it. Registering a name again replaces the
// creator.
#pragma once

#include <boost/format.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {

// Parameters by name, as text. A name the object does not have reads as the empty text and is
// ignored when set; a text that does not parse leaves the value as it was.
class Parametrized {
 public:
  virtual ~Parametrized() = default;
  virtual std::vector<std::string> GetParamNames() const = 0;
  virtual std::string GetParam(const std::string& name) const = 0;
  virtual void SetParam(const std::string& name, const std::string& value) = 0;
};

// A parameter name and the one field, a float or an int, that it stands for.
struct ParamField {
  const char* name;
  float* f;
  int* i;
};

inline ParamField FloatParam(const char* name, float* f) { return ParamField{name, f, nullptr}; }
inline ParamField IntParam(const char* name, int* i) { return ParamField{name, nullptr, i}; }

// Parametrized from one list: an object names each parameter once in Params(), bound to its field,
// and the three operations answer from that list. Floats are text through FloatToString, ints
// through IntToString.
class FieldParametrized : public Parametrized {
 public:
  std::vector<std::string> GetParamNames() const override {
    const std::vector<ParamField> params = Fields();
    std::vector<std::string> names;
    names.reserve(params.size());
    for (const ParamField& p : params) names.emplace_back(p.name);
    return names;
  }
  std::string GetParam(const std::string& name) const override {
    for (const ParamField& p : Fields()) {
      if (name != p.name) continue;
      return p.f != nullptr ? FloatToString(*p.f) : IntToString(*p.i);
    }
    return std::string();
  }
  void SetParam(const std::string& name, const std::string& value) override {
    for (const ParamField& p : Params()) {
      if (name != p.name) continue;
      if (p.f != nullptr) {
        StringToFloat(value, p.f);
      } else {
        StringToInt(value, p.i);
      }
      return;
    }
  }

 protected:
  // In the order GetParamNames gives them; none unless a type names some.
  virtual std::vector<ParamField> Params() { return {}; }

 private:
  // The list read only, for the const operations.
  std::vector<ParamField> Fields() const { return const_cast<FieldParametrized*>(this)->Params(); }
};

// One product family. Product must offer Load(const Lua::StackValue&), its common loader, for
// Factory::Load.
template <class Product>
class Factory {
 public:
  using Handle = std::shared_ptr<Product>;
  using Creator = std::unique_ptr<Product> (*)();

  Factory() : creators_(100) {}

  void Register(const std::string& type, Creator creator) { creators_[type] = creator; }

  // Exact, case-sensitive match of the name.
  Handle Create(const std::string& type) const {
    const auto it = creators_.find(type);
    if (it == creators_.end() || it->second == nullptr) {
      LogF(LogLevel::Error, "qelt_factory_lua", __LINE__,
           boost::format("Factory::Create : unknown product type [%1%]") % type);
      return default_product_;
    }
    return Handle(it->second());
  }

  // The product named by the descriptor's "type", loaded from the descriptor; empty for an unknown
  // type (nothing is loaded then).
  Handle Load(const Lua::StackValue& descriptor) const {
    Handle product = Create(descriptor["type"].ToString());
    if (product) product->Load(descriptor);
    return product;
  }

 private:
  std::unordered_map<std::string, Creator> creators_;
  Handle default_product_;
};

}  // namespace qelt_engine
