-- The map's help overlay (screen 43): a parchment over the map with five blocks of text. Block 1
-- is a43_text_1, or a43_text_11 in the last chapter and during a disaster; block 5 (the buy strip)
-- is left out while the strip is withheld. Its effects a43_app, a43_dis, a43_block_app and
-- a43_block_dis are shared with the main menu's castle tip (engine/a2_mainmenu.lua). Resource
-- group "3", with the HUD.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function picture(name, file)
  TEXTURES[name] = { file = file, group = "3" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end
picture("a43_parchment", "images\\hud\\help_parchment.png")
picture("a43_block", "images\\hud\\help_block.png")

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

NODES["a43_screen"] = {
  type = 0,
  node_data = at(512, 384),
  children = {
    { type = 1, image = "a43_parchment", node_data = at(0, 0) },
    {
      type = 4, font = "font_large_light", h_al = 1, v_al = 1, text = "The city map",
      node_data = { x = 0, y = -262, hscale = 1, vscale = 1, color = ink },
    },
    {
      type = 4, font = "font_small_dark", h_al = 1, v_al = 1, text = "Click to go on",
      node_data = { x = 0, y = 262, hscale = 1, vscale = 1, color = ink },
    },
  },
}

-- A card with its title and its text, placed on the screen.
local function block(name, x, y, title, line)
  NODES[name] = {
    type = 0,
    id = name,
    node_data = at(x, y),
    children = {
      { type = 1, image = "a43_block", node_data = at(0, 0) },
      {
        type = 4, font = "font_small_dark", h_al = 1, v_al = 1, text = title,
        node_data = { x = 0, y = -54, hscale = 1, vscale = 1, color = { 255, 138, 54, 35 } },
      },
      {
        type = 4, font = "font_small_dark", h_al = 1, v_al = 1, max_width = 360, text = line,
        node_data = { x = 0, y = 14, hscale = 1, vscale = 1, color = ink },
      },
    },
  }
end
block("a43_text_1", 302, 222, "Win gold",
  "Play the levels of each chapter: every level won brings gold to rebuild Tolvarin.")
block("a43_text_11", 302, 222, "Hard times",
  "Disasters strike the city. Keep playing: the gold of each level helps the people through.")
block("a43_text_2", 722, 222, "The menu",
  "Top left: back to the main menu, or this help again.")
block("a43_text_3", 302, 402, "Look around",
  "Bottom left: hide the panels and watch the city. Rest the mouse and the view opens itself.")
block("a43_text_4", 722, 402, "Play",
  "Bottom right: the next level. A gold arrow shows what to do next.")
block("a43_text_5", 512, 566, "Build",
  "Bottom middle: the chapter's four buildings. Buy one when your gold covers its price.")
