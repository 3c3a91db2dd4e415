#!/usr/bin/env bash
# A new player's first sitting in the real program, in a real window on a virtual display, with real pointer events:
# the lesson, level 1 paid for and played, the window's close button, and a second start through the world selection
# and the track into level 1 again, closed through the question that it asks. Where to click comes from the same
# scenes at the same size in scripted play; that the clicks worked comes from the game's log and, once it is closed,
# its server's database.
# usage: real_mouse.sh SOLITAIRE PLAYTEST WIDTHxHEIGHT SHOTS_FOLDER
set -euo pipefail

game=$1 playtest=$2 size=$3 shots=$4
width=${size%x*} height=${size#*x}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
data=$work/data
database=$data/Orvane/Solitaire/Server/backend.sqlite
# Generous for a machine that runs many tests at once, yet a hung game still fails within minutes.
readonly kPatience=120
# A click can land while the game holds input, during a flight or a change of scene, or on a popup that has come on
# and waits for its pictures, which takes it so that it reaches nothing beneath; then it is made again. Once a
# table has answered a click, it takes the next one as it logs the move, and clicking again would play a second card.
readonly kClickAgainAfter=3 kClickAgainAtTheTable=20

display= xvfb= player= console= window=

cleanup() {
  # A game that is still there is stuck: it cannot be asked to close.
  [[ $player ]] && pkill -KILL -P "$player" 2>/dev/null
  [[ $player ]] && kill -KILL "$player" 2>/dev/null && wait "$player" 2>/dev/null
  [[ $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED at $size: $*" >&2
  if [[ $console ]]; then
    echo "--- the game's last words:" >&2
    tail -n 20 "$console" >&2
  fi
  if [[ $display ]]; then
    mkdir -p "$shots"
    local picture=$shots/real_mouse_failed_$size
    if { [[ $window ]] && xwd -id "$window" -silent -out "$picture.xwd"; } 2>/dev/null ||
      xwd -root -silent -out "$picture.xwd" 2>/dev/null; then
      command -v convert >/dev/null && convert "xwd:$picture.xwd" "$picture.png" 2>/dev/null && rm "$picture.xwd"
      echo "The screen is in $(ls "$picture".*)" >&2
    fi
  fi
  exit 1
}

# wait_for WHAT COMMAND...: until the command succeeds.
wait_for() {
  local what=$1 deadline=$((SECONDS + kPatience))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited ${kPatience} s for $what"
    sleep 0.1
  done
}

# The game's log since the mark, which is a count of lines.
log_since() { tail -n +"$(($1 + 1))" "$console"; }
log_mark() { wc -l <"$console"; }
logged_since() { log_since "$1" | grep -qE -- "$2"; }

# click_until WHAT X Y TEXT [SECONDS]: clicks there until the log, from now on, holds the text; again after so long.
click_until() {
  local what=$1 x=$2 y=$3 text=$4 interval=${5:-$kClickAgainAfter} mark deadline=$((SECONDS + kPatience)) again=0
  mark=$(log_mark)
  ((x >= 0 && y >= 0 && x < width && y < height)) || fail "$what, at $x,$y, is outside the window"
  until logged_since "$mark" "$text"; do
    ((SECONDS < deadline)) || fail "clicked $what at $x,$y for ${kPatience} s, and the log never said \"$text\""
    if ((SECONDS >= again)); then
      # Held for a moment, as a hand would.
      xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.05 mouseup 1
      again=$((SECONDS + interval))
    fi
    sleep 0.1
  done
}

# --- Where the controls are, from scripted play at the same size.
trees=$work/trees
(cd "$here" && "$playtest" --size "$size" - >"$trees" 2>&1) <<'EOF' || { cat "$trees" >&2; fail "scripted play could not find the controls"; }
include ../steps/first_start.play
expect-text Lesson/*/Heading Welcome!
settle
tree Lesson/Skip
tree TopBar/SettingsButton
tree TopBar/Coins
tree Lesson/*/Target
tap-card Six of Hearts
settle
tree Lesson/*/Target
tap-card Seven of Clubs
settle
tree Lesson/*/Target
tap-card Six of Diamonds
expect-text Lesson/*/Heading Nothing fits?
settle
tree Lesson/*/Target
tap-card stock
settle
tree Lesson/*/Target
tap-card King of Spades
settle
tree Lesson/*/Target
tap-card Ace of Hearts
expect-text Lesson/*/Heading One to go!
settle
tree Lesson/*/Target
tap-card Two of Clubs
wait-scene Level
settle
tree StockPile
tree TablePile
play-level
wait Buttons
settle
tree Buttons/Map
# As in the real program below, today's spin of the daily wheel, which three stars would bring, has been had.
set-data ~~/dailyWheelCollected 1800000000
restart
wait-scene WorldSelection
wait Notification/Panel/Close
settle
tree Notification/Panel/Close
tap Notification/Panel/Close
wait-gone Notification
wait Team/Panel/Teams/Hearts
settle
tree Team/Panel/Teams/Hearts
tap Team/Panel/Teams/Hearts
wait-gone Team/Panel
settle
tree Carousel/Play
tap Carousel/Play
wait-scene World
settle
tree Track/Level1
tap Track/Level1
wait-scene Level
close-window
settle
tree CloseQuestion/*/Quit
EOF

# rectangle PATTERN [NTH]: "X Y W H" of the NTH object (the first by default) whose path matches.
rectangle() {
  local found
  found=$(grep -E "^[^ ]*$1  -?[0-9]+,-?[0-9]+ [0-9]+x[0-9]+" "$trees" | sed -n "${2:-1}p") || true
  [[ $found ]] || fail "scripted play showed no $1"
  sed -E 's/^.*  (-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+).*$/\1 \2 \3 \4/' <<<"$found"
}

# centre PATTERN [NTH]: where to click it. The whole of it must be on the screen.
centre() {
  local found
  found=$(rectangle "$@") || exit 1
  # shellcheck disable=SC2086
  centre_of $found "$1"
}

# centre_of X Y W H [NAME]
centre_of() {
  local x=$1 y=$2 w=$3 h=$4
  ((x >= 0 && y >= 0 && x + w <= width && y + h <= height)) || fail "${5:-a card} is cut off: $w x $h at $x,$y"
  echo "$((x + w / 2)) $((y + h / 2))"
}

centre '/Lesson/Skip' >/dev/null
centre '/TopBar/SettingsButton' >/dev/null
centre '/TopBar/Coins' >/dev/null
lesson=()
for page in 1 2 3 4 5 6 7; do lesson+=("$(centre "/Lesson/Page$page/Target")"); done
stock=$(centre '/StockPile/StockPileCard ID [0-9]+')
map=$(centre '/Buttons/Map')
play=$(centre '/Carousel/Play')
notification=$(centre '/Notification/Panel/Close')
hearts=$(centre '/Team/Panel/Teams/Hearts')
level1=$(centre '/Track/Level1')
close=$(centre '/CloseQuestion/Question/Panel/Quit')

# --- The display, and the game in a window of that size.
Xvfb -displayfd 5 -screen 0 2560x1440x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for "the virtual display" test -s "$work/display"
display=:$(<"$work/display")
export DISPLAY=$display

# Under the address sanitizer: the message bus library that SDL uses on X11 frees its memory only when it is told to
# shut down, and SDL leaves that to the program.
printf 'leak:libdbus-1.so\n' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks${LSAN_OPTIONS:+:$LSAN_OPTIONS}

# start_game NAME: starts it afresh and waits until its window has the size.
start_game() {
  console=$work/$1.log
  : >"$console"
  # Software drawing takes every core it finds; other tests run beside this one.
  # With no session bus, the message bus library would fork a process to start one. Forking a program with threads
  # can leave the child stuck on a lock that another thread held, which the address sanitizer's allocator makes likely.
  XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    "$game" >"$console" 2>&1 &
  player=$!
  window=
  find_window() {
    kill -0 "$player" 2>/dev/null || fail "the game ended as it started"
    window=$(xdotool search --onlyvisible --name '^Solitaire$' 2>/dev/null | head -n 1)
    [[ $window ]]
  }
  wait_for "the game's window" find_window
  xdotool windowmove "$window" 0 0
  xdotool windowsize "$window" "$width" "$height"
  has_size() { [[ $(xdotool getwindowgeometry --shell "$window") == *$'\n'WIDTH=$width$'\n'HEIGHT=$height$'\n'* ]]; }
  wait_for "the window to be $size" has_size
}

# close_game [X Y]: through the window's close button, as the window manager would pass it on; then, in the middle of a
# game, through the button of the question that it asks.
close_game() {
  python3 "$here/close_window.py" "$window" || fail "could not ask the window to close"
  if (($# == 2)); then
    local again=0 asked=$((SECONDS + kPatience))
    while kill -0 "$player" 2>/dev/null && ((SECONDS < asked)); do
      if ((SECONDS >= again)); then
        xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1
        again=$((SECONDS + kClickAgainAfter))
      fi
      sleep 0.1
    done
  fi
  local deadline=$((SECONDS + kPatience)) status=0
  while kill -0 "$player" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not end after its window was closed"
    sleep 0.1
  done
  wait "$player" || status=$?
  player=
  ((status == 0)) || fail "the game ended with status $status"
  grep -q '\[error\]' "$console" && fail "the game logged an error"
  return 0
}

# saved KEY: the server's value for the one player.
saved() { sqlite3 -readonly "$database" "SELECT value FROM leaves WHERE path = '/users/$uid/$1'"; }
players() { sqlite3 -readonly "$database" 'SELECT uid FROM users'; }

# draw_cards COUNT: from the stock of the level on screen, one at a time, each shown before the next.
draw_cards() {
  local move before after mark
  mark=$(log_mark)
  for ((move = 1; move <= $1; move++)); do
    # shellcheck disable=SC2086
    click_until "the stock" $stock "Move $move:"
  done
  stock_after() { log_since "$mark" | sed -nE "s/.*Move $1: .*, ([0-9]+) in the stock$/\1/p" | tail -n 1; }
  before=$(stock_after 1) after=$(stock_after "$1")
  ((before > after)) || fail "the stock did not shrink: ${before:-?} cards after the first draw, ${after:-?} after the last"
}

# Level 1's table as dealt, a card a line, in the order they are drawn: each lies beneath the later ones it overlaps.
mapfile -t table < <(grep -E '^Level/.*/TablePile/Card[0-9]+  ' "$trees" |
  sed -E 's/^.*Card([0-9]+)  (-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+).*$/\1 \2 \3 \4 \5/' | sort -n | cut -d' ' -f2-)
((${#table[@]})) || fail "scripted play showed no cards on level 1's table"
for card in "${table[@]}"; do
  # shellcheck disable=SC2086
  centre_of $card >/dev/null
done

# uncovered LEFT...: the indexes of the cards still there that no later one overlaps.
uncovered() {
  local -a left=("$@")
  local i j x y w h u v p q
  for ((i = 0; i < ${#table[@]}; i++)); do
    ((left[i])) || continue
    read -r x y w h <<<"${table[i]}"
    for ((j = i + 1; j < ${#table[@]}; j++)); do
      ((left[j])) || continue
      read -r u v p q <<<"${table[j]}"
      ((u < x + w && x < u + p && v < y + h && y < v + q)) && continue 2
    done
    echo "$i"
  done
}

# last_move MARK: "MOVE TABLE STOCK" of the last move logged since the mark.
last_move() {
  log_since "$1" | sed -nE 's/.*Move ([0-9]+): ([0-9]+) on the table, ([0-9]+) in the stock$/\1 \2 \3/p' | tail -n 1
}

# play_level: greedily, as a player who looks only at the uncovered cards. It stops when the match is decided, or when
# the stock is empty and none of the cards it can see fits. Sets `result` to won, lost or stuck.
play_level() {
  local -a left=()
  local mark i x y w h moves=0 onTable=${#table[@]} move count stockLeft=1 fitted
  for i in "${!table[@]}"; do left[i]=1; done
  mark=$(log_mark)
  result=
  # Each click is answered by a move, a wobble of a card that does not fit, or the end of the match.
  answer() {
    local interval=$kClickAgainAtTheTable
    ((moves)) || interval=$kClickAgainAfter
    click_until "$1" "$2" "$3" "Move $((moves + 1)):|The match is" "$interval"
  }
  decided() {
    result=$(log_since "$mark" | sed -nE 's/.*The match is (won|lost).*/\1/p' | head -n 1)
    [[ $result ]]
  }
  while :; do
    fitted=
    for i in $(uncovered "${left[@]}"); do
      read -r x y w h <<<"${table[i]}"
      answer "card $i of the table" $((x + w / 2)) $((y + h / 2))
      decided && return
      read -r move count stockLeft < <(last_move "$mark")
      # A click made again while the first was still being shown would have moved a card that this does not know of.
      ((move == moves + 1 && count >= onTable - 1)) || fail "lost count of the table: move $move leaves $count cards"
      moves=$move
      if ((count < onTable)); then
        left[i]=0 onTable=$count fitted=1
        break
      fi
    done
    [[ $fitted ]] && continue
    if ((stockLeft == 0)); then
      result=stuck
      return
    fi
    # shellcheck disable=SC2086
    answer "the stock" $stock
    decided && return
    read -r moves count stockLeft < <(last_move "$mark")
  done
}

# --- First start: the lesson leads into level 1, which is paid for.
start_game first
wait_for "the lesson" logged_since 0 "Entered the scene FTUE"
for step in 1 2 3 4 5 6; do
  # shellcheck disable=SC2086
  click_until "the lesson's card $step" ${lesson[step - 1]} "Move $step:"
done
# shellcheck disable=SC2086
click_until "the lesson's last card" ${lesson[6]} "Entered the scene Level"
play_level
moves=$(last_move "$(grep -n -m1 'Entered the scene Level' "$console" | cut -d: -f1)" | cut -d' ' -f1)
echo "Level 1 is $result after ${moves:-no} moves shown"
if [[ $result == won ]]; then
  # The buttons come once the prize has been paid.
  # shellcheck disable=SC2086
  click_until "the map" $map "Entered the scene World$"
else
  ((moves >= 5)) || fail "level 1 was $result after only ${moves:-no} moves"
fi
# A level that is still going on asks first.
if [[ $result == stuck ]]; then
  # shellcheck disable=SC2086
  close_game $close
else
  close_game
fi

mapfile -t uids < <(players)
((${#uids[@]} == 1)) || fail "the server holds ${#uids[@]} players after the first start"
uid=${uids[0]}
coins=$(saved PlayerData/c)
# Three stars would bring the daily wheel, whose prize is drawn; this player has had today's spin.
sqlite3 "$database" "INSERT OR REPLACE INTO leaves (path, value) VALUES ('/server/players/$uid/dailyWheelCollected', '$(date +%s)')"
if [[ $result == won ]]; then
  ((coins > 9500)) || fail "the player holds $coins coins after winning level 1"
  [[ $(saved scores/0/0/0/s) =~ ^[123]$ ]] || fail "the server has no stars for level 1: $(saved scores/0/0/0/s)"
else
  ((coins == 9500)) || fail "the player holds $coins coins after paying for level 1"
fi

# --- Second start: the same player, through the world selection and the track.
start_game second
wait_for "the world selection" logged_since 0 "Entered the scene WorldSelection"
logged_since 0 "Entered the scene FTUE" && fail "the lesson came again"
# The running live event's notification comes first; once the lobby's other popups have gone, the tournament that
# enrolled the player asks for a team.
# shellcheck disable=SC2086
click_until "the live event's notification" $notification "The placement LiveEventPlacementHandler has ended"
wait_for "the choice of team" logged_since 0 "The tournament asks for a team"
# shellcheck disable=SC2086
click_until "the team Hearts" $hearts "Joined the tournament's team Hearts"
# shellcheck disable=SC2086
click_until "Play" $play "Entered the scene World$"
# shellcheck disable=SC2086
click_until "level 1 on the track" $level1 "Entered the scene Level"
draw_cards 2
# shellcheck disable=SC2086
close_game $close

[[ $(players) == "$uid" ]] || fail "the player changed: $(players | tr '\n' ' ')"
(($(saved PlayerData/c) == coins - 500)) || fail "the player holds $(saved PlayerData/c) coins, from $coins, after paying 500"
echo "Played at $size in $SECONDS s"
