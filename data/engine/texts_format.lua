-- How texts with numbers choose their word forms: one form for 1, a second for counts from
-- nums_rule_1[1] to nums_rule_1[2], a third from nums_rule_2[1] on. English uses one plural for
-- the last two.
texts_format = {
  nums_rule_1 = { 2, 4 },
  nums_rule_2 = { 5 },
}
