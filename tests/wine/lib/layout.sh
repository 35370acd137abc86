# Sourced by the Wine tests: the dialogs' layout as the program's own table states it
# (win32/DialogLayout.h), so that the places are written once.

LAYOUT_HEADER=$SOURCE_ROOT/win32/DialogLayout.h
LAYOUT_IDS=$SOURCE_ROOT/res/resource.h

# layout_places TABLE: "id x y width height" for each row of the table (kMainDialogPlaces,
# kAboutDialogPlaces), the id as a number; fields after the first five are left out.
layout_places() {
  awk -v table="$1" '
    FNR == 1 { file++ }
    file == 1 { if ($1 == "#define") number[$2] = $3; next }
    index($0, " " table "[]") { inside = 1; next }
    inside && /^};/ { exit }
    inside && match($0, /\{[^}]*\}/) {
      n = split(substr($0, RSTART + 1, RLENGTH - 2), field, ",")
      for (i = 1; i <= n; i++) gsub(/[ \t]/, "", field[i])
      id = field[1] in number ? number[field[1]] : field[1]
      print id, field[2], field[3], field[4], field[5]
    }' "$LAYOUT_IDS" "$LAYOUT_HEADER"
}

# layout_value NAME: the integer constant NAME of the table, such as kMainClientWidth.
layout_value() {
  awk -v name="$1" '$0 ~ "constexpr int " name " = " { sub(/.*= */, ""); sub(/;.*/, ""); print; exit }' "$LAYOUT_HEADER"
}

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
