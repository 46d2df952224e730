/*
 * Checks that a factory builds products from makers registered by name, either directly or from a
 * Lua table whose type field gives the name, and that an unregistered name yields null and a log
 * line.
 */
#include "qelt_engine/fx/qelt_factory_lua.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/started_engine_test.h"

namespace qelt_engine {
namespace {

struct Product {
  // Make hands out derived objects as Product pointers, so deleting them needs a virtual
  // destructor.
  virtual ~Product() = default;
  virtual std::string Name() const = 0;
  void Load(const Lua::StackValue& descriptor) { size = descriptor["size"].ToInt(); }
  int size = 0;
};
struct Square : Product {
  std::string Name() const override { return "square"; }
};
struct Circle : Product {
  std::string Name() const override { return "circle"; }
};
template <class T>
std::unique_ptr<Product> Make() {
  return std::make_unique<T>();
}

using FactoryTest = qelt_test::StartedEngineTest;

TEST_F(FactoryTest, BuildsByTypeNameAndLogsUnknownNames) {
  Factory<Product> factory;
  factory.Register("shape", Make<Square>);
  factory.Register("round", Make<Circle>);
  EXPECT_EQ(factory.Create("shape")->Name(), "square");
  // Both handles live until the comparison ends, so the second product cannot reuse the first
  // one's address.
  EXPECT_NE(factory.Create("shape"), factory.Create("shape"));  // a new product each time
  factory.Register("shape", Make<Circle>);                      // replaces
  EXPECT_EQ(factory.Create("shape")->Name(), "circle");

  EXPECT_EQ(factory.Create("Shape"), nullptr);  // exact match only
  EXPECT_EQ(CountLogLines("Factory::Create : unknown product type [Shape]"), 1);

  ASSERT_EQ(Lua::State::Instance().DoString(R"(
    PRODUCTS = { { type = "round", size = 4 }, { type = "hexagon", size = 6 }, { size = 1 } })"),
            0);
  const Lua::StackValue products = Lua::State::Instance().GetGlobal("PRODUCTS");
  // Lua arrays count from 1, so this is the "round" entry; its size of 4 differs from the default
  // 0, which shows the descriptor was read.
  const Factory<Product>::Handle loaded = factory.Load(products[1]);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Name(), "circle");
  EXPECT_EQ(loaded->size, 4);
  EXPECT_EQ(factory.Load(products[2]), nullptr);
  EXPECT_EQ(CountLogLines("Factory::Create : unknown product type [hexagon]"), 1);
  // With no type field, the name looked up and logged is empty.
  EXPECT_EQ(factory.Load(products[3]), nullptr);
  EXPECT_EQ(CountLogLines("Factory::Create : unknown product type []"), 1);
}

}  // namespace
}  // namespace qelt_engine
