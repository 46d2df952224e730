-- The city map's water (resource group "300"): the map picture with its river, the light on the
-- sea laid over it at (704, 0) and faded in and out, and the ripples and glints that the map's
-- surf effects spawn (their areas and timings are the effects_river_ tables of m_common in
-- qelt_game.lua). Sizes and places are those of images/art_index.lua.
--
-- A ripple's FX owns its scale, angle and colour: the node only names the picture. Each FX runs
-- its ripple along the river from the start to the end area at about the river's pace and fades
-- it in and out on the way; it ends with its lifetime, which frees the effect's slot.

local function texture(name, file)
  TEXTURES[name] = { file = file, group = "300" }
end

texture("m_map_city", "images\\map\\map_city.png")
texture("m_map_water_overlay", "images\\map\\map_water_overlay.png")
texture("m_fx_water_shimmer", "images\\effects\\fx_water_shimmer.png")
texture("m_fx_surf_foam", "images\\effects\\fx_surf_foam.png")

local function picture(name, tex, blend, x, y, w, h, hot)
  IMAGES[name] = {
    tex = tex,
    x = x, y = y, w = w, h = h,
    hot_spot = hot or { 0.5, 0.5 },
    hot_stop_relative = true,
    blend_mode = blend,
  }
end

local function image_node(name, image, x, y, fx)
  NODES[name] = {
    type = 1,
    image = image,
    fx = fx,
    node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
  }
end

-- The land, the river and the sea of the whole map, and the light on the sea over it.
picture("m_back_river", "m_map_city", 2, 0, 0, 1024, 768, { 0, 0 })
picture("m_back_sea", "m_map_water_overlay", 0, 0, 0, 320, 768, { 0, 0 })
image_node("m_back_river_main", "m_back_river", 0, 0)
image_node("m_back_sea_main", "m_back_sea", 704, 0, "fx_m_back_sea")

-- The light on the sea swells and ebbs for ever.
FX["fx_m_back_sea"] = {
  stopflags = 1, lifetime = 6000, restarts = -1,
  pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 70, 70, 3000, 230, 230, 6000, 70, 70 } },
}

-- Ripples: single wave lines of the shimmer picture, drawn dark over the river. Glints: the foam
-- streak, added as light. Sea glints: wave lines added as light on the open sea.
picture("m_ripple_dark_1", "m_fx_water_shimmer", 2, 0, 0, 64, 13)
picture("m_ripple_dark_2", "m_fx_water_shimmer", 2, 0, 27, 64, 16)
picture("m_glint_light_1", "m_fx_surf_foam", 0, 0, 0, 128, 32)
picture("m_sea_glint_1", "m_fx_water_shimmer", 0, 0, 12, 64, 16)
picture("m_sea_glint_2", "m_fx_water_shimmer", 0, 0, 46, 64, 16)
image_node("m_river_ripple_dark_1", "m_ripple_dark_1", 0, 0)
image_node("m_river_ripple_dark_2", "m_ripple_dark_2", 0, 0)
image_node("m_river_glint_1", "m_glint_light_1", 0, 0)
image_node("m_sea_glint_1", "m_sea_glint_1", 0, 0)
image_node("m_sea_glint_2", "m_sea_glint_2", 0, 0)

-- One ripple animation: along a straight reach of the river (angle in degrees) at speed pixels a
-- second for life milliseconds, up to alpha, in the colour r, g, b, at a scale.
local function ripple_fx(name, angle, speed, life, alpha, r, g, b, hscale, vscale)
  FX[name] = {
    stopflags = 1, lifetime = life,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, speed * 0.8, speed * 1.2 } },
    angle = { type = 1, param = 0, data = { 0, angle - 6, angle + 6 } },
    hscale = { type = 1, param = 0, data = { 0, hscale * 0.8, hscale * 1.2 } },
    vscale = { type = 1, param = 0, data = { 0, vscale, vscale } },
    color_a = { type = 1, param = 0,
                data = { 0, 0, 0, life * 0.25, alpha, alpha, life * 0.7, alpha, alpha, life, 0, 0 } },
    color_r = { type = 1, param = 0, data = { 0, r, r } },
    color_g = { type = 1, param = 0, data = { 0, g, g } },
    color_b = { type = 1, param = 0, data = { 0, b, b } },
  }
end

-- The middle reach, below the upper bridge (effects_river_vdark_1).
ripple_fx("fx_m_ripple_mid_1", 32, 50, 4000, 200, 14, 44, 90, 0.45, 0.8)
ripple_fx("fx_m_ripple_mid_2", 32, 42, 4600, 170, 20, 58, 108, 0.35, 0.7)
-- The lower reach to the mouth (effects_river_vdark_2).
ripple_fx("fx_m_ripple_mouth_1", 29, 30, 3600, 200, 14, 44, 90, 0.5, 0.8)
ripple_fx("fx_m_ripple_mouth_2", 29, 26, 4000, 170, 20, 58, 108, 0.4, 0.7)
-- Light glinting on the upper reach (effects_river_vlight_1).
ripple_fx("fx_m_glint_upper_1", 41, 35, 3000, 170, 255, 255, 255, 0.16, 0.3)
ripple_fx("fx_m_glint_upper_2", 41, 28, 2600, 130, 220, 240, 255, 0.12, 0.25)
-- Glints on the open sea, drifting a little before they fade (effects_river_vlight_2).
ripple_fx("fx_m_sea_glint_1", 0, 5, 2200, 140, 255, 255, 255, 0.6, 0.6)
ripple_fx("fx_m_sea_glint_2", 8, 4, 2800, 110, 210, 235, 255, 0.45, 0.5)
