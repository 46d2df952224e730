-- The townspeople's general status per story position; "default" for a position without one.
default = {
  builds_done = {},
  icons = { maxi = 0, veri = 0, per_bad = 0 },
}
