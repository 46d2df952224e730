-- The story's save points: what each position of the story starts on the city map. "default"
-- stands in for a name that has no entry.
save_point = {
  default = {},
  ch_01_level_01 = {},
}
