-- The story's save points: every position of the story is a global table of its name, saying what
-- starts on the city map when the player reaches it. "default" stands in for a name without one.
-- Later story work adds guide sets, reels and effects to these entries.

local function point(name)
  _G[name] = { events = {} }
end

point("default")

-- Chapter 1 starts at its first level; every later chapter's first level is the finish of the
-- chapter before it.
for c = 1, 8 do
  local ch = string.format("ch_%02d_level_", c)
  for l = (c == 1 and 1 or 2), 8 do
    point(ch .. string.format("%02d", l))
  end
  point(ch .. "reserve_01")
  point(ch .. "reserve")
  point(ch .. "final")
  if c < 8 then
    point(ch .. "finish")
  end
end

point("ch_01_level_01_2")
point("build_house1")
point("build_house1_2")
for n = 1, 8 do
  point("minigame_p_crash_" .. n)
end
for n = 1, 7 do
  point("olive_upgrade_" .. n)
end
point("game_final")

-- The tutorial's reels: the welcome at the first start, the guide's introduction after the first
-- house. build_house1_2 names none: it is applied when play starts a level, and a reel would run
-- over the level.
ch_01_level_01.events.reel = "tutorial_start"
build_house1.events.reel = "firstbuild"
