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
  -- The HUD's menu panel (top left) and view panel (bottom left): shown and hidden places.
  menu_pos_show = { 92, 46 },
  menu_pos_hide = { 92, -60 },
  view_pos_show = { 54, 718 },
  view_pos_hide = { -60, 718 },
}
