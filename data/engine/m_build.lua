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

-- The buildings' pictures (resource group "300", with the map): one sheet per building, the ruin
-- and variants 1, 2 and 3 side by side, each standing on its bottom edge; the scenery's pictures;
-- the dust and scaffold of a construction.
local function texture(name, file)
  TEXTURES[name] = { file = file, group = "300" }
end
local function picture(name, tex, x, y, w, h)
  IMAGES[name] = {
    tex = tex, x = x, y = y, w = w, h = h,
    hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2,
  }
end
local function image_node(name, image, x, y, fx)
  NODES[name] = {
    type = 1, image = image, fx = fx,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
  }
end

texture("m_build_dust", "images\\effects\\fx_build_dust.png")
picture("m_build_dust", "m_build_dust", 0, 0, 112, 96)

-- A restorable building on the site whose middle is (x, y): its four pictures stand on the
-- site's lower edge, and so do the two dust clouds of its construction.
local function building(short, x, y)
  local tex = "m_build_" .. short
  texture(tex, "images\\map\\builds\\" .. short .. ".png")
  local states = { "ruin", "1", "2", "3" }
  for i, state in ipairs(states) do
    local name = "m_b_" .. short .. "_" .. state
    picture(name, tex, (i - 1) * 96, 0, 96, 88)
    image_node(name, name, x, y + 26)
  end
  image_node("m_b_construct_" .. short, "m_build_dust", x, y + 30, "m_build_dust")
  image_node("m_b_construct_" .. short .. "_2", "m_build_dust", x, y + 30, "m_build_dust_end")
end

-- Scenery standing on the lower edge of its place, whose middle is (x, y).
local function scenery(short, x, y, w, h)
  local tex = "m_build_scenery_" .. short
  texture(tex, "images\\map\\builds\\scenery_" .. short .. ".png")
  picture("m_b_" .. short, tex, 0, 0, w, h)
  image_node("m_b_" .. short, "m_b_" .. short, x, y + h / 2)
end

building("tower", 56, 64)
building("stable", 262, 64)
building("parfenon", 392, 72)
building("szeus", 522, 64)
building("lighthouse", 650, 72)
building("mill", 88, 176)
building("theatre", 356, 180)
building("ztemple", 476, 172)
building("sathene", 596, 184)
building("sheep", 84, 292)
building("bridge", 200, 286)
building("forum", 432, 290)
building("philosofy", 552, 296)
building("port", 644, 298)
building("garden", 76, 404)
building("wind", 206, 398)
building("academy", 516, 396)
building("pottery", 640, 408)
building("yard", 70, 512)
building("house2", 200, 508)
building("house1", 330, 504)
building("house3", 444, 520)
building("hospital", 92, 622)
building("road", 224, 620)
building("well", 352, 616)
building("paladium", 480, 624)
building("stadium", 604, 636)
building("wall", 90, 716)

scenery("edip", 214, 716, 80, 72)
scenery("tree1", 466, 712, 48, 64)
scenery("tree2", 580, 724, 48, 64)
scenery("tree3", 300, 412, 48, 64)
scenery("tree4", 700, 196, 48, 64)
scenery("landscape", 330, 20, 112, 36)
scenery("river", 318, 336, 80, 48)
scenery("sea", 900, 520, 112, 72)

-- The dust stays while the building goes up and settles when it stands.
FX["m_build_dust"] = {
  stopflags = 1, lifetime = 5500,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255, 4600, 230, 230, 5500, 0, 0 } },
}
FX["m_build_dust_end"] = {
  stopflags = 1, lifetime = 1500,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 1500, 1.4, 1.4 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 1500, 1.2, 1.2 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 1500, 0, 0 } },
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
