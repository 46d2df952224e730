// A node type for tests: it counts its updates and writes its name into a shared draw log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/nodes/qelt_node.h"

namespace qelt_test {

inline std::vector<std::string>& DrawLog() {
  static std::vector<std::string> log;
  return log;
}

class ProbeNode : public qelt_engine::Node {
 public:
  explicit ProbeNode(std::string name = "") : name(std::move(name)) {}

  int GetType() const override { return 900; }
  qelt_engine::NodeHandle Clone() const override { return std::make_shared<ProbeNode>(*this); }
  void Update() override {
    ++updates;
    if (on_update) on_update(*this);
  }
  void Render() override { DrawLog().push_back(name); }

  std::string name;
  int updates = 0;
  std::function<void(ProbeNode&)> on_update;
};

inline std::shared_ptr<ProbeNode> Probe(const std::string& name, int layer = 0, float z = 0.0f) {
  auto node = std::make_shared<ProbeNode>(name);
  node->SetLayer(layer, false);
  node->SetZ(z);
  return node;
}

}  // namespace qelt_test
