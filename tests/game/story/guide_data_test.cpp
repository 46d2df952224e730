// The guide's default data: every quest his files and the program name exists with actions, every
// text key they name has lines, and every node and effect his quests use exists with its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

using qelt_engine::Lua::kTable;
using qelt_engine::Lua::StackValue;

// Follows the names in the guide's data from file to file and fails where one leads nowhere. SetUp
// loads the guide, event and quest files into a Lua state each and the engine files together into
// a fourth. The helpers look up quests in quests_, and texts, nodes and effects in engine_.
// ExpectQuest also records what it finds in used_, and the first test checks the texts of those
// quests from it, so that loop must stay last. The second test starts from the quests and follows
// their actions to pictures on disk.
class EdipDataTest : public tolvarin_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Load(edip_, "gamedata/m_map/m_edip.lua");
    Load(events_, "gamedata/m_map/m_event_edip.lua");
    Load(quests_, "gamedata/m_map/m_quest.lua");
    // The tables stand before the engine files run, so a file that only adds entries to one of
    // them finds a table rather than nil.
    ASSERT_EQ(engine_.DoString("TEXTURES, IMAGES, NODES, FX, COUNTER = {}, {}, {}, {}, {}"), 0);
    for (const char* file :
         {"engine/fx.lua", "engine/scenery.lua", "engine/m_man.lua", "engine/m_edip.lua"})
      Load(engine_, file);
  }
  // A fatal check returns from this helper only, so SetUp goes on to the next file; the recorded
  // failure still keeps the test body from running.
  static void Load(qelt_engine::Lua::State& lua, const std::string& file) {
    ASSERT_EQ(lua.DoFile(std::string(QELT_SOURCE_DIR) + "/data/" + file), 0) << file;
  }
  static bool IsTable(const StackValue& v) { return v.Type() == kTable; }
  // The names of the global tables of a file, sorted.
  static std::set<std::string> Tables(qelt_engine::Lua::State& lua) {
    // Growing the list during the walk is allowed, because pairs walks _G and only qelt_names gets
    // new entries. qelt_names exists before the walk, so it is among the names too, and callers
    // must cope with tables that are not guide data.
    EXPECT_EQ(lua.DoString("qelt_names = {} for k, v in pairs(_G) do "
                           "if type(v) == 'table' and k ~= '_G' then "
                           "qelt_names[#qelt_names + 1] = k end end"),
              0);
    std::set<std::string> out;
    const StackValue names = lua.GetGlobal("qelt_names");
    for (int i = 1; i <= names.Length(); ++i) out.insert(names[i].ToString());
    return out;
  }
  void ExpectQuest(const std::string& name, const std::string& where) {
    const StackValue q = quests_.GetGlobal(name);
    ASSERT_TRUE(IsTable(q)) << where << ": " << name;
    EXPECT_GE(q["actions"].Length(), 1) << where << ": " << name;
    used_.insert(name);
  }
  // The guide keeps five lines of a group, so a sixth would go unsaid.
  void ExpectTexts(const std::string& key, const std::string& where) {
    const StackValue groups = engine_.GetGlobal("texts")["man_edip"][key];
    ASSERT_TRUE(IsTable(groups)) << where << ": " << key;
    ASSERT_GE(groups.Length(), 1) << where << ": " << key;
    for (int g = 1; g <= groups.Length(); ++g) {
      EXPECT_GE(groups[g].Length(), 1) << key << " group " << g;
      EXPECT_LE(groups[g].Length(), 5) << key << " group " << g;
    }
  }
  // Type 0 needs no picture and ends early. The others are followed by name from node to image to
  // texture to file, and type 2 also needs an entry in COUNTER.
  void ExpectNode(const std::string& name, int type) {
    const StackValue node = engine_.GetGlobal("NODES")[name];
    ASSERT_TRUE(IsTable(node)) << name;
    EXPECT_EQ(node["type"].ToInt(), type) << name;
    if (type == 2) {
      EXPECT_TRUE(IsTable(engine_.GetGlobal("COUNTER")[node["counter"].ToString()])) << name;
    }
    if (type == 0) return;
    const StackValue image = engine_.GetGlobal("IMAGES")[node["image"].ToString()];
    ASSERT_TRUE(IsTable(image)) << name;
    const StackValue texture = engine_.GetGlobal("TEXTURES")[image["tex"].ToString()];
    ASSERT_TRUE(IsTable(texture)) << name;
    std::string file = texture["file"].ToString();
    // A backslash is an ordinary character in a file name outside Windows, while a forward slash
    // separates folders on both.
    std::replace(file.begin(), file.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::exists(std::string(QELT_SOURCE_DIR) + "/data/" + file))
        << name << ": " << file;
  }

  qelt_engine::Lua::State edip_, events_, quests_, engine_;
  std::set<std::string> used_;
};

TEST_F(EdipDataTest, EveryQuestAndTextTheGuideCanReachExists) {
  for (const char* key :
       {"quest_for_temp", "quest_for_restore", "quests_for_treasure", "quests_for_bvariant"})
    ExpectQuest(edip_.GetGlobal(key).ToString(), key);
  for (const char* list : {"quests_for_menu", "quests_for_idle", "quests_for_click",
                           "quests_for_monolog", "quests_for_build", "quests_for_point"}) {
    const StackValue names = edip_.GetGlobal(list);
    ASSERT_GE(names.Length(), 1) << list;
    for (int i = 1; i <= names.Length(); ++i) ExpectQuest(names[i].ToString(), list);
  }
  for (const char* name :
       {"qe_temp", "qe_pause500", "qe_welcome", "qe_click_olive_monolog_fast",
        "qe_click_olive_watering_fast", "qe_click_fromhome_fast", "qe_click_tohome_rest_fast",
        "qe_instantdtext", "qe_click_parfenon_u_1", "qe_click_parfenon_b_1", "qe_firstbuild"})
    ExpectQuest(name, "the program");

  ExpectTexts(edip_.GetGlobal("default_idle").ToString(), "default_idle");
  ExpectTexts(edip_.GetGlobal("default_click").ToString(), "default_click");
  for (const char* list : {"default_menu", "default_monolog"}) {
    const StackValue keys = edip_.GetGlobal(list);
    ASSERT_GE(keys.Length(), 1) << list;
    for (int i = 1; i <= keys.Length(); ++i) ExpectTexts(keys[i].ToString(), list);
  }
  // name is a global list of { quest, weight } pairs. A quest of weight 0 could not be drawn,
  // since it adds nothing to the running sum.
  auto expectActive = [&](const std::string& name, const std::string& where) {
    const StackValue pairs = edip_.GetGlobal(name);
    ASSERT_GE(pairs.Length(), 1) << where << ": " << name;
    for (int p = 1; p <= pairs.Length(); ++p) {
      ExpectQuest(pairs[p][1].ToString(), name);
      EXPECT_GT(pairs[p][2].ToInt(), 0) << name;
    }
  };
  const StackValue defaults = edip_.GetGlobal("default_active");
  for (int i = 1; i <= defaults.Length(); ++i) expectActive(defaults[i].ToString(), "default");

  int withPoints = 0;
  for (const std::string& set : Tables(events_)) {
    SCOPED_TRACE(set);
    const StackValue s = events_.GetGlobal(set);
    const StackValue active = s["active"];
    for (int i = 1; i <= active.Length(); ++i) expectActive(active[i].ToString(), set);
    for (const char* field : {"monolog", "menu", "idle", "click"}) {
      // The field holds the name of a list in m_edip.lua, and that list holds the text keys, so
      // the check passes through three Lua states. An absent field is skipped: the guide then uses
      // his default texts.
      const std::string list = s[field].ToString();
      if (list.empty()) continue;
      const StackValue keys = edip_.GetGlobal(list);
      ASSERT_GE(keys.Length(), 1) << list;
      for (int i = 1; i <= keys.Length(); ++i) ExpectTexts(keys[i].ToString(), list);
    }
    const StackValue point = s["point"];
    if (point.Length() > 0) ++withPoints;
    for (int i = 1; i <= point.Length(); ++i) {
      // An empty quest name is allowed: the guide then takes one from quests_for_point, which is
      // checked above.
      if (!point[i][1].ToString().empty()) ExpectQuest(point[i][1].ToString(), set);
      // A point's key is read a group of at once.
      if (!point[i][2].ToString().empty()) ExpectTexts(point[i][2].ToString(), set);
    }
  }
  EXPECT_EQ(withPoints, 8) << "each chapter's second level";

  ExpectTexts("mon_treasure_first", "the first treasure");
  // 29 buildings with 5 endings make 145 keys, such as build_mill_good. A click says the _b_click
  // text of a restored building and the _u_click text of one that is not.
  for (const char* b :
       {"build_river",    "build_sea",     "build_stadium",  "build_bridge",    "build_well",
        "build_academy",  "build_forum",   "build_garden",   "build_hospital",  "build_lighthouse",
        "build_paladium", "build_mill",    "build_parfenon", "build_philosofy", "build_port",
        "build_pottery",  "build_sathene", "build_sheep",    "build_stable",    "build_szeus",
        "build_theatre",  "build_tower",   "build_wall",     "build_wind",      "build_yard",
        "build_ztemple",  "build_house1",  "build_house2",   "build_house3"})
    for (const char* tail : {"_good", "_bad", "_b_click", "_u_click", "_restored"})
      ExpectTexts(std::string(b) + tail, "the buildings");
  for (const std::string& quest : used_) {
    const std::string dtext = quests_.GetGlobal(quest)["dtext"].ToString();
    if (!dtext.empty()) ExpectTexts(dtext, quest);
  }
}

TEST_F(EdipDataTest, EveryNodeAndEffectOfHisQuestsExistsWithItsPicture) {
  const std::string type = edip_.GetGlobal("type").ToString();
  ASSERT_FALSE(type.empty());
  for (const std::string& name : Tables(quests_)) {
    // rfind from position 0 can match only at the start, so this is a prefix test. It also drops
    // helper tables such as qelt_names.
    if (name.rfind("qe_", 0) != 0 && name.rfind("q_edip_", 0) != 0) continue;
    SCOPED_TRACE(name);
    const StackValue actions = quests_.GetGlobal(name)["actions"];
    for (int a = 1; a <= actions.Length(); ++a) {
      // The action gives a stem, not a full name: type edip and stem walk make m_man_edip_walk_l
      // and m_man_edip_walk_r, and both must exist.
      const std::string stem = actions[a]["node"].ToString();
      if (!stem.empty())
        for (const char* side : {"_l", "_r"}) ExpectNode("m_man_" + type + "_" + stem + side, 2);
      const std::string fx = actions[a]["fx"].ToString();
      if (!fx.empty()) {
        EXPECT_TRUE(IsTable(engine_.GetGlobal("FX")[fx])) << fx;
      }
    }
  }
  ExpectNode("m_edip_shadow", 1);
  ExpectNode("m_edip_home_zzz", 1);
  ExpectNode("m_edip_home_rest", 1);
  ExpectNode("m_edip_dtext_main", 0);
  for (const char* fx : {"m_edip_home_zzz_dis", "nofx", "noalpha"})
    EXPECT_TRUE(IsTable(engine_.GetGlobal("FX")[fx])) << fx;
  // name is a number here, an index counted from 1 into texts.man_names.
  EXPECT_EQ(engine_.GetGlobal("texts")["man_names"][edip_.GetGlobal("name").ToInt()].ToString(),
            "Edip");
}

}  // namespace
}  // namespace tolvarin
