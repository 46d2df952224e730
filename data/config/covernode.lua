-- Hover hints: which hints each interface has (managers), the hints by group (covernodes) and the
-- window styles (windows). The hints come with their screens.
managers = {}
covernodes = {}
windows = {}
