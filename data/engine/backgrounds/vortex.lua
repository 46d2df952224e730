-- The vortex (g_back_vortex, group "420"): a turning spiral behind a dark mountain, a rock in
-- front, fogs and a purple haze. The spiral is larger than the canvas, so no corner shows as it
-- turns.
local n = background_node
IMAGES["gb20_vortex_centred"] = { tex = IMAGES["gb20_vortex"].tex, x = IMAGES["gb20_vortex"].x,
                                  y = IMAGES["gb20_vortex"].y, w = 512, h = 512,
                                  hot_spot = { 256, 256 }, blend_mode = 2 }
n("gb20_vortex", "gb20_vortex_centred", 512, 300, "fx_gb20_vortex")
n("gb20_moun", "gb20_moun", 0, 368)
n("gb20_rock", "gb20_rock", 740, 400)
n("gb20_fog_static", "gb20_fog", 0, 560)
n("gb20_fog_1", "gb20_fog", 0, 470, "fx_gb20_fog_1")
n("gb20_fog_2", "gb20_fog", 0, 640, "fx_gb20_fog_2")
n("gb20_haze_1", "gb20_haze", 0, 260, "fx_gb20_haze")
background_turn("fx_gb20_vortex", 40000, { scale = 2.8 })
background_pulse("fx_gb20_fog_1", 120, 255, 8000)
background_pulse("fx_gb20_fog_2", 100, 220, 6000)
background_pulse("fx_gb20_haze", 90, 200, 5000)
