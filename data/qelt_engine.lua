-- The engine's configuration, run once at start-up from the game's folder. Each engine table lives
-- in a file of its own under engine/ so that screens can add their entries without touching others.

dir_gamedata = "gamedata"
-- The level folder is joined to the level file names as it stands: keep its separator.
dir_leveldata = "leveldata\\"
-- The shared configuration folder is joined to its file names as it stands: keep its separator.
shared_config_dir = "config\\"

NODES = NODES or {}
IMAGES = IMAGES or {}
TEXTURES = TEXTURES or {}
COUNTER = COUNTER or {}
FONTS = FONTS or {}
CURSOR = CURSOR or {}
GUI = GUI or {}

local parts = {
  "fonts/fonts.lua",
  "engine/fx.lua",
  "engine/sounds.lua",
  "engine/demo.lua",
  "engine/lightning.lua",
  "engine/nodes.lua",
  "engine/distortion.lua",
  "engine/images.lua",
  "engine/cursors.lua",
  "engine/gui.lua",
  "engine/particles.lua",
  "engine/pools.lua",
  "engine/scenery.lua",
  "engine/m_main.lua",
  "engine/m_build.lua",
  "engine/m_man.lua",
  "engine/m_edip.lua",
  "engine/shell.lua",
  "engine/dialogs.lua",
  "engine/a10_exit.lua",
  "engine/a11_confirm.lua",
  "engine/players.lua",
  "engine/a23_comics.lua",
  "engine/a14_abort.lua",
  "engine/a36_levelfailed.lua",
  "engine/a7_result.lua",
  "engine/a13_intro.lua",
  "engine/a2_mainmenu.lua",
  "engine/a4_ingame.lua",
  "engine/a3_map.lua",
  "engine/a3_shop.lua",
  "engine/a30_reel.lua",
  "engine/a25_info.lua",
  "engine/a31_view.lua",
  "engine/a43_help.lua",
  "engine/a5_options.lua",
  "engine/a12_credits.lua",
  "engine/a47_buildinfo.lua",
  "engine/a18_heromode.lua",
  "engine/transitions.lua",
  "engine/texts_format.lua",
  "engine/hints.lua",
  "engine/g_field.lua",
  "engine/g_int_timer.lua",
  "engine/g_bonuses.lua",
  "engine/g_int_panels.lua",
  "engine/g_back.lua",
  "engine/g_int_task.lua",
  "engine/a35_levelstart.lua",
  "engine/backgrounds/common.lua",
  "engine/backgrounds/bonus_art.lua",
  "engine/backgrounds/bonus.lua",
  "engine/backgrounds/cave_art.lua",
  "engine/backgrounds/cave.lua",
  "engine/backgrounds/coast_art.lua",
  "engine/backgrounds/coast.lua",
  "engine/backgrounds/ehidna_art.lua",
  "engine/backgrounds/ehidna.lua",
  "engine/backgrounds/favn_art.lua",
  "engine/backgrounds/favn.lua",
  "engine/backgrounds/ship_art.lua",
  "engine/backgrounds/ship.lua",
  "engine/backgrounds/vortex_art.lua",
  "engine/backgrounds/vortex.lua",
}
for _, part in ipairs(parts) do
  dofile(part)
end
