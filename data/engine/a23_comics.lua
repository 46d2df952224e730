-- The comics (window 23): the backdrop, the story panels and townsfolk that the steps put into the
-- reel slots, the hero, the captions, the sky frames, the prompt that tells a click goes on, and
-- the close button that slides in from the right. The pictures belong to resource group "23".
-- Panels stand in two places (left and right); figures stand on the panels' lower edge.
TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
GUI = GUI or {}

local white = { 255, 255, 255, 255 }
local ink = { 255, 74, 52, 30 }

local function at(x, y)
  return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

local function comic_picture(name, file)
  TEXTURES[name] = { file = "images\\comics\\" .. file .. ".png", group = "23" }
  IMAGES[name] = {
    name = name,
    tex = name,
    texture_bounded = true,
    hot_spot = { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = 2,
  }
end

-- Panels and figures fade in where they are put.
FX["a23_panel_app"] = {
  stopflags = 1, lifetime = 600,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } },
}
FX["a23_panel_dis"] = {
  stopflags = 1, lifetime = 500,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
}

local function shown(name, file, x, y)
  comic_picture(name, file)
  NODES[name] = { type = 1, image = name, fx = "a23_panel_app", node_data = at(x, y) }
end

local kLeft, kRight, kPanelY = 262, 702, 300
comic_picture("a23_back", "comic_back")
NODES["a23_back"] = { type = 1, image = "a23_back", node_data = at(512, 384) }
shown("a23_panel_ruins", "panel_ruins", kLeft, kPanelY)
shown("a23_panel_messenger", "panel_messenger", kRight, kPanelY)
shown("a23_panel_call", "panel_call", kLeft, kPanelY)
shown("a23_panel_restored", "panel_restored", kLeft, kPanelY)
shown("a23_panel_feast", "panel_feast", kRight, kPanelY)
shown("a23_figure_builder", "figure_builder", kLeft - 130, 380)
shown("a23_figure_elder", "figure_elder", kLeft + 130, 380)
shown("a23_figure_child", "figure_child", kRight - 120, 380)
shown("a23_figure_priestess", "figure_priestess", kRight + 120, 380)

-- The hero steps in at the lower right, over the panels.
FX["a23_hero_in"] = {
  stopflags = 1, lifetime = 500,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
}
comic_picture("a23_hero", "comic_hero")
NODES["a23_hero"] = { type = 1, image = "a23_hero", fx = "a23_hero_in", node_data = at(900, 396) }

comic_picture("a23_sky_frame", "sky_frame")
NODES["a23_sky_frame"] = { type = 1, image = "a23_sky_frame", node_data = at(512, 70) }
comic_picture("a23_sky_frame2", "sky_frame2")
NODES["a23_sky_frame2"] = { type = 1, image = "a23_sky_frame2", node_data = at(512, 12) }

-- Captions in the band below the panels; the old one fades out as the new one fades in.
FX["a23_text_app"] = {
  stopflags = 1, lifetime = 500,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
}
FX["a23_text_dis"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}
local function comic_caption(name, words)
  NODES[name] = {
    type = 4,
    font = "font_small_dark",
    h_al = 1,
    v_al = 1,
    max_width = 860,
    text = words,
    node_data = { x = 512, y = 644, hscale = 1, vscale = 1, color = ink },
  }
end

-- "Click to go on", shown while a click moves the comic on.
FX["a23_skip_app"] = {
  stopflags = 1, lifetime = 400,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } },
}
FX["a23_skip_dis"] = {
  stopflags = 1, lifetime = 300,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}
NODES["nt_a23_skip"] = {
  type = 4,
  font = "font_small_light",
  h_al = 1,
  v_al = 1,
  text = "Click to go on",
  node_data = at(512, 738),
}

-- The close button's holder slides between the positions of a23_comics (qelt_game.lua).
NODES["a23_button_close"] = { type = 0, node_data = at(0, 0) }
for _, look in ipairs({ "normal", "cover", "pressed" }) do
  NODES["a23_close_" .. look] = { type = 1, image = "button_close_" .. look, node_data = at(0, 0) }
end
NODES["a23_close_text"] = { type = 4, font = "font_small_light", text = "", node_data = at(0, 0) }
GUI["a23_close"] = {
  type = 1,
  name = "a23_close",
  node_data = at(0, 0),
  width = 48,
  height = 48,
  cover_sound = "menu_cover",
  up_sound = "menu_up",
  normal_visual = "a23_close_normal",
  cover_visual = "a23_close_cover",
  pressed_visual = "a23_close_pressed",
  normal_text = "a23_close_text",
  cover_text = "a23_close_text",
  pressed_text = "a23_close_text",
  fx_normal_cover = "button_still",
  fx_txt_normal_cover = "button_still",
  fx_cover_cover = "button_cover_in",
  fx_txt_cover_cover = "button_cover_in",
  fx_normal_uncover = "button_still",
  fx_txt_normal_uncover = "button_still",
  fx_cover_uncover = "button_cover_out",
  fx_txt_cover_uncover = "button_cover_out",
  text = "",
}

-- The captions of the two comics.
comic_caption("nt_a23_intro_1", "Tolvarin lies in ruins. Fire and flood have torn down its temples and homes.")
comic_caption("nt_a23_intro_2", "Its people wander among the broken stones, without hope.")
comic_caption("nt_a23_intro_3", "Then a light falls from Olympus: a messenger of the gods!")
comic_caption("nt_a23_intro_4", "\"The gods have not forgotten Tolvarin. They send a builder to raise it again.\"")
comic_caption("nt_a23_intro_5", "\"You are that builder. Gather gold, call the heroes and rebuild the city!\"")
comic_caption("nt_a23_intro_6", "The people take heart. The work begins today.")
comic_caption("nt_a23_final_1", "Stone by stone, Tolvarin has risen again.")
comic_caption("nt_a23_final_2", "Its temples shine and its harbour is full of ships.")
comic_caption("nt_a23_final_3", "The whole city gathers for a great feast.")
comic_caption("nt_a23_final_4", "\"Tolvarin will never forget its builder!\"")
comic_caption("nt_a23_final_5", "Under the stars, the celebration lasts until dawn.")
