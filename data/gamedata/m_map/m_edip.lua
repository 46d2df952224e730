-- The guide: the quest he runs when a building's construction starts.
quest_for_restore = ""
