-- The level's interface: times and pauses of the field and the HUD panels, in milliseconds, and
-- the field's scores.
g_interface = {
  -- The chip flash: a pause drawn from {min, max} between two flash waves.
  effect_chip_flash_time = { 3000, 7000 },
  -- The idle tile tip: the pauses before each of its waves.
  tip_tile_wavepause = { 6000, 9000, 12000 },
  -- A chain's score by its length plus one ([4] for three cells; fifteen and more take [15]),
  -- times the combo.
  score_chain = { 0, 0, 0, 30, 50, 80, 120, 160, 210, 270, 340, 420, 510, 610, 720 },
  -- Added for each cell of the chain: a line bonus or bomb, a tile, a lock.
  score_chain_bonus = 20,
  score_chain_tile = 10,
  score_lock = 15,
  -- A chip removed by a bonus; by a combo element; a black chip's shell broken.
  score_flying_bomb = 10,
  score_element_combo = 10,
  score_blackchip = 25,
  -- No move left: the pause before the caption, then before the chips change colour.
  nomoves_pause_1 = 1200,
  nomoves_pause_2 = 1500,
  -- The pointers at monoliths, chests and stones: every so many ms, while at most so many are left.
  tip_monolith_time = 12000,
  tip_monolith_num = 3,
  tip_chest_time = 12000,
  tip_chest_num = 3,
  tip_stone_time = 12000,
  tip_stone_num = 3,

  -- The level summary: one score step every ls_score_inc_time ms, the score counted in about
  -- ls_score_inc_mult steps; where the captions start on the timer panel and where they fly to in
  -- the results window (the rows of a timed level; of an untimed one, the notime points).
  ls_score_inc_time = 40,
  ls_score_inc_mult = 20,
  pos_ls_normal_gold_start = { 930, 300 },
  pos_ls_normal_gold_end = { 688, 264 },
  pos_ls_notime_gold_end = { 688, 264 },
  pos_ls_normal_score_start = { 930, 340 },
  pos_ls_normal_score_end = { 688, 332 },
  pos_ls_notime_score_end = { 688, 332 },
  pos_ls_normal_time_end = { 688, 400 },
  -- A button that cannot be pressed: {a, r, g, b}.
  color_set_no_active = { 255, 140, 140, 140 },
}
