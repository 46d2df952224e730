-- The icons the townspeople show over their heads: each id the map's general status or a quest
-- action names, and the node (engine/m_man.lua) that shows it. "empty" shows nothing.
empty = "empty"
for n = 1, 5 do
  _G["icon_good_" .. n] = "m_man_icon_good_" .. n
  _G["icon_bad_" .. n] = "m_man_icon_bad_" .. n
end
-- A building the town misses: "icon_<building>_bad_<n>".
for _, short in ipairs({
  "tower", "stable", "parfenon", "szeus", "lighthouse", "mill", "theatre", "ztemple", "sathene",
  "sheep", "bridge", "forum", "philosofy", "port", "garden", "wind", "academy", "pottery", "yard",
  "house2", "house1", "house3", "hospital", "road", "well", "paladium", "stadium", "wall",
}) do
  for n = 1, 2 do
    _G["icon_build_" .. short .. "_bad_" .. n] = "m_man_icon_build_bad_" .. n
  end
end
