-- The city's buildings: their map order (the profile's building arrays follow it, so it stays as
-- it is), what the restorable ones cost, and each building's own table: its looks, hover areas and
-- click zones (the areas are those of group "map" in intersects.lua, named after the building),
-- and where the shop shows it. Each look is one picture standing on the building's site; the
-- pictures' nodes are in engine\m_build.lua. The click zones' event lists stay empty for now.
different_builds = {
  "build_academy", "build_bridge", "build_edip", "build_forum",
  "build_garden", "build_hospital", "build_house1", "build_house2",
  "build_house3", "build_landscape", "build_lighthouse", "build_mill",
  "build_paladium", "build_parfenon", "build_philosofy", "build_port",
  "build_pottery", "build_river", "build_road", "build_sathene",
  "build_sea", "build_sheep", "build_stable", "build_stadium",
  "build_szeus", "build_theatre", "build_tower", "build_tree1",
  "build_tree2", "build_tree3", "build_tree4", "build_wall",
  "build_well", "build_wind", "build_yard", "build_ztemple",
}

-- Gold for variants 1, 2 and 3, rising with the chapter that opens the building; the first
-- house costs no more than a new player's gold.
cost_gold = {
  build_house1 = { 200, 250, 300 },
  build_house2 = { 225, 280, 335 },
  build_house3 = { 250, 310, 375 },
  build_academy = { 275, 340, 410 },
  build_bridge = { 450, 560, 675 },
  build_forum = { 475, 590, 710 },
  build_garden = { 500, 625, 750 },
  build_hospital = { 525, 655, 785 },
  build_lighthouse = { 700, 875, 1050 },
  build_mill = { 725, 905, 1085 },
  build_paladium = { 750, 935, 1125 },
  build_parfenon = { 775, 965, 1160 },
  build_philosofy = { 950, 1185, 1425 },
  build_port = { 975, 1215, 1460 },
  build_pottery = { 1000, 1250, 1500 },
  build_road = { 1025, 1280, 1535 },
  build_sathene = { 1200, 1500, 1800 },
  build_sheep = { 1225, 1530, 1835 },
  build_stable = { 1250, 1560, 1875 },
  build_stadium = { 1275, 1590, 1910 },
  build_szeus = { 1450, 1810, 2175 },
  build_theatre = { 1475, 1840, 2210 },
  build_tower = { 1500, 1875, 2250 },
  build_wall = { 1525, 1905, 2285 },
  build_well = { 1700, 2125, 2550 },
  build_wind = { 1725, 2155, 2585 },
  build_yard = { 1750, 2185, 2625 },
  build_ztemple = { 1775, 2215, 2660 },
}

local function looks(t, short)
  t.gra_unbuild = { { "m_b_" .. short .. "_ruin", 1 } }
  for v = 1, 3 do t["gra_build_" .. v] = { { "m_b_" .. short .. "_" .. v, 1 } } end
end

-- A building that can be restored; (x, y) is the middle of its site.
local function restorable(name, x, y)
  local t = {
    intersect_u = name .. "_u",
    intersect_b = name .. "_b",
    shop_pos = { x, y - 64 },
    buevent_table = {},
    bbevent_table = {},
    cuevent_table = { { intersect = name .. "_u", table = {} } },
    cbevent_table = { { intersect = name .. "_b", table = {} } },
  }
  looks(t, string.sub(name, 7))
  _G[name] = t
end

-- Scenery: always its "ruin" look, which is the scenery itself.
local function scenery(name, x, y)
  local t = {
    intersect_u = name .. "_u",
    intersect_b = name .. "_u",
    shop_pos = { x, y },
    buevent_table = {},
    bbevent_table = {},
    cuevent_table = { { intersect = name .. "_u", table = {} } },
    cbevent_table = {},
  }
  t.gra_unbuild = { { "m_b_" .. string.sub(name, 7), 1 } }
  _G[name] = t
end

restorable("build_tower", 56, 64)
restorable("build_stable", 262, 64)
restorable("build_parfenon", 392, 72)
restorable("build_szeus", 522, 64)
restorable("build_lighthouse", 650, 72)
restorable("build_mill", 88, 176)
restorable("build_theatre", 356, 180)
restorable("build_ztemple", 476, 172)
restorable("build_sathene", 596, 184)
restorable("build_sheep", 84, 292)
restorable("build_bridge", 200, 286)
restorable("build_forum", 432, 290)
restorable("build_philosofy", 552, 296)
restorable("build_port", 644, 298)
restorable("build_garden", 76, 404)
restorable("build_wind", 206, 398)
restorable("build_academy", 516, 396)
restorable("build_pottery", 640, 408)
restorable("build_yard", 70, 512)
restorable("build_house2", 200, 508)
restorable("build_house1", 330, 504)
restorable("build_house3", 444, 520)
restorable("build_hospital", 92, 622)
restorable("build_road", 224, 620)
restorable("build_well", 352, 616)
restorable("build_paladium", 480, 624)
restorable("build_stadium", 604, 636)
restorable("build_wall", 90, 716)

scenery("build_edip", 214, 716)
scenery("build_tree1", 466, 712)
scenery("build_tree2", 580, 724)
scenery("build_tree3", 300, 412)
scenery("build_tree4", 700, 196)
scenery("build_landscape", 330, 20)
scenery("build_river", 318, 336)
scenery("build_sea", 900, 520)
--shop
chapter = {
  build_open = { "build_house1", "build_house2", "build_house3", "build_academy" },
  gold_nominal = 250,
}
gold = 5000000
