-- The background "g_back_poseidon": Poseidon's sea, under the water.
-- Its picture is resource group "111" (engine/g_back.lua) until it has scenery of its own.
max_textures = 1
tex_num = { 111 }
sounds = {
  sound_surr_num = 1,
  sound_surr_name = { "amb_bubbles" },
  sound_surr_time = { { 6000, 14000 } },
}
-- The field's outline takes border_color {a, r, g, b}.
border_color = { 255, 190, 236, 250 }
