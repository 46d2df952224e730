-- The level backgrounds' pictures until each background has scenery of its own: one full-screen
-- picture per background, drawn as the node named like the background. Each picture is its own
-- resource group, numbered as the background files' tex_num name them
-- (config_gamedata/g_back/<name>.lua), so a level loads only the one it shows.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}

local pictures = {
  { name = "g_back_calm_sea", file = "bg_calm_sea", group = "111" },
  { name = "g_back_meadow_view", file = "bg_meadow", group = "112" },
  { name = "g_back_temple", file = "bg_temple", group = "113" },
}
for _, p in ipairs(pictures) do
  TEXTURES[p.name] = { file = "images\\backgrounds\\" .. p.file .. ".png", group = p.group }
  IMAGES[p.name] = {
    name = p.name,
    tex = p.name,
    texture_bounded = true,
    hot_spot = { 0, 0 },
    blend_mode = 2,
  }
end

-- Background by picture, for the backgrounds whose scenery is not built yet (the others are in
-- engine/backgrounds/): the sea's, the meadow's and the temple's.
local backgrounds = {
  g_back_sea_boats = "g_back_calm_sea",
  g_back_sea_boats_blue = "g_back_calm_sea",
  g_back_atlant = "g_back_calm_sea",
  g_back_poseidon = "g_back_calm_sea",
  g_back_serene = "g_back_calm_sea",
  g_back_octopus = "g_back_calm_sea",
  g_back_hydra = "g_back_calm_sea",
  g_back_meadow = "g_back_meadow_view",
  g_back_stimf = "g_back_meadow_view",
  g_back_cyclop = "g_back_meadow_view",
  g_back_olimp = "g_back_temple",
  g_back_pompeii = "g_back_temple",
  g_back_stix = "g_back_temple",
  g_back_zeus_day = "g_back_temple",
  g_back_zeus_night = "g_back_temple",
  g_back_lab = "g_back_temple",
  g_back_minotaur = "g_back_temple",
}
for name, image in pairs(backgrounds) do
  NODES[name] = {
    type = 1,
    image = image,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
  }
end
