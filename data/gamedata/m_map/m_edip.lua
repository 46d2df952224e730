-- The guide: the quest he runs when a building's construction starts (a placeholder until his
-- quests come with the story).
quest_for_restore = "q_edip_restore"
