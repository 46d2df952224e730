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

  -- The timer panel on the right of the field. Positions on the screen, except timer_back_pos and
  -- the bubbles', which are the panel's own; the fill is full at timer_back_pos and timer_height
  -- pixels tall.
  timer_pos_show = { 880, 40 },
  timer_pos_hide = { 1040, 40 },
  timer_back_pos = { 40, 60 },
  timer_height = 300,
  -- The fill rises in timer_rise_time at the start; below dark_per percent it darkens by up to
  -- dark_k; below green_per and red_per percent the clock runs at green_mult and red_mult.
  timer_rise_time = 1200,
  fill_active_dark_k = 0.4,
  fill_active_dark_per = 25,
  timer_green_per = 50,
  timer_red_per = 20,
  timer_green_mult = 0.9,
  timer_red_mult = 0.7,
  -- The warning below so many ms left (a bonus level's own), its sound again every so often.
  timer_warning_time = 30000,
  timer_warning_time_bonus = 10000,
  timer_warning_sound_time = 2000,
  -- A puzzle's turns fill sinks half a pixel every timer_puzzle_time ms.
  timer_puzzle_time = 15,
  -- A time gain pours timer_add_time_k ms a ms; the profile's supertime stretches a level's time.
  timer_add_time_k = 10,
  supertime = 1.5,
  -- Bubbles in the tube: how many, the pause between two, where they rise.
  num_timer_bubbles = 8,
  timer_bubbles_time = { 600, 1400 },
  bubble_start_x = { 46, 74 },
  bubble_start_y = 355,
  bubble_end_y = 62,
  -- Where flights land: the score, gold and coin counters and the tube's top.
  timer_pos_score = { 956, 486 },
  timer_pos_gold = { 956, 542 },
  timer_pos_coins = { 956, 510 },
  timer_pos_time = { 940, 100 },
  -- The count-ups: need_num_*_d every need_num_*_time ms. Gold counts a pickup of 100 up in
  -- 0.3 s, so that the counter has shown all of a level's gold by the time the results count it.
  need_num_score_time = 30,
  need_num_score_d = 5,
  need_num_gold_time = 30,
  need_num_gold_d = 10,
  -- What the pickups pay, and a field time bonus's ms.
  gold_tile = 100,
  gold_gem = 100,
  gold_coin = 100,
  gold_bunch = 100,
  gold_phoenix = 1,
  time_gamefield = 5000,
  -- A flight's clock: tile_fly_pause_k[1] up to tile_fly_pause_len[1] pixels, [2] from [2] on.
  tile_fly_pause_len = { 100, 700 },
  tile_fly_pause_k = { 1.0, 1.8 },
  -- A chest's prize caption stands this far from the chest.
  dpos_chest_prize_text = { 0, -30 },
  -- The gold of a won level: time left / bonus_time_score (ms a step, by difficulty) x
  -- bonus_time_score_d (gold a step); the summary drains the time in about bonus_nominal_time ms.
  -- The first level pays 60 to 100 for its time through a whole number of gold a step, so its
  -- steps must stay well under 100 (here at most 360 s of supertime over 8 s: 45), or a step
  -- would round to no gold at all.
  bonus_time_score = { 15000, 10000, 8000 },
  bonus_time_score_d = 20,
  bonus_nominal_time = 2500,
  -- The score's gold by tiers {points, gold a point}, timed and relaxed; a bonus level's chests.
  score_prize_timed_k = {
    { 1000, 0.05 }, { 2000, 0.04 }, { 3000, 0.03 }, { 4000, 0.02 }, { 5000, 0.01 }, { 1000000, 0.005 },
  },
  score_prize_relax_k = {
    { 1000, 0.04 }, { 2000, 0.03 }, { 3000, 0.02 }, { 4000, 0.015 }, { 5000, 0.01 }, { 1000000, 0.004 },
  },
  chest_prize_k = 50,
  -- The HUD's menu panel (top left) and view panel (bottom left): shown and hidden places.
  menu_pos_show = { 92, 46 },
  menu_pos_hide = { 92, -60 },
  view_pos_show = { 54, 718 },
  view_pos_hide = { -60, 718 },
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
  -- The tasks panel's slots by their centres, at the screen's left edge (the timer panel holds
  -- the right): off the screen, closed (the plaque's right part shows: the text, the bar and the
  -- badge), opened (slid right by the prize's part). The hit areas g_int.task_slot_* and
  -- task_full_* of config/intersects.lua follow them. Coins of a prize fly from the badge, and
  -- the completion burst plays over it.
  pos_task_slot_hide_1 = { -200, 156 },
  pos_task_slot_show_1 = { 25, 156 },
  pos_task_slot_open_1 = { 120, 156 },
  pos_task_slot_hide_2 = { -200, 262 },
  pos_task_slot_show_2 = { 25, 262 },
  pos_task_slot_open_2 = { 120, 262 },
  pos_task_slot_hide_3 = { -200, 368 },
  pos_task_slot_show_3 = { 25, 368 },
  pos_task_slot_open_3 = { 120, 368 },
  pos_task_slot_hide_4 = { -200, 474 },
  pos_task_slot_show_4 = { 25, 474 },
  pos_task_slot_open_4 = { 120, 474 },
  dpos_task_slot_coins = { 93, 20 },
  dpos_task_complete_effect = { 93, 20 },
}
