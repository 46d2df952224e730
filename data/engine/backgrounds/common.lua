-- What the level backgrounds with scenery share: the nodes of the drifting clouds (the built
-- cloud sprites, packed into each scene's own pictures), the ambient sounds, and the animations
-- of drifting, fading and turning layers.

TEXTURES = TEXTURES or {}
IMAGES = IMAGES or {}
NODES = NODES or {}
FX = FX or {}
SOUNDS = SOUNDS or {}

-- A node of one image at (x, y), with its FX and colour when given.
function background_node(name, image, x, y, fx, color, scale)
  NODES[name] = {
    type = 1,
    image = image,
    fx = fx,
    node_data = { x = x, y = y, hscale = scale or 1, vscale = scale or 1,
                  color = color or { 255, 255, 255, 255 } },
  }
end

-- A background's clouds: node "<prefix>_cloud_<n>" on its copy of cloud sprite n (their FX
-- colour them).
function background_clouds(prefix)
  for i = 1, 3 do background_node(prefix .. "_cloud_" .. i, prefix .. "_cloud_" .. i, 0, 0) end
end

-- An FX owns its node's scale and colour while it runs: these give them as constant tracks.
local function constant(v) return { type = 1, param = 0, data = { 0, v, v } } end
local function dress(fx, opts)
  if opts and opts.scale then
    fx.hscale = constant(opts.scale)
    fx.vscale = constant(opts.scale)
  end
  if opts and opts.rgb then
    fx.color_r = constant(opts.rgb[1])
    fx.color_g = constant(opts.rgb[2])
    fx.color_b = constant(opts.rgb[3])
  end
  return fx
end

-- Alpha swelling between lo and hi over period ms, for ever; opts: scale, rgb.
function background_pulse(name, lo, hi, period, opts)
  FX[name] = dress({
    stopflags = 1, lifetime = period, restarts = -1,
    pos = { 0, 0, 0, 0 },
    color_a = { type = 1, param = 0, data = { 0, lo, lo, period / 2, hi, hi, period, lo, lo } },
  }, opts)
end

-- A cloud on its way across the sky at 10 to 16 pixels a second, fading in at its start, in
-- the colour of its sky.
function background_cloud_fx(name, rgb, alpha)
  FX[name] = dress({
    stopflags = 1, lifetime = 200000,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, 10, 16 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 3000, alpha, alpha } },
  }, { rgb = rgb })
end
background_cloud_fx("fx_gb_cloud_drift", { 255, 255, 255 }, 255)
background_cloud_fx("fx_gb_cloud_dusk", { 190, 150, 175 }, 200)
background_cloud_fx("fx_gb_cloud_night", { 90, 100, 140 }, 170)

-- A short-lived mark on the water or in the air: fades in, drifts to its end point, fades out.
function background_spark(name, life, speed, alpha, opts)
  FX[name] = dress({
    stopflags = 1, lifetime = life,
    pos = { 0, 0, 0, 0 },
    motion = { type = 1 },
    velocity = { type = 1, param = 0, data = { 0, speed * 0.7, speed * 1.3 } },
    color_a = { type = 1, param = 0,
                data = { 0, 0, 0, life * 0.3, alpha, alpha, life * 0.7, alpha, alpha, life, 0, 0 } },
  }, opts)
end

-- One full turn in period ms, for ever; opts: scale, rgb.
function background_turn(name, period, opts)
  FX[name] = dress({
    stopflags = 1, lifetime = period, restarts = -1,
    pos = { 0, 0, 0, 0 },
    angle = { type = 1, param = 0, data = { 0, 0, 0, period, 360, 360 } },
  }, opts)
end

-- Ambient sounds, played now and then by the background manager.
SOUNDS["amb_surf"] = { "sounds\\amb_surf.wav", 0, false, 55 }
SOUNDS["amb_wind"] = { "sounds\\amb_wind.wav", 0, false, 45 }
SOUNDS["amb_crackle"] = { "sounds\\amb_crackle.wav", 0, false, 50 }
SOUNDS["amb_bubbles"] = { "sounds\\amb_bubbles.wav", 0, false, 50 }
SOUNDS["amb_crickets"] = { "sounds\\amb_crickets.wav", 0, false, 40 }
SOUNDS["amb_harp"] = { "sounds\\amb_harp.wav", 0, false, 45 }
