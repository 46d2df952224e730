-- The trophy popup over a running level: a card near the top of the screen that fades in with the
-- trophy's icon, stays a moment and fades. "a25_info_back_1".."_12" are the icons of the twelve
-- trophies (in trophy order): the trophy's medallion and its name. The popup hangs a copy of one
-- under "a25_info_main". The medallions are in the level pictures' group "100".
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}

local function at(x, y, scale, color)
  return { x = x, y = y, hscale = scale or 1, vscale = scale or 1,
           color = color or { 255, 255, 255, 255 } }
end

NODES["a25_info_main"] = { type = 0, node_data = at(0, 0), children = {} }

local names = {
  "Monolith breaker", "Gem gatherer", "Tile cleaner", "Phoenix friend", "Coin collector",
  "Chip master", "Hero's helper", "Chest finder", "Without Zeus", "Quick thinker",
  "Treasure hunter", "Master builder",
}
for i, name in ipairs(names) do
  local icon = "a25_info_icon_" .. i
  TEXTURES[icon] = { file = "images\\trophies\\info_" .. i .. ".png", group = "100" }
  IMAGES[icon] = {
    name = icon, tex = icon, texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
  }
  NODES["a25_info_back_" .. i] = {
    type = 0, node_data = at(512, 96),
    children = {
      { type = 1, image = icon, node_data = at(-120, 0) },
      { type = 4, font = "font_small_light", h_al = 1, v_al = 1, max_width = 0,
        text = "New trophy star!", node_data = at(20, -16) },
      { type = 4, font = "font_large_light", h_al = 1, v_al = 1, max_width = 0,
        text = name, node_data = at(20, 12) },
    },
  }
end

-- Fades in, holds, fades out; the popup ends with it.
FX["a25_info_show"] = {
  stopflags = 1, lifetime = 2600,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255, 2100, 255, 255, 2600, 0, 0 } },
}
