// The default story data: every save point the game forms on the default chapters is a table of
// m_event_main.lua, every townsperson and quest the data names exists, and the townspeople's
// speech windows and remarks have their layouts, nodes and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/player_profile.h"
#include "game/story/save_points.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/support/shell_test.h"

namespace tolvarin {
namespace {

using qelt_engine::Lua::kTable;

// The tests load the shipped Lua data into bare states and follow names from one file to the next,
// as from a townsperson to a quest to a node. Each test makes its own states, mostly one per data
// file, so that globals of one file cannot stand in for those absent from another.
class StoryDataTest : public tolvarin_test::ShellTest {
 protected:
  // Paths are relative to the data directory of the source tree, so the tests read the real data
  // and not a copy. The return type must be void, because a failing ASSERT_EQ leaves the function
  // with a plain return.
  static void Load(qelt_engine::Lua::State& lua, const std::string& file) {
    ASSERT_EQ(lua.DoFile(std::string(QELT_SOURCE_DIR) + "/data/" + file), 0) << file;
  }
  // A name that is not defined gives a value of another type, so this one check covers both a
  // wrong name and a wrong kind of value.
  static bool IsTable(qelt_engine::Lua::StackValue v) { return v.Type() == kTable; }
};

// Fixed names are listed by hand, while level names come from GetSavePointName itself, run once
// for each level of the eight chapters. The data is thus checked against the names the game really
// forms.
TEST_F(StoryDataTest, EveryNameTheGameFormsIsASavePoint) {
  qelt_engine::Lua::State levels;
  qelt_engine::Lua::State story;
  Load(levels, "gamedata/levels.lua");
  Load(story, "gamedata/m_map/m_event_main.lua");

  std::vector<std::string> names = {"default", "ch_01_level_01_2", "build_house1", "build_house1_2",
                                    "game_final"};
  // The upper bounds 8 and 7 are written out here and not read from the data, so they must be kept
  // in step with the numbered save points.
  for (int n = 1; n <= 8; ++n) names.push_back("minigame_p_crash_" + std::to_string(n));
  for (int n = 1; n <= 7; ++n) names.push_back("olive_upgrade_" + std::to_string(n));
  for (int chapter = 0; chapter < 8; ++chapter) {
    // The profile counts chapters from 0 and the table names count from 1: chapter 0 is looked up
    // as chapter_1.
    const auto table =
        levels.GetGlobal("levels_levels")[(boost::format("chapter_%1%") % (chapter + 1)).str()];
    ASSERT_TRUE(IsTable(table)) << chapter;
    CurrentProfile.chapter = chapter;
    // The first three counts are read from the chapter's table; a chapter has a single final
    // level, so its count is fixed at 1.
    const struct {
      const char* type;
      int count;
    } kinds[] = {{"level_basic", table["num_levels_basic"].ToInt()},
                 {"level_reserve", table["num_levels_reserve"].ToInt()},
                 {"level_extra", table["num_levels_extra"].ToInt()},
                 {"level_final", 1}};
    for (const auto& kind : kinds) {
      // A count of 0, which an absent field could also give, would skip the inner loop and let the
      // chapter pass unchecked.
      ASSERT_GT(kind.count, 0) << kind.type;
      for (int num = 0; num < kind.count; ++num) {
        // GetSavePointName takes no arguments and reads the current profile, so chapter, type and
        // number must be set before the call.
        CurrentProfile.level_type = kind.type;
        CurrentProfile.level_num = num;
        names.push_back(GetSavePointName());
      }
    }
  }
  for (const std::string& name : names) {
    // An empty name means that no save point was formed for some profile; it stops the test before
    // a lookup with it.
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(IsTable(story.GetGlobal(name))) << name;
  }
}

// The chain runs from the cast list to each person's table, from there to the quests listed in it,
// and from a quest to its remark. An ASSERT stops where the next lookup would have nothing to
// read.
TEST_F(StoryDataTest, EveryTownspersonAndQuestNamedExists) {
  qelt_engine::Lua::State men;
  qelt_engine::Lua::State quests;
  qelt_engine::Lua::State texts;
  Load(men, "gamedata/m_map/m_man.lua");
  Load(quests, "gamedata/m_map/m_quest.lua");
  Load(texts, "engine/m_man.lua");
  const auto names = texts.GetGlobal("texts")["man_names"];
  // The same 63 bounds the name numbers below, so the two must change together when a name is
  // added.
  EXPECT_EQ(names.Length(), 63);
  const auto status = texts.GetGlobal("texts")["man_status"];

  const auto cast = men.GetGlobal("different_man");
  // A lower bound keeps the loop from passing on an empty or shortened cast.
  ASSERT_GE(cast.Length(), 20);
  for (int i = 1; i <= cast.Length(); ++i) {
    const std::string name = cast[i].ToString();
    const auto man = men.GetGlobal(name);
    ASSERT_TRUE(IsTable(man)) << name;
    // The name field is not a text but an index into man_names, counted from 1 as Lua lists are.
    EXPECT_GE(man["name"].ToInt(), 1) << name;
    EXPECT_LE(man["name"].ToInt(), 63) << name;
    const auto own = man["quests"];
    ASSERT_GE(own.Length(), 1) << name;
    for (int q = 1; q <= own.Length(); ++q) {
      // An entry of the quest list is itself a list, whose first element is the quest's name.
      const std::string quest = own[q][1].ToString();
      const auto table = quests.GetGlobal(quest);
      ASSERT_TRUE(IsTable(table)) << name << ": " << quest;
      EXPECT_TRUE(IsTable(table["term"])) << quest;
      EXPECT_GE(table["actions"].Length(), 1) << quest;
      const std::string dtext = table["dtext"].ToString();
      // The remark is optional. Where a quest names one, its entry in man_status is a table,
      // unlike the general remarks in the same table, which are plain strings.
      if (!dtext.empty()) EXPECT_TRUE(IsTable(status[dtext])) << quest;
    }
  }
  // These two are checked by name, so that they are covered even if no townsperson lists them.
  for (const char* fixed : {"q_free", "q_stable_click"})
    EXPECT_TRUE(IsTable(quests.GetGlobal(fixed))) << fixed;
}

TEST_F(StoryDataTest, EveryCommandNamesATownspersonAndAQuestThatExist) {
  qelt_engine::Lua::State men;
  qelt_engine::Lua::State quests;
  qelt_engine::Lua::State commands;
  Load(men, "gamedata/m_map/m_man.lua");
  Load(quests, "gamedata/m_map/m_quest.lua");
  Load(commands, "gamedata/m_map/m_event_man.lua");
  // The command lists are found by shape: a global table whose first entry has a mode. A list
  // added to the data is thus covered without a change here. The result table is created before
  // the loop, because Lua forbids adding a new global while pairs walks _G.
  ASSERT_EQ(commands.DoString("qelt_lists = {} for k, v in pairs(_G) do "
                              "if type(v) == 'table' and v[1] and v[1].mode then "
                              "qelt_lists[#qelt_lists + 1] = k end end"),
            0);
  const auto lists = commands.GetGlobal("qelt_lists");
  std::vector<std::string> modes;
  for (int l = 1; l <= lists.Length(); ++l) {
    const std::string list = lists[l].ToString();
    const auto entries = commands.GetGlobal(list);
    for (int e = 1; e <= entries.Length(); ++e) {
      const auto command = entries[e];
      // The modes are gathered for the check at the end.
      modes.push_back(command["mode"].ToString());
      const std::string quest = command["quest"].ToString();
      // The quest is optional, so an empty name is passed over.
      if (!quest.empty()) EXPECT_TRUE(IsTable(quests.GetGlobal(quest))) << list << ": " << quest;
      const auto names = command["name"];
      // A command whose name list is empty checks nothing here.
      for (int n = 1; n <= names.Length(); ++n)
        EXPECT_TRUE(IsTable(men.GetGlobal(names[n].ToString())))
            << list << ": " << names[n].ToString();
    }
  }
  // Each of the eight modes must occur at least once. This also guards the search above: had it
  // found no lists, the loops would have run over nothing and passed.
  for (const char* mode : {"start_normal", "start_all", "start_except", "stop_normal", "stop_all",
                           "stop_except", "set_live_yes", "set_live_no"})
    EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end()) << mode;
}

// Every look of the cast walks, stands and works in every quest: each body node the actions can
// form is an animated node whose picture file exists; every FX, free node and fixed node too.
TEST_F(StoryDataTest, EveryNodeAndEffectTheTownspeopleUseExists) {
  qelt_engine::Lua::State men;
  qelt_engine::Lua::State quests;
  qelt_engine::Lua::State engine;
  Load(men, "gamedata/m_map/m_man.lua");
  Load(quests, "gamedata/m_map/m_quest.lua");
  // The engine's files add entries to these tables, so in a bare state the tables must exist
  // before the files run.
  ASSERT_EQ(engine.DoString("TEXTURES, IMAGES, NODES, FX, COUNTER = {}, {}, {}, {}, {}"), 0);
  for (const char* file : {"engine/scenery.lua", "engine/m_man.lua"}) Load(engine, file);
  const auto nodes = engine.GetGlobal("NODES");
  const auto images = engine.GetGlobal("IMAGES");
  const auto textures = engine.GetGlobal("TEXTURES");
  const auto fx = engine.GetGlobal("FX");
  const auto counters = engine.GetGlobal("COUNTER");
  // Follows a node to its image, its texture and the picture file on disk, and stops at the first
  // link that is not a table. Type 0 ends after the type check, since no image is expected of it;
  // type 2 must also name an existing counter.
  auto expectNode = [&](const std::string& name, int type) {
    const auto node = nodes[name];
    ASSERT_TRUE(IsTable(node)) << name;
    EXPECT_EQ(node["type"].ToInt(), type) << name;
    if (type == 2) {
      EXPECT_TRUE(IsTable(counters[node["counter"].ToString()])) << name;
    }
    if (type == 0) return;
    const auto image = images[node["image"].ToString()];
    ASSERT_TRUE(IsTable(image)) << name;
    const auto texture = textures[image["tex"].ToString()];
    ASSERT_TRUE(IsTable(texture)) << name;
    std::string file = texture["file"].ToString();
    // The data may write paths with backslashes, which are not separators on every platform.
    std::replace(file.begin(), file.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::exists(std::string(QELT_SOURCE_DIR) + "/data/" + file))
        << name << ": " << file;
  };
  // The expected type is chosen by name: empty_anim is 2, a name containing shadow is 1, and
  // m_man_dtext_main and empty are 0.
  for (const char* name : {"empty_anim", "m_man_shadow", "m_sheep_shadow", "m_horse_shadow",
                           "m_man_dtext_main", "empty"})
    expectNode(name, std::string(name) == "empty_anim"                       ? 2
                     : std::string(name).find("shadow") != std::string::npos ? 1
                                                                             : 0);

  // The guide's own quests (qe_, q_edip_) use his figure: m_edip_data_test checks them.
  ASSERT_EQ(quests.DoString("qelt_quests = {} for k, v in pairs(_G) do "
                            "if type(v) == 'table' and v.actions and not k:find('^qe_') "
                            "and not k:find('^q_edip_') then "
                            "qelt_quests[#qelt_quests + 1] = k end end"),
            0);
  const auto all = quests.GetGlobal("qelt_quests");
  // Guards the search above: if its filter matched almost nothing, the loops below would prove
  // little.
  ASSERT_GE(all.Length(), 5);
  const auto cast = men.GetGlobal("different_man");
  // Each look is paired with every quest found, not just with the person's own, so any quest may
  // be given to anyone without a gap in the pictures.
  for (int i = 1; i <= cast.Length(); ++i) {
    const std::string type = men.GetGlobal(cast[i].ToString())["type"].ToString();
    for (int q = 1; q <= all.Length(); ++q) {
      const auto actions = quests.GetGlobal(all[q].ToString())["actions"];
      for (int a = 1; a <= actions.Length(); ++a) {
        const auto action = actions[a];
        // The action holds just the middle of a name. A person of type T with the stem S needs
        // both m_man_T_S_l and m_man_T_S_r, one for each side.
        const std::string stem = action["node"].ToString();
        if (!stem.empty()) {
          for (const char* side : {"_l", "_r"}) expectNode("m_man_" + type + "_" + stem + side, 2);
        }
        const std::string effect = action["fx"].ToString();
        if (!effect.empty()) {
          EXPECT_TRUE(IsTable(fx[effect])) << effect;
        }
        // A free node is named in full by the first element of its list and does not depend on the
        // person's type.
        if (IsTable(action["freenode"])) expectNode(action["freenode"][1].ToString(), 1);
      }
    }
  }
}

// Every icon id the map's general status and the quests can name has its node.
TEST_F(StoryDataTest, EveryIconIdTheTownspeopleCanShowHasANode) {
  qelt_engine::Lua::State icons;
  qelt_engine::Lua::State game;
  qelt_engine::Lua::State quests;
  qelt_engine::Lua::State engine;
  Load(icons, "gamedata/m_map/m_man_icons.lua");
  Load(quests, "gamedata/m_map/m_quest.lua");
  // The global dofile is replaced by an empty function before the game's file runs, so that calls
  // to it in there load nothing. Load itself goes through the state's own DoFile and is not
  // affected.
  ASSERT_EQ(game.DoString("function dofile() end"), 0);
  Load(game, "qelt_game.lua");
  ASSERT_EQ(engine.DoString("TEXTURES, IMAGES, NODES, FX, COUNTER = {}, {}, {}, {}, {}"), 0);
  for (const char* file : {"engine/scenery.lua", "engine/m_man.lua"}) Load(engine, file);
  const auto common = game.GetGlobal("m_common");
  std::vector<std::string> ids = {"empty"};
  // At least five numbers are checked even when the setting is lower; a higher setting widens the
  // range.
  for (int n = 1; n <= std::max(5, common["general_icon_good_num"].ToInt()); ++n)
    ids.push_back("icon_good_" + std::to_string(n));
  for (int n = 1; n <= std::max(5, common["general_icon_bad_num"].ToInt()); ++n)
    ids.push_back("icon_bad_" + std::to_string(n));
  // The building names are part of the ids, spelled as the data spells them, so philosofy and
  // paladium must stay as they are. EveryGeneralRemarkTheMapFormsHasItsText holds the same list,
  // and a new building belongs in both.
  for (const char* b :
       {"tower",   "stable",   "parfenon", "szeus",   "lighthouse", "mill",      "theatre",
        "ztemple", "sathene",  "sheep",    "bridge",  "forum",      "philosofy", "port",
        "garden",  "wind",     "academy",  "pottery", "yard",       "house2",    "house1",
        "house3",  "hospital", "road",     "well",    "paladium",   "stadium",   "wall"})
    for (int n = 1; n <= common["general_icon_build_bad_num"].ToInt(); ++n)
      ids.push_back(std::string("icon_build_") + b + "_bad_" + std::to_string(n));
  // Walks the actions of every global table that has them and keeps the first element of each icon
  // list. The same id may be gathered many times, which only repeats a check.
  ASSERT_EQ(
      quests.DoString("qelt_icons = {} for k, v in pairs(_G) do "
                      "if type(v) == 'table' and v.actions then for _, a in ipairs(v.actions) do "
                      "if a.icon then qelt_icons[#qelt_icons + 1] = a.icon[1] end end end end"),
      0);
  const auto named = quests.GetGlobal("qelt_icons");
  for (int i = 1; i <= named.Length(); ++i) {
    const std::string id = named[i].ToString();
    // The two ids ending in _rnd are left out, so they need no entry of their own; numbered good
    // and bad icons are already in the list.
    if (id != "icon_good_rnd" && id != "icon_bad_rnd") ids.push_back(id);
  }
  const auto nodes = engine.GetGlobal("NODES");
  for (const std::string& id : ids) {
    const auto entry = icons.GetGlobal(id);
    // The icon table maps an id to a node's name, so the entry must be a string before it can
    // serve as a key into NODES.
    ASSERT_EQ(entry.Type(), qelt_engine::Lua::kString) << id;
    EXPECT_TRUE(IsTable(nodes[entry.ToString()])) << id << ": " << entry.ToString();
  }
}

// Every speech window the townspeople open on the default data has its layout for each size and
// corner, and every node it names exists: text nodes, backgrounds, each speaker's faces.
TEST_F(StoryDataTest, EverySpeechWindowHasItsLayoutAndNodes) {
  qelt_engine::Lua::State men;
  qelt_engine::Lua::State game;
  qelt_engine::Lua::State engine;
  Load(men, "gamedata/m_map/m_man.lua");
  ASSERT_EQ(game.DoString("function dofile() end"), 0);
  Load(game, "qelt_game.lua");
  ASSERT_EQ(engine.DoString("TEXTURES, IMAGES, NODES, FX, COUNTER = {}, {}, {}, {}, {}"), 0);
  for (const char* file : {"engine/scenery.lua", "engine/m_man.lua"}) Load(engine, file);
  const auto nodes = engine.GetGlobal("NODES");
  const auto images = engine.GetGlobal("IMAGES");
  const auto textures = engine.GetGlobal("TEXTURES");
  // Unlike the check of the body nodes, this one follows the picture for type 1 only. For a text
  // node, type 4, it is enough that the node exists with that type.
  auto expectNode = [&](const std::string& name, int type) {
    const auto node = nodes[name];
    ASSERT_TRUE(IsTable(node)) << name;
    EXPECT_EQ(node["type"].ToInt(), type) << name;
    if (type != 1) return;
    const auto image = images[node["image"].ToString()];
    ASSERT_TRUE(IsTable(image)) << name;
    std::string file = textures[image["tex"].ToString()]["file"].ToString();
    std::replace(file.begin(), file.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::exists(std::string(QELT_SOURCE_DIR) + "/data/" + file))
        << name << ": " << file;
  };
  // The guide's face is added by hand, since the cast list supplies only the townspeople's.
  std::vector<std::string> faces = {"face_edip"};
  const auto cast = men.GetGlobal("different_man");
  for (int i = 1; i <= cast.Length(); ++i)
    faces.push_back(men.GetGlobal(cast[i].ToString())["face_node"].ToString());

  const auto swin = game.GetGlobal("m_man_swin");
  const int sizes = swin["swin_max_sizes"].ToInt();
  // With no sizes the loops below would pass without looking at a layout.
  ASSERT_GE(sizes, 1);
  // The kind of window opened by a click is a setting, so the test follows it instead of naming
  // the kind.
  const std::string click = game.GetGlobal("m_common")["man_click_mode_dtext_wtype"].ToString();
  // This node stands in where a layout has no title, so it is needed whatever the layouts say.
  expectNode("nt_empty", 4);
  for (const std::string& kind : {std::string("full"), click}) {
    for (int n = 1; n <= sizes; ++n) {
      // Layout names are formed from kind and size, as swin_full_s1 for the first size of full.
      const std::string name = "swin_" + kind + "_s" + std::to_string(n);
      // Adds the layout's name to failures below, whose own messages often give just a corner or a
      // number.
      SCOPED_TRACE(name);
      const auto variant = swin[name];
      ASSERT_TRUE(IsTable(variant));
      EXPECT_GE(variant["max_lines"].ToInt(), 1);
      expectNode(variant["text_node"].ToString(), 4);
      const std::string title = variant["title_node"].ToString();
      if (!title.empty()) expectNode(title, 4);
      const auto face = variant["face"];
      for (const char* corner : {"ul", "ur", "dr", "dl"}) {
        // The layout names a stem, and the corner completes it: four background pictures are
        // needed for each size.
        expectNode(variant["back_node"].ToString() + "_" + corner, 1);
        EXPECT_EQ(variant["text_dpos"][corner].Length(), 2) << corner;
        // Title places matter only where there is a title node; the text's places are required in
        // every layout.
        if (!title.empty()) EXPECT_EQ(variant["title_dpos"][corner].Length(), 2) << corner;
      }
      // An empty face list means a window without a face, so there are no places or pictures to
      // check.
      if (face.Length() == 0) continue;
      // Element 1 is the shape used in the node names; elements 2 to 5 are the x, y pairs for the
      // four corners.
      for (int c = 2; c <= 5; ++c) EXPECT_EQ(face[c].Length(), 2) << c;
      // Any speaker may open any size in either mood, so each face is needed in both moods for the
      // shape of this layout.
      for (const std::string& f : faces)
        for (const char* mood : {"_good_", "_bad_"})
          expectNode("m_man_face_" + f + mood + face[1].ToString(), 1);
    }
  }
  // The fade-in, the fade-out and the fast fade-in are looked up by these fixed names, not through
  // a layout.
  const auto fx = engine.GetGlobal("FX");
  for (const char* name : {"m_man_dtext_app", "m_man_dtext_dis", "m_man_dtext_app_fast"})
    EXPECT_TRUE(IsTable(fx[name])) << name;
}

// Every remark id the map's general status forms from the cast's kinds and the buildings names
// a text of texts.man_status.
TEST_F(StoryDataTest, EveryGeneralRemarkTheMapFormsHasItsText) {
  qelt_engine::Lua::State men;
  qelt_engine::Lua::State game;
  qelt_engine::Lua::State engine;
  Load(men, "gamedata/m_map/m_man.lua");
  ASSERT_EQ(game.DoString("function dofile() end"), 0);
  Load(game, "qelt_game.lua");
  ASSERT_EQ(engine.DoString("TEXTURES, IMAGES, NODES, FX, COUNTER = {}, {}, {}, {}, {}"), 0);
  // Both files are run in one state, because the remarks are read from the single table
  // texts.man_status after both have loaded.
  for (const char* file : {"engine/m_build.lua", "engine/m_man.lua"}) Load(engine, file);
  const auto common = game.GetGlobal("m_common");
  const auto status = engine.GetGlobal("texts")["man_status"];
  std::vector<std::string> ids;
  const auto cast = men.GetGlobal("different_man");
  for (int i = 1; i <= cast.Length(); ++i) {
    // Remarks go by the person's stype, not by name or by the type used for body nodes. People who
    // share a stype add the same ids again, which does no harm.
    const std::string stype = men.GetGlobal(cast[i].ToString())["stype"].ToString();
    for (int n = 1; n <= common["general_stext_good_num"].ToInt(); ++n)
      ids.push_back("general_" + stype + "_good_" + std::to_string(n));
    for (int n = 1; n <= common["general_stext_bad_num"].ToInt(); ++n)
      ids.push_back("general_" + stype + "_bad_" + std::to_string(n));
  }
  for (const char* b :
       {"tower",   "stable",   "parfenon", "szeus",   "lighthouse", "mill",      "theatre",
        "ztemple", "sathene",  "sheep",    "bridge",  "forum",      "philosofy", "port",
        "garden",  "wind",     "academy",  "pottery", "yard",       "house2",    "house1",
        "house3",  "hospital", "road",     "well",    "paladium",   "stadium",   "wall"}) {
    // The number of remarks comes from the settings: with a count of 2, tower gives
    // general_build_tower_good_1 and general_build_tower_good_2. Raising a count thus calls for
    // new texts for every building.
    for (int n = 1; n <= common["general_stext_build_good_num"].ToInt(); ++n)
      ids.push_back(std::string("general_build_") + b + "_good_" + std::to_string(n));
    for (int n = 1; n <= common["general_stext_build_bad_num"].ToInt(); ++n)
      ids.push_back(std::string("general_build_") + b + "_bad_" + std::to_string(n));
  }
  // Were the counts absent or 0, few or no ids would be formed and the loop below would pass
  // without proving anything.
  ASSERT_GT(ids.size(), 100u);
  for (const std::string& id : ids) {
    // The entry must be a string itself; the tables that quest remarks use in man_status would
    // fail here.
    EXPECT_EQ(status[id].Type(), qelt_engine::Lua::kString) << id;
    // An entry that exists but is blank would open a window with nothing to read.
    EXPECT_FALSE(status[id].ToString().empty()) << id;
  }
}

}  // namespace
}  // namespace tolvarin
