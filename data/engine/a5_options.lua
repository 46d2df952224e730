-- The options window's stand-in (screen 5): over the dialogs' shadow, a dark panel with a title
-- and a note, behind the demo menu of form controls in gui.lua ("demo_menu", centred on the
-- screen). Everything here is placed from the screen's centre, as the demo menu is. Resource
-- group "5" holds what only this window shows.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}

local white = { 255, 255, 255, 255 }

TEXTURES["a5_panel"] = { file = "images\\effects\\fx_white.png", group = "5" }
IMAGES["a5_panel"] = {
  name = "a5_panel",
  tex = "a5_panel",
  texture_bounded = true,
  hot_spot = { 0, 0 },
  blend_mode = 2,
}

local function text(font, y, line)
  return {
    type = 4,
    font = font,
    h_al = 1,
    v_al = 1,
    text = line,
    node_data = { x = 0, y = y, hscale = 1, vscale = 1, color = white },
  }
end

-- 560 by 440 pixels of deep blue; the list's row starts 60 px below its top edge.
NODES["a5_panel"] = {
  type = 0,
  node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = white },
  children = {
    {
      type = 1,
      image = "a5_panel",
      node_data = { x = -280, y = -234, hscale = 70, vscale = 55, color = { 225, 22, 30, 52 } },
    },
    text("font_large_light", -196, "Options"),
    text("font_small_light", 172, "Esc closes the window"),
  },
}
