-- The city's buildings on the map: the two hover-text nodes each building holds (the left one
-- reads to the right of the pointer, for the left half of the screen, the right one the other
-- way), their fades, the effects of a construction and of the shop's preview, and the buildings'
-- names for the hover texts.
NODES["nt_m_covertext_default_left"] = {
  type = 4,
  font = "font_small_light",
  text = "",
  h_al = 0,
  v_al = 2,
  node_data = { x = 22, y = -6, hscale = 1, vscale = 1, color = { 255, 255, 244, 214 } },
}
NODES["nt_m_covertext_default_right"] = {
  type = 4,
  font = "font_small_light",
  text = "",
  h_al = 2,
  v_al = 2,
  node_data = { x = -10, y = -6, hscale = 1, vscale = 1, color = { 255, 255, 244, 214 } },
}

-- The hover text fades in quickly and out in the 250 ms that it is still drawn.
FX["m_covertext_app"] = {
  stopflags = 1, lifetime = 200,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
}
FX["m_covertext_dis"] = {
  stopflags = 1, lifetime = 240,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 240, 0, 0 } },
}
-- A bought building rises out of the dust: it fades in over the construction's first four seconds.
FX["m_build_app"] = {
  stopflags = 1, lifetime = 4000,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 1000, 60, 60, 4000, 255, 255 } },
}
-- The shop's preview of a variant breathes, so that it reads as not yet built.
FX["m_build_demo"] = {
  stopflags = 1, lifetime = 1200, restarts = -1,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 150, 150, 600, 235, 235, 1200, 150, 150 } },
}

texts = texts or {}
texts.build_restored_names = {
  build_academy = "Academy",
  build_bridge = "Stone Bridge",
  build_edip = "Edip's House",
  build_forum = "Forum",
  build_garden = "Gardens",
  build_hospital = "Hospital",
  build_house1 = "Fisher's House",
  build_house2 = "Weaver's House",
  build_house3 = "Merchant's House",
  build_landscape = "The Hills",
  build_lighthouse = "Lighthouse",
  build_mill = "Water Mill",
  build_paladium = "Palladium",
  build_parfenon = "Parthenon",
  build_philosofy = "School of Philosophy",
  build_port = "Harbour",
  build_pottery = "Pottery",
  build_river = "The River",
  build_road = "Paved Road",
  build_sathene = "Shrine of Athena",
  build_sea = "The Sea",
  build_sheep = "Sheepfold",
  build_stable = "Stables",
  build_stadium = "Stadium",
  build_szeus = "Shrine of Zeus",
  build_theatre = "Theatre",
  build_tower = "Watchtower",
  build_tree1 = "Old Oak",
  build_tree2 = "Plane Tree",
  build_tree3 = "Cypress",
  build_tree4 = "Fig Tree",
  build_wall = "City Wall",
  build_well = "Well",
  build_wind = "Windmill",
  build_yard = "Shipyard",
  build_ztemple = "Temple of Zeus",
}
texts.build_notrestored_names = {
  build_academy = "Ruins of the Academy",
  build_bridge = "Ruins of the Stone Bridge",
  build_edip = "Edip's House",
  build_forum = "Ruins of the Forum",
  build_garden = "Ruins of the Gardens",
  build_hospital = "Ruins of the Hospital",
  build_house1 = "Ruins of the Fisher's House",
  build_house2 = "Ruins of the Weaver's House",
  build_house3 = "Ruins of the Merchant's House",
  build_landscape = "The Hills",
  build_lighthouse = "Ruins of the Lighthouse",
  build_mill = "Ruins of the Water Mill",
  build_paladium = "Ruins of the Palladium",
  build_parfenon = "Ruins of the Parthenon",
  build_philosofy = "Ruins of the School of Philosophy",
  build_port = "Ruins of the Harbour",
  build_pottery = "Ruins of the Pottery",
  build_river = "The River",
  build_road = "Ruins of the Paved Road",
  build_sathene = "Ruins of the Shrine of Athena",
  build_sea = "The Sea",
  build_sheep = "Ruins of the Sheepfold",
  build_stable = "Ruins of the Stables",
  build_stadium = "Ruins of the Stadium",
  build_szeus = "Ruins of the Shrine of Zeus",
  build_theatre = "Ruins of the Theatre",
  build_tower = "Ruins of the Watchtower",
  build_tree1 = "Old Oak",
  build_tree2 = "Plane Tree",
  build_tree3 = "Cypress",
  build_tree4 = "Fig Tree",
  build_wall = "Ruins of the City Wall",
  build_well = "Ruins of the Well",
  build_wind = "Ruins of the Windmill",
  build_yard = "Ruins of the Shipyard",
  build_ztemple = "Ruins of the Temple of Zeus",
}
