// NODES: every entry built into a node tree by the node factory, then stepped and drawn twice.
#include "lua_table_fuzz.h"
#include "qelt_engine/nodes/qelt_node_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelt_fuzz::TableFuzzEngine& e = qelt_fuzz::TableFuzzEngine::Get();
  e.RunInput(data, size);
  e.ReloadTables();
  for (const std::string& name : e.Keys("NODES"))
    e.Show(qelt_engine::NodeFactory::Instance().LoadNamedNode(name));
  e.StepFrame();
  e.StepFrame();
  e.EndInput();
  return 0;
}
