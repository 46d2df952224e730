-- The comics of window 23 (engine/a23_comics.lua has their nodes). Each step fires "time" ms after
-- the one before; "reel" = {node or FX, slot 0..19, action: 0 put a node, 1 start an FX, 2 hide};
-- "pers" = {node, true when the hero comes}; "close" shows or hides the close button; "skip" lets
-- a click go on to the next step; "reelend" ends the comic. final_scenes_start_step (from 1) is
-- where the close button leads; below 2 it ends the comic.
a23_comics = {
  button_close_show_pos = { 984, 40 },
  button_close_hide_pos = { 1100, 40 },

  intro = {
    back_name = "a23_back",
    int_name = "empty",
    reel_pos = { 0, 0 },
    skip_blocked_time = 700,
    final_scenes_start_step = 0,
    scenes = {
      { time = 0, reel = { "a23_panel_ruins", 0, 0 }, text = "nt_a23_intro_1", skip = true,
        sound = "a23_fire_1" },
      { time = 3500, reel = { "a23_figure_builder", 4, 0 }, close = true },
      { time = 1500, reel = { "a23_figure_elder", 5, 0 }, text = "nt_a23_intro_2" },
      { time = 3500, reel = { "a23_panel_messenger", 1, 0 }, text = "nt_a23_intro_3" },
      { time = 3500, reel = { "a23_figure_child", 6, 0 }, sound = "a23_bell" },
      { time = 1500, pers = { "a23_hero", true }, text = "nt_a23_intro_4" },
      { time = 4000, reel = { "a23_panel_dis", 0, 1 } },
      { time = 600, reel = { "a23_panel_call", 2, 0 }, text = "nt_a23_intro_5" },
      { time = 4000, reel = { "a23_figure_priestess", 7, 0 }, text = "nt_a23_intro_6" },
      { time = 4000, skip = false, close = false },
      { time = 500, reelend = true },
    },
  },

  final = {
    back_name = "a23_back",
    int_name = "empty",
    reel_pos = { 0, 0 },
    skip_blocked_time = 700,
    final_scenes_start_step = 6,
    scenes = {
      { time = 0, reel = { "a23_panel_restored", 0, 0 }, text = "nt_a23_final_1", skip = true },
      { time = 3500, close = true, text = "nt_a23_final_2" },
      { time = 3500, reel = { "a23_panel_feast", 1, 0 }, text = "nt_a23_final_3" },
      { time = 3500, pers = { "a23_hero", true }, text = "nt_a23_final_4" },
      { time = 3500, reel = { "a23_figure_child", 6, 0 }, sound = "a23_bell" },
      -- The final scenes: the feast under the stars, then the end.
      { time = 1500, reel = { "a23_figure_builder", 4, 0 }, text = "nt_a23_final_5" },
      { time = 4000, reel = { "a23_figure_priestess", 7, 0 } },
      { time = 3000, reelend = true },
    },
  },
}
