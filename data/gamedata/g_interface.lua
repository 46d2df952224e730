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
  -- The tasks panel's slots by their centres: off the screen, closed at its right edge (the
  -- badge and the start of the bar show), opened; the hit areas g_int.task_slot_* and
  -- task_full_* of config/intersects.lua follow them. Coins of a prize fly from the badge, and
  -- the completion burst plays over it.
  pos_task_slot_hide_1 = { 1200, 150 },
  pos_task_slot_show_1 = { 994, 150 },
  pos_task_slot_open_1 = { 902, 150 },
  pos_task_slot_hide_2 = { 1200, 230 },
  pos_task_slot_show_2 = { 994, 230 },
  pos_task_slot_open_2 = { 902, 230 },
  pos_task_slot_hide_3 = { 1200, 310 },
  pos_task_slot_show_3 = { 994, 310 },
  pos_task_slot_open_3 = { 902, 310 },
  pos_task_slot_hide_4 = { 1200, 390 },
  pos_task_slot_show_4 = { 994, 390 },
  pos_task_slot_open_4 = { 902, 390 },
  dpos_task_slot_coins = { -95, 0 },
  dpos_task_complete_effect = { -95, 0 },
}
