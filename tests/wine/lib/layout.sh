# Sourced by the Wine tests: the dialogs' places and painted figures as the program's own
# description states them (app/DialogDescription.h), printed by the native build's
# dialog_description. A description that cannot be read, or a table or figure it lacks, ends the
# test at once: no check may pass against nothing.

LAYOUT_LINES=$("${DIALOG_DESCRIPTION:?the dialog_description program of the native build}") || {
  echo "FAIL: $DIALOG_DESCRIPTION could not print the dialog's description" >&2
  exit 1
}

# layout_rows TABLE: the table's rows, "id x y [width height]"; a table with no rows ends the test.
layout_rows() {
  local rows
  rows=$(awk -v table="$1" '$1 == "row" && $2 == table { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$LAYOUT_LINES")
  if [ -z "$rows" ]; then
    echo "FAIL: the dialog's description has no rows in $1" >&2
    exit 1
  fi
  echo "$rows"
}

# layout_places TABLE: "id x y width height" for each row of a table of places
# (kMainDialogPlaces, kAboutDialogPlaces).
layout_places() { layout_rows "$1"; }

# layout_value NAME: the figure NAME, such as kMainClientWidth or kBarTop; an unknown one ends
# the test.
layout_value() {
  local value
  value=$(awk -v name="$1" '$1 == "value" && $2 == name { print $3; exit }' <<<"$LAYOUT_LINES")
  if [ -z "$value" ]; then
    echo "FAIL: the dialog's description has no figure $1" >&2
    exit 1
  fi
  echo "$value"
}

# layout_changes TABLE: the moves or places of a later layout as CHANGES lines for layout_state,
# each control shown and enabled.
layout_changes() { layout_rows "$1" | awk '{ $1 = $1 " 1 1"; print }'; }

# Read at once, so that a missing table ends the test before any check: a command substitution
# that fails inside a check's argument would only leave the check empty.
for table in kMainDialogPlaces kAboutDialogPlaces kStartMoves kNotFoundMoves kDoneMoves kOutcomeMoves kLongMessage; do
  layout_rows "$table" >/dev/null || exit 1
done
for figure in kMainClientWidth kMainClientHeight kAboutClientWidth kAboutClientHeight kBarLeft kBarTop kBarRight \
  kBarBottom kBarLength kClearBarExtra kGridOriginX kThumbSize kThumbColumns kFrameLeft kFrameTop kFrameRight \
  kFrameBottom kBadgeCircleLeft kBadgeCircleTop kBadgeCircleRight kBadgeCircleBottom kBadgeNumberAnchorX \
  kBadgeNumberAnchorY kTitleAnchorX kTitleAnchorY kCountAnchorX kCountAnchorY; do
  layout_value "$figure" >/dev/null || exit 1
done
unset table figure

# layout_state TABLE CHANGES: "id visible enabled x y width height" for each row of the table,
# visible and enabled unless CHANGES (lines "id visible enabled [x y [width height]]") says
# otherwise for it.
layout_state() {
  layout_places "$1" | awk -v changes="$2" '
    BEGIN {
      n = split(changes, line, "\n")
      for (i = 1; i <= n; i++) if (split(line[i], f, " ") >= 3) {
        shown[f[1]] = f[2]; enabled[f[1]] = f[3]
        if (f[4] != "") { x[f[1]] = f[4]; y[f[1]] = f[5] }
        if (f[6] != "") { w[f[1]] = f[6]; h[f[1]] = f[7] }
      }
    }
    {
      id = $1
      print id, (id in shown ? shown[id] : 1), (id in enabled ? enabled[id] : 1),
        (id in x ? x[id] : $2), (id in x ? y[id] : $3), (id in w ? w[id] : $4), (id in w ? h[id] : $5)
    }'
}
