# Sourced by a suite case: driving the real program through dialog_driver and the X keyboard,
# and the checks of what it shows and writes. A case's files go to CASE_DIR; every failed check
# goes through fail (tests/wine/lib/checks.sh).

SETUP_PID=""

# Every wait of a step is bounded by what it needs: a window shows within seconds, a whole run
# takes a few. No failing step takes longer than these to report.
WINDOW_WAIT=10
RUN_WAIT=20

drive() { wine_run 60 "$SUITE_DRIVER" "$@"; }

# hex TEXT: the text as dialog_driver takes it whatever the command line's code page.
hex() { printf 'hex:%s' "$(printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n')"; }

# dump_escaped TEXT: the text as the dump writes it (a backslash doubled).
dump_escaped() { printf '%s' "$1" | sed 's/\\/\\\\/g'; }

start_setup() {
  SETUP_STARTS=0
  launch_setup
}

launch_setup() {
  SETUP_STARTS=$((SETUP_STARTS + 1))
  FREE_AT_START=$(pictures_drive_free)
  wine "$SUITE_EXE" >"$CASE_DIR/setup.log" 2>&1 &
  SETUP_PID=$!
}

# restart_failed_start: a program that Wine could not start is started once more, and why is
# printed; fails when it started and ended of its own.
restart_failed_start() {
  local reason
  [ "$SETUP_STARTS" -eq 1 ] && reason=$(wine_start_failure "$CASE_DIR/setup.log") || return 1
  echo "started the program again: $reason" >&2
  mv "$CASE_DIR/setup.log" "$CASE_DIR/setup-failed-start.log"
  launch_setup
}

stop_setup() {
  if [ -n "$SETUP_PID" ]; then kill "$SETUP_PID" 2>/dev/null || true; fi
  SETUP_PID=""
}

# shown_or_ended CAPTION: the dialog is on the screen, or the program has ended (one that Wine
# could not start is started again).
shown_or_ended() {
  drive wait-window "$(hex "$1")" 0 2>/dev/null && return 0
  kill -0 "$SETUP_PID" 2>/dev/null && return 1
  ! restart_failed_start
}

# look CAPTION NAME: waits for the dialog (less if the program ends), saves its dump as
# NAME.txt, its client area as NAME.bmp and its texts' extents as NAME-extents.txt in the case
# folder, and checks that every text it shows is whole. Without the dialog the case gives up:
# what follows would check what was not there.
look() {
  wait_for "$WINDOW_WAIT" shown_or_ended "$1"
  if drive wait-window "$(hex "$1")" 0 dump capture "$(wine_path_of "$CASE_DIR/$2.bmp")" >"$CASE_DIR/$2.txt"; then
    wine_run 60 "$SUITE_TEXT_EXTENTS" "$(hex "$1")" 5 >"$CASE_DIR/$2-extents.txt" || fail "no text extents of '$1' ($2)"
    expect_texts_whole "$CASE_DIR/$2-extents.txt"
    return
  fi
  give_up "no dialog '$1' to look at ($2)$(kill -0 "$SETUP_PID" 2>/dev/null || echo ': the program has ended')"
}

# give_up WHAT: a failure after which the case cannot go on; it ends here.
give_up() {
  fail "$@"
  exit 1
}

# expect_texts_whole EXTENTS: every visible control's text fits the room its control gives it
# and meets no other text (text_extents' report).
expect_texts_whole() {
  local line
  while IFS= read -r line; do
    fail "$(basename "$1"): $line"
  done < <(awk -F'\t' '$1 == "extent" && $4 == 1 && $15 != 1 {
      printf "control %s needs %s x %s in its room of %s x %s (%s, %s px)\n", $2, $11, $12, $13, $14, $9, $10 }
    $1 == "extent" && $4 == 1 && $16 != "0" { printf "the text of control %s meets that of %s\n", $2, $16 }' "$1")
}

# press CAPTION HOW: one user action on the dialog. HOW is click:ID (the button), key:enter or
# key:escape (to the focused control), command:ID (the command itself, as from a hidden
# button), syscommand:N, or x:KEYS for the X keyboard (xdotool key KEYS, to the focused window).
press() {
  local target
  target=$(hex "$1")
  wait_for "$WINDOW_WAIT" shown_or_ended "$1"
  case $2 in
    click:*) drive wait-window "$target" 0 click "${2#*:}" ;;
    key:*) drive wait-window "$target" 0 key "${2#*:}" ;;
    command:*) drive wait-window "$target" 0 command "${2#*:}" ;;
    syscommand:*) drive wait-window "$target" 0 syscommand "${2#*:}" ;;
    x:*) drive wait-window "$target" 0 && xdotool key ${2#x:} ;;
    *) false ;;
  esac || fail "could not press $2 in '$1'"
}

# wait_for_exit_button: the run ends within seconds, showing its Exit button.
wait_for_exit_button() {
  drive wait-window "$(hex "$T_TITLE")" "$WINDOW_WAIT" wait-text 2 "$(hex "$T_EXIT")" "$RUN_WAIT" ||
    fail "no $T_EXIT button after the run"
}

# gone CAPTION: no dialog with that caption is on the screen.
gone() { ! drive wait-window "$(hex "$1")" 0 2>/dev/null; }

# wait_gone CAPTION WHAT: the dialog goes within seconds, else WHAT failed.
wait_gone() { wait_for "$WINDOW_WAIT" gone "$1" || fail "$2"; }

# close CAPTION HOW CODE: the action ends the program, with the exit code CODE.
close() {
  press "$1" "$2"
  wait_exit "$SETUP_PID" "$WINDOW_WAIT"
  SETUP_PID=""
  [ "$EXIT_CODE" = "$3" ] || fail "after $2 the program ended with code $EXIT_CODE, want $3"
}

# --- The display's scale.

# px N...: each 96-dpi figure at the case's scale, rounded as the program rounds (halves away
# from zero).
px() {
  local n
  for n in "$@"; do
    if [ "$n" -ge 0 ]; then echo $(((n * CASE_DPI + 48) / 96)); else echo $(((n * CASE_DPI - 48) / 96)); fi
  done
}

# A scaled figure may differ from the rounding here by the frame's own rounding: 2 pixels.
SCALE_SLACK=2

near() { [ $(($1 - $2)) -ge "-$3" ] && [ $(($1 - $2)) -le "$3" ]; }

# expect_client DUMP W H: the client area is W x H at 96 dpi, scaled otherwise.
expect_client() {
  local want_width=$2 want_height=$3
  if [ "$CASE_DPI" = 96 ]; then
    expect_line "$1" "client	$want_width	$want_height"
    return
  fi
  local width height
  read -r width height < <(awk -F'\t' '$1 == "client" { print $2, $3; exit }' "$1")
  near "${width:-0}" "$(px "$want_width")" $SCALE_SLACK && near "${height:-0}" "$(px "$want_height")" $SCALE_SLACK ||
    fail "$(basename "$1"): the client area is ${width}x${height} at $CASE_DPI dpi, want $(px "$want_width")x$(px "$want_height")"
}

# expect_places DUMP < rows: expect_controls at 96 dpi; at another scale each place's edges
# scaled, within SCALE_SLACK.
expect_places() {
  if [ "$CASE_DPI" = 96 ]; then
    expect_controls "$1"
    return
  fi
  local id visible enabled x y w h got left top right bottom
  while read -r id visible enabled x y w h; do
    [ -n "$id" ] || continue
    got=$(awk -F'\t' -v id="$id" '$1 == "control" && $2 == id { print $4, $5, $6, $7, $8, $9; exit }' "$1")
    read -r gv ge gx gy gw gh <<<"$got"
    read -r left top right bottom < <(px "$x" "$y" $((x + w)) $((y + h)) | tr '\n' ' ')
    if [ "$gv $ge" != "$visible $enabled" ] || ! near "$gx" "$left" $SCALE_SLACK || ! near "$gy" "$top" $SCALE_SLACK ||
      ! near "$gw" $((right - left)) $SCALE_SLACK || ! near "$gh" $((bottom - top)) $SCALE_SLACK; then
      fail "$(basename "$1"): control $id is '$got' at $CASE_DPI dpi, want '$visible $enabled $left $top $((right - left)) $((bottom - top))'"
    fi
  done
}

# --- Dumps.

# expect_controls DUMP < rows: each row "id visible enabled x y width height [text]" must match
# the dump's control line; the text, when given, as dialog_driver escapes it.
expect_controls() {
  local dump=$1 id visible enabled x y w h text line got
  while read -r id visible enabled x y w h text; do
    [ -n "$id" ] || continue
    line=$(awk -F'\t' -v id="$id" '$1 == "control" && $2 == id' "$dump")
    if [ -z "$line" ]; then
      fail "$(basename "$dump"): no control $id"
      continue
    fi
    got=$(printf '%s' "$line" | awk -F'\t' '{print $4, $5, $6, $7, $8, $9}')
    [ "$got" = "$visible $enabled $x $y $w $h" ] ||
      fail "$(basename "$dump"): control $id is '$got' (visible enabled x y w h), want '$visible $enabled $x $y $w $h'"
    [ -z "$text" ] || expect_text "$dump" "$id" "$text"
  done
}

# expect_line DUMP LINE: the dump holds exactly this line (fields separated by tabs).
expect_line() {
  grep -qxF "$2" "$1" || fail "$(basename "$1"): no line '$(printf '%s' "$2" | tr '\t' ' ')'"
}

# expect_style DUMP SET CLEAR: the window's style has every bit of SET and none of CLEAR;
# expect_exstyle the same for the extended style.
expect_style() { expect_style_field "$1" 2 "$2" "$3" style; }
expect_exstyle() { expect_style_field "$1" 3 "$2" "$3" "extended style"; }
expect_style_field() {
  local value
  value=$(awk -F'\t' -v n="$2" '$1 == "style" { print $n; exit }' "$1")
  [ -n "$value" ] || { fail "$(basename "$1"): no style line"; return; }
  if (((value & $3) != $3)) || (((value & $4) != 0)); then
    fail "$(basename "$1"): $5 $value, want the bits $3 set and $4 clear"
  fi
}

control_field() { awk -F'\t' -v id="$2" -v n="$3" '$1 == "control" && $2 == id { print $n; exit }' "$1"; }

# expect_text DUMP ID TEXT: the control reads exactly TEXT (as the dump escapes it).
expect_text() {
  local got
  got=$(control_field "$1" "$2" 10)
  [ "$got" = "$3" ] || fail "$(basename "$1"): control $2 reads '$got', want '$3'"
}

# expect_centred INNER OUTER: the frames of two dumps share their centre, to a pixel; OUTER
# may be "screen".
expect_centred() {
  local ix iy ox oy
  read -r ix iy < <(awk -F'\t' '$1 == "frame" { print 2 * $2 + $4, 2 * $3 + $5; exit }' "$1")
  if [ "$2" = screen ]; then
    ox=$SCREEN_WIDTH oy=$SCREEN_HEIGHT
  else
    read -r ox oy < <(awk -F'\t' '$1 == "frame" { print 2 * $2 + $4, 2 * $3 + $5; exit }' "$2")
  fi
  if [ -z "$ix" ] || [ -z "$ox" ] || [ $((ix - ox)) -lt -2 ] || [ $((ix - ox)) -gt 2 ] ||
    [ $((iy - oy)) -lt -2 ] || [ $((iy - oy)) -gt 2 ]; then
    fail "$(basename "$1") is not centred on $(basename "$2") (doubled centres $ix,$iy and $ox,$oy)"
  fi
}

# What each state of the main dialog changes in the layout table: "id visible enabled [x y]".
# The side picture always moves to its frame's corner at start.
NORMAL_CHANGES="1005 0 1
$(layout_changes kStartMoves)"
NOT_FOUND_CHANGES="1 0 1
1004 0 1
$(layout_changes kStartMoves)
$(layout_changes kNotFoundMoves)"
DONE_CHANGES="1 0 0
1001 0 1
1002 0 1
1003 0 1
1004 0 1
1005 0 1
1007 0 0
$(layout_changes kStartMoves)
$(layout_changes kDoneMoves)"

# expect_normal_layout DUMP LANG: the dialog offering the installation, in that language (the
# focus is the caller's to check: OK at the start, the About button after its box).
expect_normal_layout() {
  texts_for "$2"
  expect_line "$1" "caption	$T_TITLE"
  expect_client "$1" "$(layout_value kMainClientWidth)" "$(layout_value kMainClientHeight)"
  expect_line "$1" "state	0	1"
  expect_centred "$1" screen
  expect_places "$1" < <(layout_state kMainDialogPlaces "$NORMAL_CHANGES")
  expect_text "$1" 1 "$T_OK"
  expect_text "$1" 2 "$T_CANCEL"
  expect_text "$1" 1007 "$T_ABOUT"
  expect_text "$1" 1000 "$T_INTRO"
  expect_text "$1" 1001 "$T_FOLDER"
  expect_text "$1" 1004 "$(dump_escaped "$PICTURES_WIN")"
  expect_text "$1" 1008 "$T_GAMES"
  expect_text "$1" 1002 "$T_REQUIRED$T_REQUIRED_FIGURE"
  expect_available_line "$1"
  # Popup, caption, system menu, modal frame, visible; no minimise or maximise box; its own
  # task-bar button.
  expect_style "$1" $((0x80000000 | 0x00C00000 | 0x00080000 | 0x00000080 | 0x10000000)) $((0x00020000 | 0x00010000))
  expect_exstyle "$1" $((0x00040000)) 0
}

# pictures_drive_free: the free space of the pictures folder's drive, in units of 1000 bytes.
pictures_drive_free() {
  local folder=${PICTURES_DIR:-/}
  until [ -d "$folder" ]; do folder=$(dirname "$folder"); done
  echo $(($(stat -f -c '%a * %S' "$folder") / 1000))
}

# The available line names the free space of the pictures folder's drive in units of 1000
# bytes, with the warning when that is less than the 11040 required. Others use the disk
# meanwhile, by gigabytes in seconds, so the figure must lie within 2 % of what the file system
# said between the program's start and now.
expect_available_line() {
  local text figure free warning=""
  text=$(control_field "$1" 1003 10)
  figure=${text#"$T_AVAILABLE  "}
  figure=${figure%" Kb"}
  figure=${figure%" Kb$T_LOW"}
  [[ $figure =~ ^[0-9]+$ ]] && [ "$figure" -lt 11040 ] && warning=$T_LOW
  if [ "$text" != "$T_AVAILABLE  $figure Kb$warning" ] || ! [[ $figure =~ ^[0-9]+$ ]]; then
    fail "$(basename "$1"): the available line reads '$text', want '$T_AVAILABLE  <figure> Kb' (with '$T_LOW' under 11040)"
    return
  fi
  local low high
  free=$(pictures_drive_free)
  low=$free high=$free
  if [ -n "${FREE_AT_START:-}" ]; then
    [ "$FREE_AT_START" -lt "$low" ] && low=$FREE_AT_START
    [ "$FREE_AT_START" -gt "$high" ] && high=$FREE_AT_START
  fi
  if [ "$figure" -lt $((low - low / 50)) ] || [ "$figure" -gt $((high + high / 50)) ]; then
    fail "$(basename "$1"): the available line says $figure Kb, the drive had $low to $high Kb free"
  fi
}

# fill TEXT VALUE...: each %s of the text replaced by the next value.
fill() {
  local text=$1 value
  shift
  for value in "$@"; do text=${text/\%s/"$value"}; done
  printf '%s' "$text"
}

# dark_box IMAGE GEOMETRY: "left top right bottom" of the dark pixels inside the area (client
# coordinates), or "none".
dark_box() {
  local only=(convert "$1" -crop "$2" +repage -colorspace gray -threshold 50%)
  if [ "$("${only[@]}" -format '%[fx:minima]' info:)" = 1 ]; then
    echo none
    return
  fi
  local geometry x0=${2#*+} y0=${2##*+}
  geometry=$("${only[@]}" -format '%@' info:)
  x0=${x0%%+*}
  local size=${geometry%%+*} offset=${geometry#*+}
  local w=${size%x*} h=${size#*x} x=${offset%+*} y=${offset#*+}
  echo "$((x0 + x)) $((y0 + y)) $((x0 + x + w - 1)) $((y0 + y + h - 1))"
}

# expect_space_lines_whole LANG: each space line, given a 10-digit figure in the label's own
# font, shows all its words on its one line: a label wraps a word that does not fit onto a line
# below its height, so each word added must reach further right.
expect_space_lines_whole() {
  texts_for "$1"
  local id word texts n right last
  for id in 1002 1003; do
    word=$([ "$id" = 1002 ] && echo "$T_REQUIRED" || echo "$T_AVAILABLE")
    texts=("${word% }" "$word  9999999999" "$word  9999999999 Kb")
    local commands=()
    for n in 0 1 2; do
      commands+=(set-text "$id" "$(hex "${texts[$n]}")" capture "$(wine_path_of "$CASE_DIR/space-$id-$n.bmp")")
    done
    drive wait-window "$(hex "$T_TITLE")" 0 "${commands[@]}" || { fail "could not measure control $id"; continue; }
    last=0
    for n in 0 1 2; do
      read -r _ _ right _ < <(dark_box "$CASE_DIR/space-$id-$n.bmp" "$(control_area "$id")")
      echo "space line $id: '${texts[$n]}' reaches x = $right"
      if [ -z "$right" ] || [ "$right" = none ] || [ "$right" -le "$last" ]; then
        fail "space line $id: '${texts[$n]}' does not show whole (ink to x = ${right:-none})"
        break
      fi
      last=$right
    done
  done
}

# The outcome after a run that was not all success: the done layout with the message over the
# space lines' room and Exit in the row of the buttons (a later line of changes wins).
OUTCOME_CHANGES="$DONE_CHANGES
$(layout_changes kOutcomeMoves)
$(layout_changes kLongMessage)"

# expect_outcome_layout DUMP IMAGE HEAD TAIL: the message starts with HEAD and ends with TAIL (the
# system's reason between them) and its last line is above the label's bottom, so none is cut.
expect_outcome_layout() {
  expect_line "$1" "focus	2"
  expect_controls "$1" < <(layout_state kMainDialogPlaces "$OUTCOME_CHANGES")
  expect_text "$1" 2 "$T_EXIT"
  local message
  message=$(control_field "$1" 1000 10)
  [[ $message == "$3"* && $message == *"$4" && ${#message} -gt $((${#3} + ${#4})) ]] ||
    fail "$(basename "$1"): the message reads '$message', want '$3<the reason>$4'"
  local bottom
  local x y width height
  read -r _ x y width height < <(layout_rows kLongMessage)
  read -r _ _ _ bottom < <(dark_box "$2" "${width}x$height+$x+$y")
  echo "outcome message: ink down to y = $bottom"
  [ "$bottom" != none ] && [ "$bottom" -lt $((y + height - 6)) ] || fail "$(basename "$2"): the message reaches y = $bottom, it may be cut"
}

# expect_not_found_layout DUMP LANG: the dialog telling that no game is installed; LANG is the
# language of the loaded texts, "-" when none were loaded.
expect_not_found_layout() {
  expect_line "$1" "caption	$T_FIXED_TITLE"
  expect_line "$1" "focus	2"
  expect_line "$1" "state	0	1"
  expect_places "$1" < <(layout_state kMainDialogPlaces "$NOT_FOUND_CHANGES")
  expect_text "$1" 2 "OK"
  expect_text "$1" 1000 "$T_NOT_FOUND_EN"
  expect_text "$1" 1001 "$T_NOT_FOUND_RU"
  expect_text "$1" 1002 "$T_DOWNLOAD"
  expect_text "$1" 1003 ""
  expect_text "$1" 1008 ""
  if [ "$2" = - ]; then
    expect_text "$1" 1007 "About"
  else
    texts_for "$2"
    expect_text "$1" 1007 "$T_ABOUT"
  fi
  # The web address is stacked above the empty space line it covers.
  local order address
  order=$(awk -F'\t' '$1 == "control" && ($2 == 1003 || $2 == 1005) { printf "%s ", $2 }' "$1")
  [ "$order" = "1005 1003 " ] || fail "$(basename "$1"): the web address and the space line stack as '$order', want 1005 first"
  address=$(control_field "$1" 1005 10)
  [[ $address =~ ^https?://[^[:space:]]+\.[^[:space:]]+$ ]] || fail "$(basename "$1"): the web address reads '$address'"
}

# expect_done_layout DUMP LANG: the dialog after a completed run.
expect_done_layout() {
  texts_for "$2"
  expect_line "$1" "caption	$T_TITLE"
  expect_line "$1" "focus	2"
  expect_places "$1" < <(layout_state kMainDialogPlaces "$DONE_CHANGES")
  expect_text "$1" 2 "$T_EXIT"
  expect_text "$1" 1000 "$T_DONE"
  expect_text "$1" 1008 "$T_GAMES"
}

# --- Captures.

# expect_region_white IMAGE X Y WIDTH HEIGHT: nothing but white there.
expect_region_white() {
  local least
  least=$(convert "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:minima]' info:)
  [ "$least" = 1 ] || fail "$(basename "$1"): the area $4 x $5 at ($2, $3) is not all white"
}

# expect_pixel IMAGE X Y COLOUR: the pixel is of the colour as ImageMagick names it, such as
# srgb(255,255,255).
expect_pixel() {
  local got
  got=$(convert "$1" -format "%[pixel:p{$2,$3}]" info:)
  [ "$got" = "$4" ] || fail "$(basename "$1"): pixel ($2, $3) is $got, want $4"
}

# ink IMAGE GEOMETRY COLOUR: "left top right bottom" of the pixels of exactly that colour inside
# the area (client coordinates, edges included), or "none".
ink() {
  local only geometry
  only=(convert "$1" -crop "$2" +repage -fill white +opaque "$3")
  if [ "$("${only[@]}" -format '%[fx:minima]' info:)" = 1 ]; then
    echo none
    return
  fi
  geometry=$("${only[@]}" -format '%@' info:)
  local x0=${2#*+} y0=${2##*+}
  x0=${x0%%+*}
  local size=${geometry%%+*} offset=${geometry#*+}
  local w=${size%x*} h=${size#*x} x=${offset%+*} y=${offset#*+}
  echo "$((x0 + x)) $((y0 + y)) $((x0 + x + w - 1)) $((y0 + y + h - 1))"
}

# expect_ink_centred IMAGE GEOMETRY COLOUR WHAT X TOP: some ink, centred on X to a pixel and a
# half, not above TOP.
expect_ink_centred() {
  local box
  box=$(ink "$1" "$2" "$3")
  if [ "$box" = none ]; then
    fail "$(basename "$1"): no $4 in $2"
    return
  fi
  read -r left top right bottom <<<"$box"
  local twice=$((left + right)) slack=3
  # A glyph's ink sits off its advance's centre by a share of its size.
  [ "$CASE_DPI" = 96 ] || slack=$((3 + 2 * SCALE_SLACK))
  if [ $((twice - 2 * $5)) -lt "-$slack" ] || [ $((twice - 2 * $5)) -gt "$slack" ] || [ "$top" -lt "$6" ]; then
    fail "$(basename "$1"): the $4 spans ($left, $top) to ($right, $bottom), want it centred on x = $5 below y = $6"
  fi
}

# control_area ID: the control's place in the ready layout as a geometry at the case's scale.
control_area() {
  local x y width height
  read -r _ x y width height < <(layout_rows kMainDialogPlaces | awk -v id="$1" '$1 == id')
  area "$width" "$height" "$x" "$y"
}

# area W H X Y: the 96-dpi area as a geometry at the case's scale.
area() {
  local x y right bottom
  read -r x y right bottom < <(px "$3" "$4" $(($3 + $1)) $(($4 + $2)) | tr '\n' ' ')
  echo "$((right - x))x$((bottom - y))+$x+$y"
}

# expect_decorations IMAGE painted|blank: the frame and the badge; the title and count line
# painted, or (no texts loaded) blank. At another scale than 96 dpi, every figure scaled.
expect_decorations() {
  local black="srgb(0,0,0)" white="srgb(255,255,255)"
  local left top right bottom middle
  left=$(layout_value kFrameLeft) top=$(layout_value kFrameTop) right=$(layout_value kFrameRight)
  bottom=$(layout_value kFrameBottom) middle=$(((left + right) / 2))
  expect_pixel "$1" "$(px $middle)" "$(px "$top")" "$black"                  # the frame's top,
  expect_pixel "$1" "$(px "$right")" "$(px 200)" "$black"                    # right
  expect_pixel "$1" "$(px $middle)" "$(px "$bottom")" "$black"               # and bottom side;
  expect_pixel "$1" "$(px "$left")" "$(px 200)" "$white"                     # its left side is open
  if [ "$2" = painted ]; then
    expect_ink_centred "$1" "$(area 352 16 268 114)" black "painted title" \
      "$(px "$(layout_value kTitleAnchorX)")" "$(px "$(layout_value kTitleAnchorY)")"
    expect_ink_centred "$1" "$(area 352 16 268 131)" black "count line" \
      "$(px "$(layout_value kCountAnchorX)")" "$(px "$(layout_value kCountAnchorY)")"
  else
    [ "$(ink "$1" "$(area 352 33 268 114)" black)" = none ] || fail "$(basename "$1"): a title or count line is painted"
  fi
  # The pen, 3 pixels at 96 dpi, reaches a pixel past the circle; as much more as it is wider.
  local circle slack=1 want
  [ "$CASE_DPI" = 96 ] || slack=$((SCALE_SLACK + CASE_DPI / 96))
  want=$(px "$(layout_value kBadgeCircleLeft)" "$(layout_value kBadgeCircleTop)" \
    "$(layout_value kBadgeCircleRight)" "$(layout_value kBadgeCircleBottom)" | tr '\n' ' ')
  read -r wl wt wr wb <<<"$want"
  wr=$((wr - 1)) wb=$((wb - 1))
  circle=$(ink "$1" "$(area 80 80 535 35)" red)
  read -r left top right bottom <<<"$circle"
  if [ "$circle" = none ] || ! near "$left" "$wl" $slack || ! near "$top" "$wt" $slack ||
    ! near "$right" "$wr" $slack || ! near "$bottom" "$wb" $slack; then
    fail "$(basename "$1"): the badge's circle spans '$circle', want ($wl, $wt) to ($wr, $wb)"
  fi
  expect_ink_centred "$1" "$(area 27 33 562 60)" red "badge's 9" \
    "$(px "$(layout_value kBadgeNumberAnchorX)")" "$(px "$(layout_value kBadgeNumberAnchorY)")"
  expect_badge_digit "$1"
}

# expect_badge_digit IMAGE: the badge's digit, inside the circle's pen, is at least 22 pixels
# tall at 96 dpi (as the raster face's largest size draws it), in proportion at other scales.
expect_badge_digit() {
  local digit
  digit=$(ink "$1" "$(area 27 33 562 60)" red)
  read -r left top right bottom <<<"$digit"
  if [ "$digit" = none ] || [ $((bottom - top + 1)) -lt "$(px 22)" ]; then
    fail "$(basename "$1"): the badge's digit spans '$digit', want it at least $(px 22) pixels tall"
  fi
}

# expect_glyphs IMAGE GEOMETRY WHAT: the text drawn there is made of letters, not of the boxes a
# font draws for letters it lacks: its columns of ink take at least 20 different shapes.
expect_glyphs() {
  local shapes
  shapes=$(convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -depth 8 txt:- |
    awk -F'[,: ]+' 'NR > 1 { column[$1] = column[$1] ($0 ~ /#000000/ ? 1 : 0) }
      END { for (x in column) if (column[x] ~ /1/) shape[column[x]] = 1; for (s in shape) n++; print n + 0 }')
  [ "$shapes" -ge 20 ] || fail "$(basename "$1"): the $3 is drawn with missing letters (ink of $shapes shapes)"
}

# expect_texts_drawn IMAGE: the introduction, the games list and the painted title show their
# letters.
expect_texts_drawn() {
  expect_glyphs "$1" "$(control_area 1000)" introduction
  expect_glyphs "$1" "$(area 147 65 290 44)" "games list"
  expect_glyphs "$1" "$(area 352 16 268 114)" "painted title"
}

# expect_same_image IMAGE GEOMETRY EXPECTED WHAT: the area equals the expected picture exactly.
expect_same_image() {
  local differing
  differing=$(convert "$1" -crop "$2" +repage "$3" -compose difference -composite -threshold 0 \
    -format '%[fx:round(mean * w * h)]' info: 2>&1)
  [ "$differing" = 0 ] || fail "$(basename "$1"): $4 differs from $(basename "$3") in $differing pixels"
}

# expect_side_picture IMAGE: the side picture as its resource holds it; at a whole multiple of
# 96 dpi each pixel repeated, at other scales filtered (close to ImageMagick's resize).
expect_side_picture() {
  if [ "$CASE_DPI" = 96 ]; then
    expect_same_image "$1" 259x444+5+5 "$SUITE_EXPECTED/side.bmp" "the side picture"
    return
  fi
  local geometry
  geometry=$(area 259 444 5 5)
  if [ $((CASE_DPI % 96)) = 0 ]; then
    convert "$SUITE_EXPECTED/side.bmp" -scale "$((CASE_DPI * 100 / 96))%" "$1.side.bmp"
    expect_same_image "$1" "$geometry" "$1.side.bmp" "the side picture"
    return
  fi
  convert "$SUITE_EXPECTED/side.bmp" -resize "${geometry%%+*}!" "$1.side.bmp"
  local error
  error=$(convert "$1" -crop "$geometry" +repage miff:- | compare -metric RMSE - "$1.side.bmp" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/')
  awk -v e="$error" 'BEGIN { exit !(e < 0.08) }' ||
    fail "$(basename "$1"): the side picture at $CASE_DPI dpi is not the resource's stretched (error $error)"
}

# Each of the 84 thumbnails, drawn by the system from its strip, in its cell over the side picture;
# at another scale than 96 dpi the grid of equal cells, filtered (close to ImageMagick's resize).
expect_thumbnails() {
  if [ "$CASE_DPI" != 96 ]; then
    local cell origin error
    cell=$(($(layout_value kThumbSize) * CASE_DPI / 96)) origin=$(px "$(layout_value kGridOriginX)")   # whole pixels: the grid stays on the picture
    convert "$SUITE_EXPECTED/thumbnails.bmp" -resize "$((7 * cell))x$((12 * cell))!" "$1.thumbnails.bmp"
    error=$(convert "$1" -crop "$((7 * cell))x$((12 * cell))+$origin+$origin" +repage miff:- |
      compare -metric RMSE - "$1.thumbnails.bmp" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    awk -v e="$error" 'BEGIN { exit !(e < 0.1) }' ||
      fail "$(basename "$1"): the thumbnails at $CASE_DPI dpi are not the strips' in cells of $cell (error $error)"
    return
  fi
  local differing
  differing=$(convert "$1" -crop 259x444+5+5 +repage "$SUITE_EXPECTED/thumbnails.bmp" -compose difference \
    -composite -threshold 0 -format '%[fx:round(mean * w * h)]' info: 2>&1)
  [ "$differing" = 0 ] && return
  local cells="" n
  for n in $(seq 0 83); do
    if [ "$(convert "$1" -crop "$(thumb_cell "$n")" +repage \
      "$SUITE_EXPECTED/thumb$n.bmp" -compose difference -composite -threshold 0 -format '%[fx:maxima]' info:)" != 0 ]; then
      cells="$cells $n"
    fi
  done
  fail "$(basename "$1"): the thumbnails differ in $differing pixels, in the cells$cells"
}

# thumb_cell N: the geometry of thumbnail N's cell at 96 dpi.
thumb_cell() {
  local size columns origin
  size=$(layout_value kThumbSize) columns=$(layout_value kThumbColumns) origin=$(layout_value kGridOriginX)
  echo "${size}x$size+$((origin + size * ($1 % columns)))+$((origin + size * ($1 / columns)))"
}

# expect_bar_white IMAGE: the bar's place white, as far as the clearing reaches.
expect_bar_white() {
  local x y right bottom
  read -r x y right bottom < <(px "$(layout_value kBarLeft)" "$(layout_value kBarTop)" \
    $(($(layout_value kBarRight) + $(layout_value kClearBarExtra))) "$(layout_value kBarBottom)" | tr '\n' ' ')
  expect_region_white "$1" "$x" "$y" $((right - x)) $((bottom - y))
}

# expect_progress IMAGE DRAWN: a run stopped after DRAWN pictures (1 to 81): their thumbnails in
# their cells, the next cell still the side picture, and the bar cleared (no red stub stays).
expect_progress() {
  local n cell origin x y
  for n in $(seq 0 $(($2 - 1))); do
    expect_same_image "$1" "$(thumb_cell "$n")" "$SUITE_EXPECTED/thumb$n.bmp" "thumbnail $n"
  done
  n=$2
  origin=$(layout_value kGridOriginX)
  cell=$(thumb_cell "$n")
  IFS=+ read -r _ x y <<<"$cell"
  cell="${cell%%+*}+$((x - origin))+$((y - origin))"  # within the side picture
  convert "$SUITE_EXPECTED/side.bmp" -crop "$cell" +repage "$1.next-cell.bmp"
  expect_same_image "$1" "$(thumb_cell "$n")" "$1.next-cell.bmp" "the cell after the last thumbnail"
  expect_bar_white "$1"
}

# --- Files.

# plan: the 84 pictures in the order they are installed, "strip number group" each.
plan() {
  local strip step=0 number group
  for strip in 664 665 666 667 668 669 670 671 678 $(seq 673 677) $(seq 679 748); do
    group=$((step / 21))
    number=$((849 + 100 * group + step % 21))
    echo "$strip $(printf '%04d' $number) $group"
    step=$((step + 1))
  done
}

# list_of GROUP: the group's list file as it must be: its 21 numbers, then o up to 336 bytes.
list_of() {
  local i
  for i in $(seq 0 20); do printf '%04d' $((849 + 100 * $1 + i)); done
  printf 'o%.0s' $(seq 1 252)
}

# expect_pictures_installed [KEPT]: all 84 pictures and 4 lists in the pictures folder and
# nothing else; the picture KEPT (a number) is the older file that was there before.
expect_pictures_installed() {
  local strip number group wrong=""
  while read -r strip number group; do
    if [ "$number" = "${1:-}" ]; then
      [ "$(cat "$PICTURES_DIR/pi${number}tamo")" = "an older picture that stays" ] ||
        fail "pi${number}tamo, which could not be written, was changed"
    elif ! cmp -s "$SUITE_EXPECTED/$strip.rgb" "$PICTURES_DIR/pi${number}tamo"; then
      wrong="$wrong pi${number}tamo"
    fi
  done < <(plan)
  [ -z "$wrong" ] || fail "pictures missing or not as their strips say:$wrong"
  for group in 0 1 2 3; do
    local list
    list=$(printf 'c%02d08.txt' $((8 + group)))
    [ "$(cat "$PICTURES_DIR/$list" 2>/dev/null)" = "$(list_of $group)" ] || fail "$list does not hold group $group's list"
  done
  local count
  count=$(find "$PICTURES_DIR" -mindepth 1 | wc -l)
  [ "$count" -eq 88 ] || fail "$count files in the pictures folder, want 88"
}

# expect_nothing_written BEFORE: the files and keys are as world_state found them before.
expect_nothing_written() {
  local after
  after=$(world_state)
  printf '%s\n' "$after" >"$CASE_DIR/world-after.txt"
  [ "$1" = "$after" ] ||
    fail "files or keys changed: $(printf '%s\n' "$1" | diff - "$CASE_DIR/world-after.txt" | grep '^[<>]' | head -3 | tr '\n' ' ')"
}

# expect_icon IMAGE X Y SIZE WHAT: icon 128 at (X, Y), as the system draws it at that size, in
# the pixels it covers.
expect_icon() {
  local icon="$SUITE_EXPECTED/icon$4" differing
  convert "$1" -crop "$4x$4+$2+$3" +repage "$icon-mask.png" -compose multiply -composite "$1.icon.png"
  differing=$(compare -metric AE "$1.icon.png" "$icon-opaque.png" null: 2>&1)
  [ "$differing" = 0 ] || fail "$(basename "$1"): $5 differs from icon 128 in $differing pixels"
}
