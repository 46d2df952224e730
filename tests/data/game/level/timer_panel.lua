-- The timer panel's nodes and effects for the level tests: bare nodes, text nodes in a font of no
-- glyphs, image nodes of no picture and particle nodes of no system, so that a level's set-up
-- writes no line. The tests that look at the panel give the few FX they time their own lengths.
local at = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
FONTS = FONTS or {}
FONTS.timer_test = { image = "timer_test_none", num_symbols = 0, fw = 8, fh = 8, dh = 0 }
-- FX is not cleared between the tests of one program: every entry the panel uses is set anew.
FX = FX or {}
NODES = NODES or {}

local function bare(name) NODES[name] = { type = 0, node_data = at } end
local function text(name)
  NODES[name] = { type = 4, font = "timer_test", text = "0", node_data = at }
end
local function image(name) NODES[name] = { type = 1, image = "timer_test_none", node_data = at } end
PS = PS or {}
PS.timer_test = { emitters = {}, affectors = {} }
local function particle(name)
  NODES[name] = { type = 3, ps_file = "timer_test", node_data = at }
end
local function still(name) FX[name] = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } } end

for _, name in ipairs({
  "empty", "noimage", "g_int_timer_main", "g_int_timer_back", "g_int_timer_back_notime",
  "g_int_timer_back_notime2", "g_int_timer_glass_1", "g_int_timer_glass_2",
  "g_int_timer_separator_master_1_m", "g_int_timer_separator_expert_1_m",
  "g_int_timer_separator_master_2_m", "g_int_timer_separator_expert_2_m",
  "g_int_timer_fill_back", "g_int_timer_rank_empty", "g_int_timer_rank_notime",
  "g_int_timer_rank_1", "g_int_timer_rank_2", "g_int_timer_rank_3", "g_int_timer_fill_zaslonka",
  "g_int_timer_fill_zaslonka_notime", "g_int_timer_fill_up", "g_int_timer_fill_up2",
  "g_int_coins_cover", "g_int_timer_failed", "g_int_timer_failed_1", "g_int_timer_failed_2",
  "g_int_timer_time_add", "g_int_timer_time_add2", "g_int_timer_warning_light",
  "g_int_puzzle_cover", "g_int_classic_cover", "g_int_crash_cover", "g_int_puzzle_turn",
  "nt_g_int_timer_warning_notify", "sunduk_prize_effect1", "g_int_gold_add_tile",
  "g_int_gold_add_coin2", "g_int_gold_add_coin3", "g_int_gold_add_bunch", "g_int_gold_add_phoenix",
  "g_laureal_fly", "g_int_time_add_other",
}) do bare(name) end
for i = 1, 20 do bare("g_int_timer_bubble_" .. i) end
for i = 0, 9 do bare("g_int_gold_add_gem_0" .. i) end
for _, name in ipairs({
  "nt_g_int_timer_rank_puzzle", "nt_g_int_score", "nt_g_int_gold", "nt_g_int_time_add",
  "nt_g_int_coins", "nt_g_int_score_gamefield", "nt_g_int_task_prize", "nt_g_int_score_bonustime",
  "nt_g_int_combo", "nt_g_dbg_timer",
}) do text(name) end
for _, name in ipairs({
  "g_int_timer_fill_active", "g_int_timer_fill_active_notime", "g_int_timer_fill_warning",
  "g_int_timer_fill_warning_notime",
}) do image(name) end
for _, name in ipairs({
  "g_timer_steam", "g_timer_bubble", "g_timer_bubble2", "g_int_timer_bubble_explode",
}) do particle(name) end
for _, name in ipairs({
  "nofx", "noalpha", "g_int_timer_show", "g_int_timer_hide", "g_int_rank_change_text_app",
  "g_int_timer_warning", "g_timer_bubble_1", "g_timer_bubble_2", "g_timer_bubble_3",
  "g_int_score_add_box", "g_int_score_add_task", "g_int_score_add_monolith",
  "g_int_score_add_gamefield", "g_int_add_combo", "g_int_gold_add_tile", "g_int_gold_add_gf",
  "g_int_gold_add_phoenix_gf", "g_int_gold_add_gem_gf_start", "g_int_gold_add_gem_gf_1",
  "g_int_text_gold_add", "g_int_icon_gold_add", "g_int_add_time_gf", "nt_g_int_time_add",
  "g_int_timer_time_add_time", "g_int_crash_part_app",
}) do still(name) end
for i = 0, 7 do still("padenie_free_el_" .. i) end
