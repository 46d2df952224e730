-- The background "g_back_cyclop": the cyclops's island.
-- Its picture is resource group "112" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 112 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_wind" },
  sound_surr_time = { { 7000, 15000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 250, 232, 170 }
