#!/usr/bin/env bash
# scripts/check-layers on small trees of its own: a tree that keeps every rule passes, and each
# broken rule, planted alone into that tree, fails the check with the file and the include named.
set -euo pipefail

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-layers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# The floors in small: each folder includes the ones below it.
good_tree() {
  local root="$1"
  mkdir -p "$root"/{platform,qelt_engine/core,app}
  mkdir -p "$root"/game/{base,profile,field,level/hud,level/windows,city,app}
  printf '#include <SDL.h>\n#include <unistd.h>\n' > "$root/platform/os.cpp"
  printf '#include "platform/os.h"\n#include <string>\n' > "$root/qelt_engine/core/core.cpp"
  printf '#include "qelt_engine/core/core.h"\n#include <ctime>\n' > "$root/game/base/timers.cpp"
  printf '#include "game/base/timers.h"\n' > "$root/game/profile/profile.cpp"
  printf '#include "game/base/timers.h"\n' > "$root/game/field/game_field.cpp"
  printf '#include "game/field/game_field.h"\n#include "game/profile/profile.h"\n' \
    > "$root/game/level/level_session.h"
  printf '#include "game/level/level_session.h"\n' > "$root/game/level/hud/timer_panel.cpp"
  printf '#include "game/level/level_session.h"\n' > "$root/game/level/windows/results.cpp"
  printf '#include "game/level/hud/timer_panel.h"\n' > "$root/game/level/level_scene.cpp"
  printf '#include "game/level/level_scene.h"\n' > "$root/game/city/map_hud.cpp"
  printf '#include "game/city/map_hud.h"\n#include "game/level/level_screen.h"\n' \
    > "$root/game/app/screen_list.cpp"
  printf '#include "game/app/game_start.h"\n#include "platform/os.h"\n' > "$root/app/main.cpp"
}

# A tree with one line added to one file must fail, naming the file and the expected words.
expect_broken() {
  local name="$1" file="$2" line="$3" words="$4"
  local root="$work/$name"
  good_tree "$root"
  mkdir -p "$(dirname "$root/$file")"
  printf '%s\n' "$line" >> "$root/$file"
  local out status=0
  out="$("$check" "$root" 2>&1)" || status=$?
  if [ "$status" -ne 1 ] || ! grep -qF "$file" <<<"$out" || ! grep -qF "$words" <<<"$out"; then
    echo "FAILED: $name (status $status): expected \"$words\" at $file; got:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

good_tree "$work/good"
if ! out="$("$check" "$work/good" 2>&1)"; then
  echo "FAILED: a tree that keeps every rule was refused:"
  echo "$out"
  failures=$((failures + 1))
fi

expect_broken base_up game/base/timers.cpp '#include "game/profile/profile.h"' \
  'game/base/ includes another folder of game/'
expect_broken field_up game/field/game_field.cpp '#include "game/level/current_level.h"' \
  'game/field/ includes more than game/base/'
expect_broken app_from_below game/city/map_hud.cpp '#include "game/app/screen_list.h"' \
  'game/app/ is included from below'
expect_broken session_reads_panel game/level/level_session.h \
  '#include "game/level/hud/timer_panel.h"' 'the level session includes a panel or a window'
expect_broken engine_reads_game qelt_engine/core/core.cpp '#include "game/base/timers.h"' \
  'qelt_engine/ includes the game'
expect_broken sdl_in_game game/city/map_hud.cpp '#include <SDL.h>' 'an SDL, GL or OS header'
expect_broken posix_in_engine qelt_engine/core/core.cpp '#  include <sys/stat.h>' \
  'an SDL, GL or OS header'
expect_broken gl_in_program app/main.cpp '#include <epoxy/gl.h>' 'an SDL, GL or OS header'
expect_broken both_ways game/level/level_scene.cpp '#include "game/city/map_hud.h"' \
  'game/city <-> game/level: included both ways'
# profile -> city -> level -> profile: no pair, but a loop.
expect_broken loop game/profile/profile.cpp '#include "game/city/map_hud.h"' \
  'game/city -> game/level -> game/profile -> game/city: folders in a loop'

# A commented-out include breaks nothing.
root="$work/comment"
good_tree "$root"
printf '// #include "game/app/screen_list.h"\n' >> "$root/game/base/timers.cpp"
if ! out="$("$check" "$root" 2>&1)"; then
  echo "FAILED: a commented-out include was counted:"
  echo "$out"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "check-layers: every case as expected"
exit $(( failures > 0 ))
