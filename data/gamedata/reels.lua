-- The map reels (a30_reel): short scripted scenes over the city map. Each reel is a list of
-- actions run in order; ttime is how long an action lasts in milliseconds, -1 waits for a click
-- (after 700 ms), -2 for the game to go on (an ok button, a dialog that closes, a purchase).
-- yes_goto and no_goto count actions from 0.

local function win_ok(text, size, pos, arrow, arrow_pos, ttime)
  return { type = "win_ok", data = text, win_node = "a30_win_" .. size, pos = pos,
           ok_name = "a30_ok", arrow_name = arrow, arrow_pos = arrow_pos, ttime = ttime or -2 }
end

-- The play button of the map HUD, and a place above it for the arrow that points at it.
local play_arrow = { 902, 640 }

-- A click on play while playing is not allowed yet: four ways of saying "build first".
local function forbidden(n)
  return { actions = {
    win_ok("a30_txt_forb_" .. n, "large", { 512, 384 }, "a30_arrow_none", { 0, 0 }),
  } }
end

a30_reel = {
  -- The first start: the panels go, a welcome, the new player's name and game mode, the panels
  -- come back and only play answers, with an arrow pointing at it.
  tutorial_start = { actions = {
    { type = "a3_int", data = "fast_hide_all", ttime = 0 },
    win_ok("a30_txt_welcome", "large", { 512, 384 }, "a30_arrow_none", { 0, 0 }),
    { type = "new_player", ttime = -2 },
    { type = "a3_int", data = "show_all", ttime = 600 },
    { type = "a3_forb", data = "play", ttime = 0 },
    { type = "win_empty", data = "a30_txt_play", win_node = "a30_win_small", pos = { 760, 540 },
      arrow_name = "a30_arrow_down", arrow_pos = play_arrow, ttime = -1 },
  } },

  -- After the first house: the guide comes out and the player hears of him.
  firstbuild = { actions = {
    { type = "edip_quest", data = "qe_firstbuild", ttime = 0 },
    win_ok("a30_txt_firstbuild", "large", { 512, 384 }, "a30_arrow_none", { 0, 0 }),
  } },

  button_play_forb_1 = forbidden(1),
  button_play_forb_2 = forbidden(2),
  button_play_forb_3 = forbidden(3),
  -- The last one offers a tip: yes shows it, no ends the reel.
  button_play_forb_4 = { actions = {
    { type = "win_yes_no", data = "a30_txt_forb_4", win_node = "a30_win_large", pos = { 512, 384 },
      yes_name = "a30_yes", no_name = "a30_no", yes_goto = 1, no_goto = 2,
      arrow_name = "a30_arrow_none", arrow_pos = { 0, 0 }, ttime = -2 },
    { type = "win_empty", data = "a30_txt_shop_tip", win_node = "a30_win_small",
      pos = { 512, 384 }, arrow_name = "a30_arrow_none", arrow_pos = { 0, 0 }, ttime = -1 },
  } },
}
