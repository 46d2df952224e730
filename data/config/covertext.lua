-- The text hints of the hidden-object levels, by hint set. The set "w_common" comes with those
-- levels.
covertext = {}
