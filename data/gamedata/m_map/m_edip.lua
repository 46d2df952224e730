-- The guide Edip: who he is (his name in texts.man_names, his figure type, face and click sound),
-- where he starts and walks by default, the quests of each of his behaviours, the quests the game
-- names for him, his default texts (keys of texts.man_edip) and weights, and how long the map
-- must be left alone before he grows idle.

name = 64
type = "edip"
face_node = "face_edip"
snd_click = "m_edip_click"

-- About his house at the bottom left: on the green between the ruins above it, clear of the HUD's
-- view button and buy strip, whose areas take the pointer from the map, and high enough that his
-- window, which opens above him, stays clear of the strip drawn over the map.
start_rect = { 150, 548, 270, 578 }
default_qa_minrect_dest_rect = {
  { 130, 545, 290, 580 },
}

idle_time = 60000

quest_for_temp = "qe_temp"
-- What he does while a building is being raised.
quest_for_restore = "q_edip_restore"

quests_for_menu = { "qe_menu_talk" }
quests_for_idle = { "qe_idle_sleep" }
quests_for_click = { "qe_click_talk", "qe_click_talk_turn" }
quests_for_monolog = { "qe_monolog_walk", "qe_monolog_stand" }
quests_for_build = { "qe_build_talk" }
quests_for_point = { "qe_point_talk" }
quests_for_treasure = "qe_treasure_first"
quests_for_bvariant = "qe_bvariant"

-- The active lists the behaviour sets name: {quest, weight} pairs.
edip_active_walk = { { "qe_walk", 40 }, { "qe_stand", 25 }, { "qe_home_rest", 10 } }
edip_active_tutorial = { { "qe_walk", 30 }, { "qe_stand", 30 } }

-- The text lists the behaviour sets name: keys of texts.man_edip.
edip_texts_monolog = { "mon_walk", "mon_story" }
edip_texts_menu = { "mon_menu" }
edip_texts_menu_newcomer = { "mon_menu_newcomer" }
edip_texts_idle = { "mon_idle" }
edip_texts_click = { "mon_click" }

default_idle = "mon_idle"
default_click = "mon_click"
default_menu = { "mon_menu" }
default_monolog = { "mon_walk" }
default_ver_behavior = { active = 50, monolog = 20, build = 20, idle = 30 }
default_menu_ver = { active = 30, monolog = 20 }
default_active = { "edip_active_walk" }
