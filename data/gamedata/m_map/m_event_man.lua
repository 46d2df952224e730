-- The townspeople's commands for the story's events: one global list per events.man name, and
-- "default" for a save point without a list of its own.
default = {}
