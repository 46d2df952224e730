-- The townspeople of the city map, by kind.
different_man = {}
