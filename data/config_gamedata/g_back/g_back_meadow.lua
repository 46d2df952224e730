-- The background "g_back_meadow": the meadow.
-- Its picture is resource group "112" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 112 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_crickets" },
  sound_surr_time = { { 6000, 12000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 255, 238, 150 }
