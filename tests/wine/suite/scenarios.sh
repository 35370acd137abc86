# Sourced by a suite case: what one case does with the program, after its world was laid out.
# Each is named in the case table's last column, with its arguments.

# not_found LANG HOW CODE: the dialog that finds no game (LANG: the language of the loaded texts,
# - for none), then HOW closes it with exit code CODE, having written nothing.
scenario_not_found() {
  local before
  before=$(world_state)
  start_setup
  look "$T_FIXED_TITLE" not-found
  expect_not_found_layout "$CASE_DIR/not-found.txt" "$1"
  expect_decorations "$CASE_DIR/not-found.bmp" "$([ "$1" = - ] && echo blank || echo painted)"
  expect_glyphs "$CASE_DIR/not-found.bmp" "$(control_area 1001)" "Russian sentence"
  [ "$1" = - ] || expect_glyphs "$CASE_DIR/not-found.bmp" "$(area 352 16 268 114)" "painted title"
  expect_side_picture "$CASE_DIR/not-found.bmp"
  # The web address stays readable over the empty line beside it.
  [ "$(ink "$CASE_DIR/not-found.bmp" "$(area 119 14 294 258)" black)" != none ] || fail "the web address cannot be seen"
  close "$T_FIXED_TITLE" "$2" "$3"
  expect_nothing_written "$before"
}

# ready LANG HOW CODE: the dialog offering the installation in LANG; HOW closes it unused.
scenario_ready() {
  local before
  before=$(world_state)
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  expect_normal_layout "$CASE_DIR/ready.txt" "$1"
  expect_line "$CASE_DIR/ready.txt" "focus	1"
  expect_decorations "$CASE_DIR/ready.bmp" painted
  expect_texts_drawn "$CASE_DIR/ready.bmp"
  expect_side_picture "$CASE_DIR/ready.bmp"
  expect_pixel "$CASE_DIR/ready.bmp" "$(px 450)" "$(px 420)" "srgb(255,255,255)"   # the dialog's background
  expect_pixel "$CASE_DIR/ready.bmp" "$(px 600)" "$(px 238)" "srgb(255,255,255)"   # a label's, past its text
  expect_space_lines_whole "$1"
  close "$T_TITLE" "$2" "$3"
  expect_nothing_written "$before"
}

# install LANG HOW FILES END: HOW starts the run; it completes, and END closes the finished
# dialog. FILES: all (exit code 0; the success sentence), kept:NNNN (that picture could not be
# written; code 2) or none (the folder is missing; code 2); the message then says so.
scenario_install() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  expect_normal_layout "$CASE_DIR/ready.txt" "$1"
  expect_line "$CASE_DIR/ready.txt" "focus	1"
  expect_texts_drawn "$CASE_DIR/ready.bmp"
  press "$T_TITLE" "$2"
  wait_for_exit_button
  look "$T_TITLE" done
  expect_decorations "$CASE_DIR/done.bmp" painted
  expect_thumbnails "$CASE_DIR/done.bmp"
  expect_bar_white "$CASE_DIR/done.bmp"
  local code=2
  case $3 in
    all)
      expect_done_layout "$CASE_DIR/done.txt" "$1"
      expect_pictures_installed
      code=0
      ;;
    kept:*)
      expect_outcome_layout "$CASE_DIR/done.txt" "$CASE_DIR/done.bmp" "$(fill "$T_SKIPPED" 1 "pi${3#kept:}tamo")" \
        "$T_SKIPPED_TAIL"
      expect_pictures_installed "${3#kept:}"
      ;;
    none)
      expect_outcome_layout "$CASE_DIR/done.txt" "$CASE_DIR/done.bmp" "$(fill "$T_NONE" pi0849tamo)" \
        "$T_NONE_TAIL"
      expect_text "$CASE_DIR/done.txt" 1008 "$T_GAMES"
      [ ! -e "$PICTURES_DIR" ] || fail "the missing pictures folder was made"
      ;;
  esac
  close "$T_TITLE" "$4" "$code"
}

# ok_at_once LANG: OK is clicked the moment the dialog shows, before it could paint: the side
# picture is painted before the run starts, so every thumbnail drawn over it stays.
scenario_ok_at_once() {
  start_setup
  texts_for "$1"
  wait_for "$WINDOW_WAIT" shown_or_ended "$T_TITLE"
  drive wait-window "$(hex "$T_TITLE")" 0 click 1 || give_up "could not click OK at once"
  wait_for_exit_button
  look "$T_TITLE" done
  expect_done_layout "$CASE_DIR/done.txt" "$1"
  expect_thumbnails "$CASE_DIR/done.bmp"
  expect_pictures_installed
  close "$T_TITLE" click:2 0
}

# move_escape LANG: the system menu's Move, then one Escape: the move loop ends and no other
# starts; the dialog then answers as before and Escape ends it (code 5).
scenario_move_escape() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  drive wait-window "$(hex "$T_TITLE")" 0 syscommand 61456 wait-move-loop on 5 ||   # SC_MOVE
    fail "Move from the system menu started no move loop"
  drive wait-window "$(hex "$T_TITLE")" 0 key escape wait-move-loop off 5 ||
    fail "one Escape did not end moving the dialog"
  look "$T_TITLE" after-move
  expect_normal_layout "$CASE_DIR/after-move.txt" "$1"
  close "$T_TITLE" key:escape 5
}

# enter_again LANG: Enter starts the run and is pressed again at once, then Escape; the About
# box asked for from the system menu after them opens when all were handled. The dialog is
# still there, finished, and Escape ends it now.
scenario_enter_again() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  drive wait-window "$(hex "$T_TITLE")" 5 key enter key enter key escape syscommand 16 ||
    fail "could not press Enter twice and Escape"
  look "$T_ABOUT_CAPTION" about
  look "$T_TITLE" behind-about
  expect_line "$CASE_DIR/behind-about.txt" "state	0	0"
  expect_text "$CASE_DIR/behind-about.txt" 2 "$T_EXIT"
  expect_text "$CASE_DIR/behind-about.txt" 1000 "$T_DONE"
  press "$T_ABOUT_CAPTION" key:escape
  wait_gone "$T_ABOUT_CAPTION" "Escape left the About box open"
  look "$T_TITLE" done
  expect_done_layout "$CASE_DIR/done.txt" "$1"
  expect_decorations "$CASE_DIR/done.bmp" painted
  expect_bar_white "$CASE_DIR/done.bmp"
  expect_pictures_installed
  close "$T_TITLE" key:escape 0
}

# full_disk LANG: the pictures folder's drive fills during the run. The error box, captioned and
# worded as the dialog, names the file with single backslashes and says what to do, over the
# dialog showing the progress so far; the dialog then says the same in short and its Exit still
# ends the program (code 3). The pictures before it are whole, the one being written is gone,
# nothing after it was written.
scenario_full_disk() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  press "$T_TITLE" click:1
  wait_for 30 is_box "$T_TITLE" || fail "no error box over the dialog"
  look "$T_TITLE" error-box   # the box is above the dialog it belongs to
  expect_line "$CASE_DIR/error-box.txt" "caption	$T_TITLE"
  expect_line "$CASE_DIR/error-box.txt" "focus	1"
  # After the file's name, a blank line and the system's reason.
  grep -qE $'\\\\r\\\\n\\\\r\\\\n[^\t]+$' "$CASE_DIR/error-box.txt" || fail "the error box does not give the system's reason"
  local whole=0 strip number group first_missing=""
  while read -r strip number group; do
    if [ -z "$first_missing" ] && cmp -s "$SUITE_EXPECTED/$strip.rgb" "$PICTURES_DIR/pi${number}tamo"; then
      whole=$((whole + 1))
    elif [ -z "$first_missing" ]; then
      first_missing=$number
    fi
  done < <(plan)
  [ "$whole" -gt 0 ] && [ "$whole" -lt 21 ] || fail "$whole whole pictures before the disk was full"
  local file="pi${first_missing}tamo" drive=${PICTURES_WIN%%:*}: head tail
  head=$(fill "$T_BOX" "$(dump_escaped "$PICTURES_WIN\\$file")")
  tail=$(fill "$T_BOX_TAIL" "$drive")
  HEAD=$head TAIL=$tail awk -F'\t' '$1 == "control" && index($10, ENVIRON["HEAD"]) == 1 &&
    substr($10, length($10) - length(ENVIRON["TAIL"]) + 1) == ENVIRON["TAIL"] { found = 1 } END { exit !found }' \
    "$CASE_DIR/error-box.txt" ||
    fail "the error box does not read '$head<the reason>\\r\\n\\r\\n$tail'"
  drive wait-window "$(hex "$T_TITLE")" 0 owner dump capture "$(wine_path_of "$CASE_DIR/behind-error-box.bmp")" \
    >"$CASE_DIR/behind-error-box.txt" || fail "no dialog behind the error box"
  expect_line "$CASE_DIR/behind-error-box.txt" "state	0	0"
  press "$T_TITLE" click:1
  wait_for "$WINDOW_WAIT" is_stopped "$(fill "$T_STOPPED" "$file")" ||
    fail "no '$(fill "$T_STOPPED" "$file")' after the error box"
  look "$T_TITLE" stopped
  # Once the box is gone the thumbnails are as the run left them, and the bar is cleared.
  expect_progress "$CASE_DIR/stopped.bmp" "$whole"
  expect_outcome_layout "$CASE_DIR/stopped.txt" "$CASE_DIR/stopped.bmp" "$(fill "$T_STOPPED" "$file")" " $tail"
  local count
  count=$(find "$PICTURES_DIR" -mindepth 1 | wc -l)
  [ "$count" -eq "$whole" ] || fail "$count files on the full disk, want only the $whole whole pictures"
  close "$T_TITLE" click:2 3
}

# is_box CAPTION: the window on top with that caption is a box over another.
is_box() { drive wait-window "$(hex "$1")" 0 owner 2>/dev/null; }

# is_stopped HEAD: the dialog's message starts with HEAD (no box is over it any more).
is_stopped() {
  local message
  message=$(drive wait-window "$(hex "$T_TITLE")" 0 text 1000 2>/dev/null) && [[ $message == "$1"* ]]
}

# about LANG FROM: the About box from the button or the system menu (the X keyboard: Alt+Space,
# the last entry), English whatever the language, centred over the dialog and modal; closing it
# leaves the dialog as it was, and Alt+F4 then closes that (code 5).
scenario_about() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  case $2 in
    button) press "$T_TITLE" click:1007 ;;
    system-menu) press "$T_TITLE" "x:alt+space Up Return" ;;
  esac
  look "$T_ABOUT_CAPTION" about
  look "$T_TITLE" behind-about
  local about="$CASE_DIR/about.txt"
  expect_line "$about" "caption	$T_ABOUT_CAPTION"
  expect_client "$about" "$(layout_value kAboutClientWidth)" "$(layout_value kAboutClientHeight)"
  expect_line "$about" "focus	1"
  expect_places "$about" < <(layout_state kAboutDialogPlaces "")
  expect_text "$about" 1 "OK"
  expect_text "$about" 1101 "$T_ABOUT_PRODUCT"
  expect_text "$about" 1102 "$T_ABOUT_COPYRIGHT"
  expect_text "$about" 1103 "$T_ABOUT_RIGHTS"
  expect_centred "$about" "$CASE_DIR/behind-about.txt"
  expect_line "$CASE_DIR/behind-about.txt" "state	0	0"
  read -r x y right bottom < <(px 300 60 375 105 | tr '\n' ' ')
  expect_region_white "$CASE_DIR/about.bmp" "$x" "$y" $((right - x)) $((bottom - y))
  expect_pixel "$CASE_DIR/about.bmp" "$(px 245)" "$(px 75)" "srgb(255,255,255)"   # in the last notice, past its text
  # The icon as the system draws it at 96 dpi; at other scales the system's icon size decides.
  [ "$CASE_DPI" != 96 ] || expect_icon "$CASE_DIR/about.bmp" 17 28 32 "the About box's icon"
  case $2 in
    button) press "$T_ABOUT_CAPTION" click:1 ;;
    system-menu) press "$T_ABOUT_CAPTION" key:escape ;;
  esac
  wait_gone "$T_ABOUT_CAPTION" "the About box did not close"
  look "$T_TITLE" after-about
  expect_normal_layout "$CASE_DIR/after-about.txt" "$1"
  # The focus is back where it was: on the About button that was clicked, or still on OK.
  expect_line "$CASE_DIR/after-about.txt" "focus	$([ "$2" = button ] && echo 1007 || echo 1)"
  close "$T_TITLE" "x:alt+F4" 5
}

# is_minimised CAPTION 0|1: the dialog's minimised state is as given.
is_minimised() { drive wait-window "$(hex "$1")" 1 dump 2>/dev/null | grep -q "^state	$2	"; }

# minimised LANG: the minimised dialog shows its icon; restored, it is whole again (code 5 after
# Escape).
scenario_minimised() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  press "$T_TITLE" syscommand:61472   # SC_MINIMIZE, as a task bar sends it
  wait_for 10 is_minimised "$T_TITLE" 1 || fail "the dialog did not minimise"
  drive wait-window "$(hex "$T_TITLE")" 1 dump >"$CASE_DIR/minimised.txt"
  local x y
  read -r x y < <(awk -F'\t' '$1 == "frame" { print $2, $3; exit }' "$CASE_DIR/minimised.txt")
  import -window root "$CASE_DIR/minimised-screen.png"
  # The caption's icon: 16 x 16, 5 to the right and 4 down from the minimised frame's corner.
  expect_icon "$CASE_DIR/minimised-screen.png" $((x + 5)) $((y + 4)) 16 "the minimised dialog's icon"
  press "$T_TITLE" syscommand:61728   # SC_RESTORE
  wait_for 10 is_minimised "$T_TITLE" 0 || fail "the dialog was not restored"
  look "$T_TITLE" restored
  expect_normal_layout "$CASE_DIR/restored.txt" "$1"
  expect_decorations "$CASE_DIR/restored.bmp" painted
  expect_side_picture "$CASE_DIR/restored.bmp"
  close "$T_TITLE" key:escape 5
}

# moved LANG DPI: the dialog offering the installation at 96 dpi is told, as when it moves to a
# monitor of another scale, that its scale is DPI: its client area, controls, fonts, painted
# decorations and side picture follow, every text whole; Escape still ends it (code 5).
scenario_moved() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  wine_run 60 "$SUITE_TEXT_EXTENTS" "$(hex "$T_TITLE")" 5 "$2" >"$CASE_DIR/moved-extents.txt" ||
    fail "the dialog could not be told of $2 dpi"
  CASE_DPI=$2
  expect_texts_whole "$CASE_DIR/moved-extents.txt"
  look "$T_TITLE" moved
  expect_client "$CASE_DIR/moved.txt" "$(layout_value kMainClientWidth)" "$(layout_value kMainClientHeight)"
  expect_places "$CASE_DIR/moved.txt" < <(layout_state kMainDialogPlaces "$NORMAL_CHANGES")
  expect_decorations "$CASE_DIR/moved.bmp" painted
  expect_texts_drawn "$CASE_DIR/moved.bmp"
  expect_side_picture "$CASE_DIR/moved.bmp"
  close "$T_TITLE" key:escape 5
}

# tab_order LANG: Tab moves the focus from OK to Cancel to About and back to OK, the buttons
# keeping their texts; Escape then ends the program (code 5).
scenario_tab_order() {
  start_setup
  texts_for "$1"
  look "$T_TITLE" ready
  local want
  for want in 2 1007 1; do
    press "$T_TITLE" x:Tab
    wait_for 5 bash -c "wine \"\$SUITE_DRIVER\" wait-window '$(hex "$T_TITLE")' 0 dump | grep -qx 'focus	$want'" ||
      fail "Tab did not move the focus to $want"
  done
  look "$T_TITLE" after-tabs
  expect_text "$CASE_DIR/after-tabs.txt" 1 "$T_OK"
  expect_text "$CASE_DIR/after-tabs.txt" 2 "$T_CANCEL"
  expect_text "$CASE_DIR/after-tabs.txt" 1007 "$T_ABOUT"
  close "$T_TITLE" key:escape 5
}
