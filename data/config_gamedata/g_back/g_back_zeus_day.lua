-- The background "g_back_zeus_day": Zeus's temple by day.
-- Its picture is resource group "113" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 113 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_wind" },
  sound_surr_time = { { 8000, 16000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 255, 246, 200 }
