-- The map HUD's nodes. The profile's gold, top right over the map, and the play button at the
-- bottom, which takes the player into the next level.
NODES["nt_a3_gold_num"] = {
  type = 4,
  font = "font_large_light",
  text = "0",
  layer = 100,
  node_data = { x = 880, y = 16, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}

GUI = GUI or {}
GUI["a3_play"] = {
  type = 1,
  name = "a3_play",
  node_data = { x = 512, y = 712, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
  width = 240,
  height = 56,
  cover_sound = "menu_cover",
  up_sound = "menu_up",
  normal_visual = "button_wide_normal",
  cover_visual = "button_wide_cover",
  pressed_visual = "button_wide_pressed",
  normal_text = "button_wide_text",
  cover_text = "button_wide_text_cover",
  pressed_text = "button_wide_text_pressed",
  fx_normal_cover = "button_still",
  fx_txt_normal_cover = "button_still",
  fx_cover_cover = "button_cover_in",
  fx_txt_cover_cover = "button_cover_in",
  fx_normal_uncover = "button_still",
  fx_txt_normal_uncover = "button_still",
  fx_cover_uncover = "button_cover_out",
  fx_txt_cover_uncover = "button_cover_out",
  text = "Play",
}
