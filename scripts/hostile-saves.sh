#!/usr/bin/env bash
# The whole game over every kind of save file and preferences a player's device may hold, and under
# a rain of kills. For each build given (default: release and asan, built when missing):
#  - every variant below (made from a real save of 30 completed levels), in a data folder of its own,
#    read by a short headless run: the run ends by itself with status 0 (no crash, no sanitizer
#    report) within its time limit (no hang), and the save file written after it holds no fewer
#    completed levels than the variant did, unless the variant is kept beside it (save.json.corrupt...)
#    byte for byte; a variant the game cannot use whole is always kept, one it can never is;
#  - the preferences damaged, not the game's, ahead of the save file, and locked by another process
#    while the game plays (the run is not held up, and what it set reaches the file);
#  - the kill loop: `--autoplay 40` over one data folder, killed (SIGKILL) at a random moment again
#    and again, half the time in the middle of its quit (SIGTERM, then SIGKILL 10-250 ms later); after
#    every kill save.json is whole JSON and has lost no completed level, and at the end, after one
#    run in order, the preferences agree with it (the position is the furthest completed level or the
#    one after, the count of levels played is at least the completed ones but one).
#
#   scripts/hostile-saves.sh [--quick] [--kills N] [release|asan|BINARY]...
#
# --quick (what CTest runs) leaves out the variants that take large files and kills 10 times; the
# default is 100 kills. LUMORA_JOBS sets the build's jobs. Exit status 1 when anything did not hold.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
kills=100
builds=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --quick) quick=1 kills=10 ;;
    --kills) kills=$2 && shift ;;
    -h | --help) sed -n '2,20p' "$0" && exit 0 ;;
    *) builds+=("$1") ;;
  esac
  shift
done
[[ ${#builds[@]} -gt 0 ]] || builds=(release asan)
command -v python3 >/dev/null || { echo "error: python3 is needed to read the files" >&2 && exit 2; }
seed=fuzz/corpus/save_file/autoplay_30_levels.json

work=$(mktemp -d /tmp/lumora-hostile.XXXXXX)
freeMs=1500  # how long this build takes for --autoplay 3, once measured
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "  FAILED: $*"
  failures=$((failures + 1))
}

# Completed levels in a save file: the pairs of the statuses of every pack (0 when it does not parse).
completed() {
  python3 - "$1" <<'PY'
import json, sys
try:
    packs = json.load(open(sys.argv[1], 'rb')).get('game', {}).get('level_statuses', [])
    print(sum(len(p['level_statuses'].split('_')) // 2 for p in packs if p['level_statuses']))
except Exception:
    print(0)
PY
}

# The variants, each a folder holding the files a run starts from, and what must become of them:
# expect_kept (the save file is kept beside as it was), expect_completed (levels it holds), and
# expect_position (where the preferences must put the player, when that is checked).
make_variants() {
  python3 - "$1" "$seed" "$quick" <<'PY'
import json, os, sqlite3, sys
into, seed, quick = sys.argv[1], sys.argv[2], sys.argv[3] == '1'
base = json.load(open(seed))
text = json.dumps(base, separators=(',', ':'))
statuses = base['game']['level_statuses']
furthest = max(c['last_completed_level'] for c in base['game']['last_completed'] if c['pack_id'] == 'main')

def completed(data):
    try:
        count = 0
        for pack in json.loads(data).get('game', {}).get('level_statuses', []):
            parts = pack['level_statuses'].split('_')
            count += sum(1 for i in range(0, len(parts) - 1, 2)
                         if parts[i].lstrip('-').isdigit() and parts[i + 1].lstrip('-').isdigit())
        return count
    except Exception:
        return 0

def folder(name, kept=True):
    path = os.path.join(into, name)
    os.makedirs(path)
    if kept:
        open(os.path.join(path, 'expect_kept'), 'w').close()
    return path

def save(name, text, kept=True):
    path = folder(name, kept)
    data = text if isinstance(text, bytes) else text.encode()
    open(os.path.join(path, 'save.json'), 'wb').write(data)
    open(os.path.join(path, 'expect_completed'), 'w').write(str(completed(data) if len(data) < (1 << 20) else 0))
    return path

def game(**over):
    d = json.loads(text)
    d['game'].update(over)
    return json.dumps(d, separators=(',', ':'))

def preferences(path, rows, schema='key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value'):
    db = sqlite3.connect(os.path.join(path, 'preferences.sqlite'))
    db.execute(f'CREATE TABLE preferences({schema})')
    db.executemany('INSERT INTO preferences VALUES(?, 1, ?)', rows)
    db.commit()
    db.close()

save('as_written', text, kept=False)
save('statuses_as_text', game(level_statuses=statuses[0]['level_statuses']))
save('statuses_of_a_pack_as_a_number', game(level_statuses=[{'pack_id': 'main', 'level_statuses': 5}]))
save('counter_as_text', game(last_completed=[{'pack_id': 'main', 'last_completed_level': '29'}]))
save('huge_last_completed', game(last_completed=[{'pack_id': 'main', 'last_completed_level': 2147483647}]))
save('negative_last_completed', game(last_completed=[{'pack_id': 'main', 'last_completed_level': -2147483648}]))
save('statuses_outside_the_pack', game(level_statuses=[{'pack_id': 'main', 'level_statuses':
     statuses[0]['level_statuses'] + '_1000_1_-1_0_5000000000_1'}]))
save('status_out_of_range', game(level_statuses=[{'pack_id': 'main', 'level_statuses': '0_7_1_-3'}]))
save('repeated_pack', game(level_statuses=statuses + statuses))
save('element_not_an_object', game(level_statuses=[7, None] + statuses))
save('element_without_pack_id', game(level_statuses=[{'level_statuses': '0_1'}] + statuses))
save('board_with_a_quote_in_its_id', game(level_save_datas=[
     {'placed_line_segments': None, 'num_moves': 1, 'hints': [], 'id': 'a"b'}]))
save('board_of_the_wrong_kinds', game(level_save_datas=[
     {'placed_line_segments': [[0, 0, 0, 1], 'x', [1.5]], 'num_moves': '2', 'hints': {'a': 1}, 'id': 'main_0031'}]))
# Numbers the board refuses when the level starts (it starts afresh then): the file is read whole.
save('board_far_off_its_level', kept=False, text=game(level_save_datas=[
     {'placed_line_segments': [[0, 0, 99, 99, -5, 2147483647]], 'num_moves': 2147483647, 'hints': [-1, 9999],
      'id': 'main_0031'}]))
save('balances_of_the_wrong_kind', game(star_amount=1.5, hint_amount='5', num_levels_till_ad=None))
save('huge_balances', kept=False, text=game(star_amount=2147483647, hint_amount=-2147483648,
                                            num_levels_till_ad=2147483647))
save('member_of_a_later_build', game(future_member=[1, 2, 3]))
save('section_of_a_later_build', text[:-1] + ',"jigsaw":{"pieces":[1,2,3]}}', kept=False)
save('section_twice', text[:-1] + ',"game":{"star_amount":9}}')
save('game_not_an_object', '{"sound_manager":{"is_music_on":false},"game":[1]}')
save('nulls', '{"game":{"num_stars_earned":null,"last_completed":null,"level_statuses":null,"level_save_datas":null}}')
save('empty', '')
save('white_space', ' \n\t ')
save('not_json', 'not json at all')
save('root_a_list', '[1,2,3]')
save('cut_short', text[:len(text) // 2])
save('tail_after_the_root', text + ' x')
save('byte_order_mark', b'\xef\xbb\xbf' + text.encode(), kept=False)
save('bad_utf8', text.replace('"main"', '"m\xff"', 1).encode('latin-1'))
save('nested_too_deep', '{"game":' + '[' * 600 + ']' * 600 + '}')
os.makedirs(os.path.join(folder('a_folder_in_its_place'), 'save.json'))
os.mkfifo(os.path.join(folder('a_named_pipe_in_its_place'), 'save.json'))
# Preferences damaged, not the game's, or ahead of the save file (a kill between the two writes):
# the save file's completions decide where the player goes on.
for name, make in [('preferences_damaged', lambda p: open(os.path.join(p, 'preferences.sqlite'), 'wb').write(b'damaged')),
                   ('preferences_not_the_games', lambda p: preferences(p, [('ProgressionCount', 158), ('ProgressionCount', 2)],
                                                                       'key INTEGER, type TEXT, value BLOB')),
                   ('preferences_ahead_of_the_save', lambda p: preferences(p, [('ProgressionCount', 158), ('TotalLevels', 158),
                                                                               ('IsFirstInstall', 1)]))]:
    path = save(name, text, kept=False)
    make(path)
    open(os.path.join(path, 'expect_position'), 'w').write(str(furthest + 1))
if not quick:
    # Too large to be a save file: refused before it is read (a sparse 3 GB file takes no disk).
    path = save('three_gigabytes_sparse', text)
    with open(os.path.join(path, 'save.json'), 'r+b') as f:
        f.truncate(3 << 30)
    save('valid_then_100_megabytes_of_spaces', text + ' ' * (100 << 20))
    # Under the size limit, but more than the memory the run may take: the read runs out of memory.
    path = save('valid_then_60_megabytes_of_spaces_in_100_megabytes_of_memory', text + ' ' * (60 << 20))
    open(os.path.join(path, 'memory_limit_kb'), 'w').write('100000')
PY
}

# One run over a variant's folder, and what did not hold.
check_variant() {
  local binary=$1 dir=$2 name limit=unlimited original="" status=0
  name=$(basename "$dir")
  if [[ -f "$dir/memory_limit_kb" ]]; then
    # A sanitizer's shadow memory needs more address space than such a limit leaves.
    if ldd "$binary" | grep -q 'asan'; then
      echo "  ($name: not run, the memory limit cannot hold a sanitized build)"
      return 0
    fi
    limit=$(cat "$dir/memory_limit_kb")
  fi
  [[ -f "$dir/save.json" ]] && original=$(cksum <"$dir/save.json")
  (ulimit -v "$limit" && exec timeout -s KILL 120 "$binary" --headless --frames 150 --data-dir "$dir") \
    >"$dir.out" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    fail "$name: exit status $status"
    sed 's/^/    /' "$dir.out" | tail -5
    return 0
  fi
  local kept=no aside
  for aside in "$dir"/save.json.corrupt* "$dir"/save.json.not-a-file*; do
    if [[ -f "$aside" && -n "$original" && "$(cksum <"$aside")" == "$original" ]]; then kept=yes; fi
    if [[ -d "$aside" || -p "$aside" ]]; then kept=yes; fi
  done
  local problems
  problems=$(python3 - "$dir" "$kept" <<'PY'
import json, os, sqlite3, sys
d, kept = sys.argv[1], sys.argv[2] == 'yes'
def read(name, default=''):
    path = os.path.join(d, name)
    return open(path).read() if os.path.exists(path) else default
before = int(read('expect_completed', '0'))
try:
    packs = json.load(open(os.path.join(d, 'save.json'))).get('game', {}).get('level_statuses', [])
    after = sum(len(p['level_statuses'].split('_')) // 2 for p in packs if p['level_statuses'])
except Exception as e:
    print(f'the save file written is not whole JSON ({e})')
    sys.exit()
if after < before and not kept:
    print(f'{before} completed levels before, {after} after, and the file was not kept beside')
expected = os.path.exists(os.path.join(d, 'expect_kept'))
if expected and not kept:
    print('not kept beside as it was')
if kept and not expected:
    print('kept beside, though the game could use it whole')
position = read('expect_position')
if position:
    row = sqlite3.connect(os.path.join(d, 'preferences.sqlite')).execute(
        "SELECT value FROM preferences WHERE key='ProgressionCount'").fetchone()
    if row is None or str(row[0]) != position:
        print(f'the preferences put the player at {row}, not at {position}')
PY
)
  [[ -z "$problems" ]] || fail "$name: $problems"
}

position_in() {
  python3 -c 'import sqlite3, sys
r = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM preferences WHERE key = ?", ("ProgressionCount",)).fetchone()
print(r[0] if r else "none")' "$1"
}

# A run whose preferences another process holds locked for its first second: it is not held up by
# the lock (against a run without one), and what it set reaches the file once the lock goes, while
# the game still runs. (A lock that outlasts the run costs the changes still waiting at its end,
# with an error line.)
check_locked_preferences() {
  local binary=$1 free=$work/free-$2 dir=$work/locked-$2 start status=0
  start=$(date +%s%N)
  timeout -s KILL 120 "$binary" --headless --autoplay 3 --data-dir "$free" >/dev/null 2>&1 || status=$?
  freeMs=$((($(date +%s%N) - start) / 1000000))
  # The run beside the lock plays eight levels (longer than the lock is held), from a folder made as
  # this one is: its time and its position are what the locked run must match.
  local plain=$work/plain-$2
  mkdir -p "$plain"
  "$binary" --headless --frames 5 --data-dir "$plain" >/dev/null 2>&1
  start=$(date +%s%N)
  timeout -s KILL 120 "$binary" --headless --autoplay 8 --data-dir "$plain" >/dev/null 2>&1 || status=$?
  local plainMs=$((($(date +%s%N) - start) / 1000000))
  mkdir -p "$dir"
  "$binary" --headless --frames 5 --data-dir "$dir" >/dev/null 2>&1
  python3 - "$dir/preferences.sqlite" <<'PY' &
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute('BEGIN EXCLUSIVE')
db.execute("INSERT OR REPLACE INTO preferences VALUES('held', 1, 1)")
open(sys.argv[1] + '.held', 'w').close()
time.sleep(2.5)
db.execute('COMMIT')
PY
  local holder=$!
  while [[ ! -e "$dir/preferences.sqlite.held" ]]; do sleep 0.05; done
  start=$(date +%s%N)
  timeout -s KILL 120 "$binary" --headless --autoplay 8 --data-dir "$dir" >"$dir.out" 2>&1 || status=$?
  local lockedMs=$((($(date +%s%N) - start) / 1000000))
  wait "$holder"
  local position expected
  position=$(position_in "$dir/preferences.sqlite")
  expected=$(position_in "$plain/preferences.sqlite")
  [[ $status -eq 0 ]] || fail "locked preferences: exit status $status"
  [[ "$position" == "$expected" ]] || fail "locked preferences: the position in the file is $position, not $expected"
  # A run that waited on the lock would stand still for the 2.5 s it is held (its writes wait up to
  # their busy timeout each); a second and a half more than the free run is left for the machine's
  # noise. Timing is for a quiet machine: the quick run (CTest's, beside other tests) leaves it out
  # and holds the rest — the position reached the file, the warning — which an old build that
  # waited and dropped its writes fails too.
  if ((!quick)); then
    ((lockedMs < plainMs + 1500)) || fail "locked preferences: the run took $lockedMs ms, $plainMs ms without the lock"
  fi
  grep -q "locked by another process" "$dir.out" || fail "locked preferences: no warning"
  echo "  locked preferences: --autoplay 8 took $lockedMs ms beside a 2.5 s lock ($plainMs ms without one);" \
    "the position reached the file"
}

kill_loop() {
  local binary=$1 dir=$work/kill-$2 most=0 midQuit=0 start=$SECONDS i now pid
  mkdir -p "$dir"
  for ((i = 0; i < kills; i++)); do
    "$binary" --headless --autoplay 40 --data-dir "$dir" >/dev/null 2>&1 &
    pid=$!
    # Up to about the time this build takes for two levels, so that runs get levels done.
    local wait=$((200 + RANDOM % (freeMs / 2 + 1)))
    sleep "$((wait / 1000)).$(printf '%03d' $((wait % 1000)))"
    if ((RANDOM % 2 == 0)); then
      kill -TERM "$pid" 2>/dev/null || true
      sleep "$(printf '0.%03d' $((10 + RANDOM % 240)))"
      midQuit=$((midQuit + 1))
    fi
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [[ -e "$dir/save.json" ]] && ! python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$dir/save.json" 2>/dev/null; then
      fail "kill $i: save.json is not whole JSON"
      return 0
    fi
    now=$(completed "$dir/save.json")
    if ((now < most)); then
      fail "kill $i: $most completed levels before, $now after"
      return 0
    fi
    most=$now
  done
  # One run in order, then the preferences and the save file must agree.
  "$binary" --headless --frames 5 --data-dir "$dir" >/dev/null 2>&1 || fail "the run after the kills failed"
  python3 - "$dir" <<'PY' || fail "after the kills the preferences and the save file disagree"
import json, os, sqlite3, sys
d = sys.argv[1]
game = json.load(open(d + '/save.json'))['game'] if os.path.exists(d + '/save.json') else {}
furthest = max([c['last_completed_level'] for c in game.get('last_completed', []) if c['pack_id'] == 'main'] or [-1])
completed = sum(len(p['level_statuses'].split('_')) // 2 for p in game.get('level_statuses', []) if p['level_statuses'])
prefs = dict(sqlite3.connect(d + '/preferences.sqlite').execute('SELECT key, value FROM preferences'))
position, played = prefs.get('ProgressionCount', 0), prefs.get('TotalLevels', 0)
print(f'  after the kills: {completed} levels completed, the furthest level {furthest + 1}; '
      f'the preferences: level {position + 1}, {played} played')
sys.exit(0 if furthest <= position <= furthest + 1 and played >= completed - 1 else 1)
PY
  echo "  $kills kills ($midQuit of them 10-250 ms after a SIGTERM, during its quit or after) in $((SECONDS - start)) s;" \
    "never fewer than $most completed levels"
}

for build in "${builds[@]}"; do
  binary=$build
  if [[ "$build" == release || "$build" == asan ]]; then
    binary=build/$build/src/lumora
    if [[ ! -x "$binary" ]]; then
      cmake --preset "$build" >/dev/null
      cmake --build --preset "$build" -j "${LUMORA_JOBS:-4}" --target lumora >/dev/null
    fi
  fi
  [[ -x "$binary" ]] || { echo "error: no program at $binary" >&2 && exit 2; }
  echo "== $build"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  tag=$(echo "$build" | tr -c 'a-z0-9' '_')
  variants=$work/variants-$tag
  mkdir -p "$variants"
  start=$SECONDS
  make_variants "$variants"
  count=0
  for dir in "$variants"/*/; do
    check_variant "$binary" "${dir%/}"
    count=$((count + 1))
  done
  echo "  $count variants in $((SECONDS - start)) s"
  check_locked_preferences "$binary" "$tag"
  kill_loop "$binary" "$tag"
done
if ((failures > 0)); then
  echo "$failures checks did not hold"
  exit 1
fi
echo "every check held"
