/*
 * Checks the two registries that map an effect's name to a function creating it, one for mesh
 * effects and one for text effects. Start-up fills both with the engine's own effects, and the
 * tests look names up, create the object and ask it for its name. Both are reached through
 * Instance(), so the tests work on the same registry the engine filled.
 */
#include "qelt_engine/distortion/qelt_effect_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qelt_engine/distortion/qelt_mesh_effect.h"
#include "qelt_engine/distortion/qelt_text_effect.h"
#include "tests/support/started_engine_test.h"

namespace qelt_engine {
namespace {

// A mesh effect that only answers its name.
template <int N>
class NamedMeshEffect final : public MeshEffect {
 public:
  std::string Save() const override { return "{}"; }
  // The number in the name reveals which creator the registry kept, since a lookup returns only a
  // function.
  std::string GetName() const override { return "named " + std::to_string(N); }
  void Update(ImageGridNode&, float) override {}
  MeshEffectHandle Clone() const override { return std::make_shared<NamedMeshEffect>(*this); }
  static std::unique_ptr<MeshEffect> Create() { return std::make_unique<NamedMeshEffect>(); }
};

class EffectRegistryTest : public qelt_test::StartedEngineTest {};

TEST_F(EffectRegistryTest, StartUpRegistersTheEngineEffects) {
  for (const char* name : {"wave", "rect", "twist", "flag"}) {
    SCOPED_TRACE(name);
    const MeshEffectRegistry::Creator create = MeshEffectRegistry::Instance().Find(name);
    ASSERT_NE(create, nullptr);
    // Creating the object proves that the entry leads to the right class; a non-null creator alone
    // could belong to another effect.
    EXPECT_EQ(create()->GetName(), name);
  }
  for (const char* name : {"wave", "zoom", "move"}) {
    SCOPED_TRACE(name);
    const TextEffectRegistry::Creator create = TextEffectRegistry::Instance().Find(name);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create()->GetName(), name);
  }
  // The two families keep apart: "wave" is one of each.
  EXPECT_EQ(MeshEffectRegistry::Instance().Find("move"), nullptr);
  // Names found in one registry only, looked up in the other: move is a text effect and flag a
  // mesh effect.
  EXPECT_EQ(TextEffectRegistry::Instance().Find("flag"), nullptr);
  EXPECT_EQ(MeshEffectRegistry::Instance().Find(""), nullptr);
}

TEST_F(EffectRegistryTest, TheFirstRegistrationOfANameIsKept) {
  MeshEffectRegistry& registry = MeshEffectRegistry::Instance();
  EXPECT_TRUE(registry.Register("registry test", NamedMeshEffect<1>::Create));
  // The result tells the caller that the name was taken, and the lookup below still creates "named
  // 1".
  EXPECT_FALSE(registry.Register("registry test", NamedMeshEffect<2>::Create));
  // A null creator is refused and leaves no entry behind, so the later lookup gives null.
  EXPECT_FALSE(registry.Register("registry test 2", nullptr));
  EXPECT_EQ(registry.Find("registry test")()->GetName(), "named 1");
  EXPECT_EQ(registry.Find("registry test 2"), nullptr);

  // An engine name keeps the engine's creator, and registering the engine's types again changes
  // nothing.
  EXPECT_FALSE(registry.Register("flag", NamedMeshEffect<3>::Create));
  // Start-up has already registered these types, so this second call meets names that are all
  // taken. The flag entry must then still create the engine's effect and not "named 3".
  RegisterEffectTypes();
  EXPECT_EQ(registry.Find("flag")()->GetName(), "flag");
}

}  // namespace
}  // namespace qelt_engine
