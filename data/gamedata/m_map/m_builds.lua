-- The city's buildings in their map order, each with a table of its own, and what they cost.
different_builds = {}
cost_gold = {}
