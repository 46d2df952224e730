-- What the game's dialog windows share: the medium window frame "win_medium" (placed by its
-- centre; the title band of the picture lies 124 px above the centre), the shadow that dims the
-- screen behind a window, the standard appear and disappear effects of a window and its shadow,
-- and the medium push buttons that dialogs put on their frames.
--
-- A window's effects run on its frame node and move and fade everything under it. Their end is
-- what the window waits for, so each of them must finish (stopflags 1 with a lifetime).
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}

local white = { 255, 255, 255, 255 }

TEXTURES["win_medium"] = { file = "images\\gui\\dialog_frame.png", group = "windows" }
IMAGES["win_medium"] = {
  name = "win_medium",
  tex = "win_medium",
  texture_bounded = true,
  hot_spot = { 0.5, 0.5 },
  hot_stop_relative = true,
  blend_mode = 2,
}
TEXTURES["windows_shadow"] = { file = "images\\gui\\dim.png", group = "windows" }
IMAGES["windows_shadow"] = {
  name = "windows_shadow",
  tex = "windows_shadow",
  texture_bounded = true,
  hot_spot = { 0, 0 },
  blend_mode = 2,
}

NODES["win_medium"] = {
  type = 1,
  image = "win_medium",
  node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = white },
}

-- Half-dark over the whole screen; it fades in by itself when it is loaded. The picture sits on a
-- carrier of its own because the effect sets the scales of the node it runs on.
NODES["windows_shadow"] = {
  type = 0,
  fx = "windows_shadow_appear_normal",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  children = {
    {
      type = 1,
      image = "windows_shadow",
      node_data = { x = 0, y = 0, hscale = 128, vscale = 96, color = white },
    },
  },
}

FX["windows_shadow_appear_normal"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
}
FX["windows_shadow_disappear_normal"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}
-- The window grows a little as it fades in, and shrinks a little as it fades out.
FX["win_cloud_app_norm"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 0.85, 0.85, 200, 1.03, 1.03, 300, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
}
FX["win_cloud_dis_norm"] = {
  stopflags = 1, lifetime = 250,
  pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.9, 0.9 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}

-- The medium button's faces and captions, as the wide button's in gui.lua.
for _, look in ipairs({ "normal", "cover", "pressed" }) do
  NODES["button_medium_" .. look] = {
    type = 1,
    image = "button_medium_" .. look,
    node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
  }
end
NODES["button_medium_text"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  node_data = { x = 0, y = -2, hscale = 1, vscale = 1, color = white },
}
NODES["button_medium_text_cover"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  node_data = { x = 0, y = -2, hscale = 1, vscale = 1, color = { 255, 255, 236, 160 } },
}
NODES["button_medium_text_pressed"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
}

-- A medium button with the look, sounds and FX that dialog buttons share; x and y from the
-- centre of what it is put on.
function medium_button(name, text, x, y)
  GUI[name] = {
    type = 1,
    name = name,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = white },
    width = 180,
    height = 48,
    cover_sound = "menu_cover",
    up_sound = "menu_up",
    normal_visual = "button_medium_normal",
    cover_visual = "button_medium_cover",
    pressed_visual = "button_medium_pressed",
    normal_text = "button_medium_text",
    cover_text = "button_medium_text_cover",
    pressed_text = "button_medium_text_pressed",
    fx_normal_cover = "button_still",
    fx_txt_normal_cover = "button_still",
    fx_cover_cover = "button_cover_in",
    fx_txt_cover_cover = "button_cover_in",
    fx_normal_uncover = "button_still",
    fx_txt_normal_uncover = "button_still",
    fx_cover_uncover = "button_cover_out",
    fx_txt_cover_uncover = "button_cover_out",
    text = text,
  }
end
