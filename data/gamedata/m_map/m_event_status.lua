-- The townspeople's general status per story position; "default" for a position without one.
default = {
  builds_done = {},
  -- Up to three townspeople at a time show the town's mood over their heads, each one in about
  -- five seconds of being free to; the mood's chance of bad follows m_common.general_status_bad_per.
  icons = { maxi = 3, veri = 150, per_bad = -1 },
}
