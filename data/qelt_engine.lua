-- The engine's configuration, run once at start-up from the game's folder. Each engine table lives
-- in a file of its own under engine\ so that screens can add their entries without touching others.

dir_gamedata = "gamedata"
dir_leveldata = "leveldata"
shared_config_dir = "config"

local parts = {
  "engine/fx.lua",
  "engine/sounds.lua",
}
for _, part in ipairs(parts) do
  dofile(part)
end
