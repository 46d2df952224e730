-- The level's interface: times and pauses of the field and the HUD panels, in milliseconds.
g_interface = {
  -- The chip flash: a pause drawn from {min, max} between two flash waves.
  effect_chip_flash_time = { 3000, 7000 },
  -- The idle tile tip: the pauses before each of its waves.
  tip_tile_wavepause = { 6000, 9000, 12000 },
}
