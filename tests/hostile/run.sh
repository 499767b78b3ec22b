#!/usr/bin/env bash
# Runs the game on hostile content and data folders and checks that each run ends in a clean
# refusal with a message, or keeps running, and never crashes.
#   run.sh BOAT FIXTURES WORK CASE
set -uo pipefail
boat="$1"; fixtures="$2"; work="$3/$4"; case="$4"
rm -rf "$work"; mkdir -p "$work/data"
out="$work/out.txt"

run() {  # expected-exit pattern... ; runs boat with the arguments after "--"
  local want="$1"; shift
  timeout "${boat_timeout:-110}" "$boat" --headless "$@" >"$out" 2>&1
  local rc=$?
  if [ "$rc" -ne "$want" ]; then
    echo "hostile run $case: exit $rc, expected $want"; cat "$out"; exit 1
  fi
}
expect() {
  for p in "$@"; do
    grep -qE -- "$p" "$out" || { echo "hostile run $case: no line matching: $p"; cat "$out"; exit 1; }
  done
  if grep -qE 'AddressSanitizer|runtime error|Assertion .* failed' "$out"; then
    echo "hostile run $case: sanitizer or assertion report"; cat "$out"; exit 1
  fi
}
repeat() {  # text count: the text that many times, without line breaks
  yes "$1" | head -n "$2" | tr -d '\n'
}
nested() {  # levels: a scene with objects nested that deep
  printf '{"objects": ['; repeat '{"name": "N", "children": [' "$1"; repeat ']}' "$1"; printf ']}\n'
}

case "$case" in
  prefs_nested)
    { printf '{"a": '; repeat '[' 100000; repeat ']' 100000; printf '}'; } >"$work/data/prefs.json"
    run 0 --frames 30 --data-dir "$work/data"
    expect "prefs.json is corrupt \(it is nested more than 64 levels deep\)" "ran 30 frames"
    [ -f "$work/data/prefs.json.corrupt" ] || { echo "not kept aside"; exit 1; } ;;
  prefs_fifo)
    mkfifo "$work/data/prefs.json"
    run 0 --frames 30 --data-dir "$work/data"
    expect "prefs.json cannot be used \(it is not a regular file\)" "ran 30 frames" ;;
  prefs_devzero)
    ln -s /dev/zero "$work/data/prefs.json"
    run 0 --frames 30 --data-dir "$work/data"
    expect "prefs.json cannot be used \(it is a link, not a file\)" "ran 30 frames" ;;
  prefs_tmp_link)
    echo untouched >"$work/victim.txt"
    ln -s "$work/victim.txt" "$work/data/prefs.json.tmp"
    run 0 --frames 30 --data-dir "$work/data"
    expect "ran 30 frames"
    [ "$(cat "$work/victim.txt")" = untouched ] || { echo "wrote through the link"; exit 1; }
    [ -f "$work/data/prefs.json" ] && [ ! -L "$work/data/prefs.json" ] || { echo "prefs.json is not a plain file"; ls -la "$work/data"; exit 1; } ;;
  closing_tmp_link)
    # The closing file's old fixed temporary, planted as links: neither is written through.
    echo untouched >"$work/victim.txt"
    ln -s "$work/victim.txt" "$work/data/ScreenSelectorPrefs.txt.tmp"
    run 0 --frames 120 --scene title --data-dir "$work/data"
    expect "ran 120 frames"
    [ "$(cat "$work/victim.txt")" = untouched ] || { echo "wrote through the link"; exit 1; }
    rm "$work/data/ScreenSelectorPrefs.txt.tmp"; ln -s "$work/created.txt" "$work/data/ScreenSelectorPrefs.txt.tmp"
    run 0 --frames 30 --scene title --data-dir "$work/data"
    [ ! -e "$work/created.txt" ] || { echo "a dangling link created its target"; exit 1; }
    [ "$(wc -l <"$work/data/ScreenSelectorPrefs.txt")" -eq 6 ] || { echo "no closing file"; exit 1; } ;;
  closing_tmp_fifo)
    # Quitting waited for ever for a reader of this FIFO.
    mkfifo "$work/data/ScreenSelectorPrefs.txt.tmp"
    boat_timeout=60 run 0 --frames 120 --scene title --data-dir "$work/data"
    expect "ran 120 frames"
    [ -f "$work/data/ScreenSelectorPrefs.txt" ] || { echo "no closing file"; exit 1; } ;;
  cache_link)
    # Linked cache folders: nothing goes to or is swept from where they point.
    mkdir -p "$work/outside"
    echo "someone else's" >"$work/outside/abc.png.tmp999999999-0"
    for d in Iconstexcache adtexcache adjsoncache; do ln -s "$work/outside" "$work/data/$d"; done
    run 0 --frames 120 --scene title --data-dir "$work/data"
    expect "ran 120 frames"
    [ -f "$work/outside/abc.png.tmp999999999-0" ] || { echo "the sweep followed a link"; exit 1; }
    [ "$(ls "$work/outside" | wc -l)" -eq 1 ] || { echo "something was written through a link"; ls -la "$work/outside"; exit 1; } ;;
  scene_nested)
    mkdir -p "$work/assets/Scenes"
    nested 20000 >"$work/assets/Scenes/hostile_nested.json"
    BOAT_ASSETS="$work/assets" run 1 --frames 30 --data-dir "$work/data" --scene hostile_nested
    expect "Scenes/hostile_nested.json: .*nested more than 256 levels deep" "could not be loaded" ;;
  scene_nonfinite)
    BOAT_ASSETS="$fixtures" run 1 --frames 30 --data-dir "$work/data" --scene hostile_nonfinite
    expect "Scenes/hostile_nonfinite.json: object 'Spinner': component 'Rigidbody2D': field 'angularDrag': the number 1e\+39 is out of range" \
      "could not be loaded" ;;
  scene_degenerate)
    BOAT_ASSETS="$fixtures" run 0 --frames 120 --data-dir "$work/data" --scene hostile_degenerate
    expect "ran 120 frames" ;;
  args)
    for bad in "--frames 99999999999999" "--frames -3" "--frames 12x" "--tap 9223372036854775807:1:1" "--tap 5:nan:1" \
               "--tap 0:1:1" "--screenshot-every 0 $work/shots"; do
      # shellcheck disable=SC2086
      run 2 $bad
      expect "^boat: .*expected" "usage: boat"
    done ;;
  loading_scene)
    run 0 --frames 10 --data-dir "$work/data" --scene Loading
    expect "only shows while another scene loads" "with --scene splash\)" "ran 10 frames"
    # The scene it advises is one that loads.
    run 0 --frames 10 --data-dir "$work/data" --scene splash
    expect "ran 10 frames" ;;
  *) echo "unknown case $case"; exit 2 ;;
esac
echo "hostile run $case: ok"
