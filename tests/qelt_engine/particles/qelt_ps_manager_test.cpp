/*
 * Loads particle templates from Lua text into PSManager and checks what is kept, what is logged
 * and what replaces missing or bad input. LoadPs takes a PS table whose keys become template
 * names; GetTemplate and CreateSystem then look them up. Bad input costs the part it touches: an
 * unknown type drops one entry, and a malformed descriptor empties one template while its
 * neighbour still loads.
 */
#include "qelt_engine/particles/qelt_ps_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/qelt_engine/particles/particle_test_support.h"

namespace qelt_engine {
namespace {

using PSManagerTest = qelt_test::ParticleTest;

// At a delta of 0.25 this asks for 2 particles in the first frame and carries 0.5. No life keys
// are given, so they read 0.
std::string Emitter(const std::string& type) {
  return "{ type = '" + type + "', position = {0, 0}, duration = 1, emission_rate = 10 }";
}

TEST_F(PSManagerTest, TemplatesReadTheirKeysAndKeepTheOrderOfTheirArrays) {
  LoadPs("PS = { three = { move_particles = 1, emitters = { " + Emitter("rect") + ", " +
         Emitter("point") + ", " + Emitter("ellipse") +
         " } }, "
         "typed = { rotation_type = '2', scaling_type = 1, move_particles = 'yes', "
         "affectors = { { type = 'color', position = {0, 0}, start_color_min = {1, 1, 1, 1}, "
         "start_color_max = {1, 1, 1, 1}, end_color = {1, 1, 1, 1} } } }, "
         "off = { move_particles = 0, rotation_type = 3 } }");
  const PSTemplateHandle three = PSManager::GetTemplate("three");
  ASSERT_EQ(three->GetEmitterCount(), 3);
  EXPECT_EQ(three->GetEmitter(0)->GetTypeName(), "rect");
  EXPECT_EQ(three->GetEmitter(1)->GetTypeName(), "point");
  EXPECT_EQ(three->GetEmitter(2)->GetTypeName(), "ellipse");
  EXPECT_EQ(three->GetAffectorCount(), 0);
  EXPECT_TRUE(three->move_particles);
  // Values for keys left out: scaling_type 3 and rotation_type 0.
  EXPECT_EQ(three->scaling_type, 3);
  EXPECT_EQ(three->rotation_type, 0);

  const PSTemplateHandle typed = PSManager::GetTemplate("typed");
  EXPECT_EQ(typed->rotation_type, 0);  // a string is not a number
  EXPECT_EQ(typed->scaling_type, 1);
  EXPECT_FALSE(typed->move_particles);
  ASSERT_EQ(typed->GetAffectorCount(), 1);
  EXPECT_EQ(typed->GetAffector(0)->GetTypeName(), "color");

  const PSTemplateHandle off = PSManager::GetTemplate("off");
  // 0 means off here, and so does the string 'yes' above, although a Lua condition takes both as
  // true.
  EXPECT_FALSE(off->move_particles);
  EXPECT_EQ(off->rotation_type, 3);
  EXPECT_EQ(CountLogLines("not exist"), 0);
}

TEST_F(PSManagerTest, AMissingNameGivesTheDefaultTemplateThatNeverEmits) {
  LoadPs("PS = { spark = { emitters = { " + Emitter("point") + " } } }");
  SetDelta(0.25f);
  // One letter off from the loaded name spark, so the lookup falls back to the default.
  ParticleSystemHandle ps = PSManager::CreateSystem("sparks");
  EXPECT_EQ(CountLogLines("particle system template [sparks] not exist. using default"), 1);
  ASSERT_NE(ps, nullptr);
  ps->Restart();
  for (int i = 0; i < 8; ++i) {
    ps->Update();
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_EQ(ps->GetLiveCount(), 0);
  }
  // The same name twice: the first template stays.
  const PSTemplateHandle first = PSManager::GetTemplate("spark");
  // The refusal shows in the return value and a log line, and the stored handle stays the same.
  EXPECT_FALSE(PSManager::AddTemplate("spark", std::make_shared<PSTemplate>()));
  EXPECT_EQ(CountLogLines("particle system template [spark] already exist"), 1);
  EXPECT_EQ(PSManager::GetTemplate("spark"), first);
  EXPECT_TRUE(PSManager::AddTemplate("other", std::make_shared<PSTemplate>()));

  // Clear releases the templates; a system keeps its own.
  ParticleSystemHandle kept = PSManager::CreateSystem("spark");
  // Templates are shared by handle, so the system and first still hold this one after the manager
  // lets go.
  PSManager::Clear();
  EXPECT_EQ(kept->GetTemplate(), first);
  // After Clear there is not even a default template to fall back on, so the result is null.
  EXPECT_EQ(PSManager::GetTemplate("spark"), nullptr);
}

TEST_F(PSManagerTest, UnknownTypesAreLoggedAndLeftOut) {
  LoadPs("PS = { mixed = { emitters = { " + Emitter("point") + ", " + Emitter("spiral") + ", " +
         "{ type = 'line', position = {0, 0}, p1 = {0, 0}, p2 = {5, 5}, duration = 1, "
         "emission_rate = 10 }, { position = {0, 0} } }, affectors = { { type = 'gravity', "
         "position = {0, 0} }, { type = 'scale', position = {0, 0} } } } }");
  EXPECT_EQ(CountLogLines("Factory::Create : unknown product type [spiral]"), 1);
  // An entry without a type key is looked up under the empty name and logged like the other
  // unknown ones.
  EXPECT_EQ(CountLogLines("Factory::Create : unknown product type []"), 1);
  EXPECT_EQ(CountLogLines("Factory::Create : unknown product type [gravity]"), 1);
  const PSTemplateHandle t = PSManager::GetTemplate("mixed");
  // Dropped entries leave no gaps: line was third in the text and gets index 1.
  ASSERT_EQ(t->GetEmitterCount(), 2);
  EXPECT_EQ(t->GetEmitter(0)->GetTypeName(), "point");
  EXPECT_EQ(t->GetEmitter(1)->GetTypeName(), "line");
  ASSERT_EQ(t->GetAffectorCount(), 1);
  EXPECT_EQ(t->GetAffector(0)->GetTypeName(), "scale");

  // A system of it runs: nothing empty is ever asked for its schedule.
  SetDelta(0.25f);
  ParticleSystemHandle ps = PSManager::CreateSystem("mixed");
  ps->Restart();
  ps->Update();
  // 2 each from the point and the line, counted right after birth because their lives read 0.
  EXPECT_EQ(ps->GetLiveCount(), 4);
}

TEST_F(PSManagerTest, MoreThanTwentyEmittersOrAffectorsAreClampedToTheTable) {
  std::string emitters, affectors;
  for (int i = 0; i < 25; ++i) {
    // The unknown type sits at index 24, past the limit of 20, so a log line for it would show
    // that the excess was read.
    emitters += Emitter(i == 24 ? "spiral" : "point") + ", ";
    // The y force carries the index, so affector 19 with fy 19 shows that the first 20 were kept
    // in order.
    affectors +=
        "{ type = 'linear_force', position = {0, 0}, force = {0, " + std::to_string(i) + "} }, ";
  }
  LoadPs("PS = { many = { emitters = { " + emitters + " }, affectors = { " + affectors + " } } }");
  const PSTemplateHandle t = PSManager::GetTemplate("many");
  EXPECT_EQ(t->GetEmitterCount(), 20);
  ASSERT_EQ(t->GetAffectorCount(), 20);
  EXPECT_EQ(static_cast<LinearForceAffector&>(*t->GetAffector(19)).fy, 19.0f);
  EXPECT_EQ(CountLogLines("has 25 emitters; only the first 20 are kept"), 1);
  EXPECT_EQ(CountLogLines("has 25 affectors; only the first 20 are kept"), 1);
  EXPECT_EQ(CountLogLines("unknown product type [spiral]"), 0);  // beyond the table: not read

  SetDelta(0.25f);
  ParticleSystemHandle ps = PSManager::CreateSystem("many");
  ps->Restart();
  ps->Update();
  EXPECT_EQ(ps->GetLiveCount(), 40);  // 2 (carrying 0.5) from each of the 20
  EXPECT_TRUE(ps->IsEmitting());
}

TEST_F(PSManagerTest, AMalformedTemplateIsLoggedAndLoadsEmpty) {
  // The template broken has an emitter without a position, and odd is a number where a table
  // belongs.
  LoadPs(
      "PS = { broken = { emitters = { { type = 'point' } } }, odd = 7, "
      "fine = { emitters = { " +
      Emitter("point") + " } } }");
  EXPECT_EQ(CountLogLines("particle system template [broken] has a malformed descriptor"), 1);
  EXPECT_EQ(CountLogLines("particle system template [odd] has a malformed descriptor"), 1);
  // The bad template is still registered, only without emitters, so its name is found and no
  // default steps in.
  EXPECT_EQ(PSManager::GetTemplate("broken")->GetEmitterCount(), 0);
  EXPECT_EQ(PSManager::GetTemplate("fine")->GetEmitterCount(), 1);
  EXPECT_EQ(CountLogLines("not exist"), 0);
}

}  // namespace
}  // namespace qelt_engine
