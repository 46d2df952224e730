-- The window title and the start banner of the log.
TITLE = {
  title = "Tolvarin 3",
  version = "1.0",
  copyright = "(c) QuendryGames",
}
