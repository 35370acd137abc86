#!/usr/bin/env bash
# The end-to-end suite: the real program under Wine in every layout, language and fault, as a
# user sees it. One prefix, virtual desktop and server serve all cases; each case lays out its
# own registry keys and folders (tests/wine/suite/world.sh), drives the dialog with
# dialog_driver and the X keyboard, and checks texts, places, pixels, files and the exit code
# (scenarios.sh, steps.sh). A failed case leaves its log, dumps and captures in its folder.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${SOURCE_ROOT:?}" "${DIALOG_DESCRIPTION:?}"
SUITE_OUT=${TEST_OUTPUT_DIR:-$(mktemp -d)}/suite
rm -rf "$SUITE_OUT"
mkdir -p "$SUITE_OUT"
export SOURCE_ROOT SUITE_OUT

source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
source "$SOURCE_ROOT/tests/wine/suite/harness.sh"
source "$SOURCE_ROOT/tests/wine/lib/layout.sh"   # a description that cannot be read fails here, once
trap suite_cleanup EXIT

suite_start
set +e

# Exit codes: 0 all files written, 1 no game found, 2 files skipped, 3 a write error stopped the
# run, 5 cancelled before the run. Languages: en ru eo uk be; "-" for no texts loaded. Actions
# as press in steps.sh takes them; syscommand:61536 is the system menu's Close.
run_cases <<'EOF'
# case                          | world                                                  | scenario and arguments
no-maker-key                    | no-maker-key                                           | not_found - command:1 1
maker-key-with-only-commonfiles | commonfiles-only                                       | not_found - click:2 1
exe-missing-in-game-folder      | lang-file=5 exe-elsewhere locale=uk_UA.UTF-8           | not_found uk key:enter 1
english-install                 | lang-file=2                                            | install en click:1 all click:2
enter-on-exit                   | lang-file=7                                            | install en key:enter all key:enter
ok-before-first-paint           | -                                                      | ok_at_once en
russian-from-language-file      | lang-file=4                                            | ready ru click:2 5
russian-from-lang-number        | lang-number=1 locale=ru_RU.UTF-8                       | ready ru key:escape 5
esperanto-from-language-file    | lang-file=3                                            | ready eo click:2 5
esperanto-from-lang-number      | lang-number=2                                          | ready eo key:escape 5
ukrainian-file-before-lang      | lang-file=5 lang-number=4                              | ready uk click:2 5
ukrainian-from-lang-number      | lang-number=3 locale=uk_UA.UTF-8                       | ready uk x:Escape 5
belarusian-from-language-file   | lang-file=8                                            | ready be click:2 5
belarusian-from-lang-low-byte   | lang-number=260 locale=be_BY.UTF-8                     | ready be syscommand:61536 5
good-key-after-passed-over-ones | decoys                                                 | ready en click:2 5
enter-again-right-after-ok      | lang-file=6 locale=ru_RU.UTF-8                         | enter_again ru
read-only-picture-file          | lang-number=4 readonly-picture=0860 locale=be_BY.UTF-8 | install be key:enter kept:0860 command:1
held-picture-english            | held-picture=0860                                      | install en click:1 kept:0860 click:2
held-picture-russian            | lang-file=4 held-picture=0860 locale=ru_RU.UTF-8       | install ru click:1 kept:0860 key:enter
pictures-folder-missing         | lang-file=5 pictures=missing                           | install uk click:1 none key:escape
full-disk                       | lang-file=3 pictures=full-disk                         | full_disk eo
full-disk-russian               | lang-file=4 pictures=full-disk locale=ru_RU.UTF-8      | full_disk ru
small-pictures-drive            | lang-file=4 pictures=full-disk locale=ru_RU.UTF-8      | ready ru click:2 5
about-from-button               | -                                                      | about en button
about-from-system-menu          | lang-file=4 locale=ru_RU.UTF-8                         | about ru system-menu
minimised                       | lang-number=2                                          | minimised eo
escape-ends-system-move         | lang-file=2                                            | move_escape en
names-in-any-letters            | key=letters game=letters pictures=letters lang-file=2  | install en click:1 all click:2
pictures-folder-300-deep        | pictures=deep lang-file=4                              | install ru key:enter all key:enter
empty-pictures-value            | pictures=empty                                         | not_found en click:2 1
# Every language in every layout: not found with its texts loaded, done, after a write error, About.
not-found-russian-texts         | lang-file=4 exe-elsewhere locale=ru_RU.UTF-8           | not_found ru key:enter 1
not-found-esperanto-texts       | lang-file=3 exe-elsewhere                              | not_found eo key:enter 1
not-found-belarusian-texts      | lang-file=8 exe-elsewhere locale=be_BY.UTF-8           | not_found be key:enter 1
russian-install                 | lang-file=4 locale=ru_RU.UTF-8                         | install ru click:1 all click:2
esperanto-install               | lang-file=3                                            | install eo click:1 all click:2
full-disk-russian               | lang-file=4 pictures=full-disk locale=ru_RU.UTF-8      | full_disk ru
full-disk-english               | lang-file=2 pictures=full-disk                         | full_disk en
full-disk-ukrainian             | lang-file=5 pictures=full-disk locale=uk_UA.UTF-8      | full_disk uk
full-disk-belarusian            | lang-file=8 pictures=full-disk locale=be_BY.UTF-8      | full_disk be
about-esperanto                 | lang-file=3                                            | about eo button
about-ukrainian                 | lang-file=5 locale=uk_UA.UTF-8                         | about uk button
about-belarusian                | lang-file=8 locale=be_BY.UTF-8                         | about be system-menu
# Display scales: the layout, fonts, pictures and painting scaled, the files written unchanged.
english-at-120-dpi              | dpi=120                                                | ready en click:2 5
russian-at-120-dpi              | lang-file=4 dpi=120 locale=ru_RU.UTF-8                 | ready ru click:2 5
english-install-at-144-dpi      | lang-file=2 dpi=144                                    | install en click:1 all click:2
russian-install-at-144-dpi      | lang-file=4 dpi=144 locale=ru_RU.UTF-8                 | install ru click:1 all click:2
not-found-at-144-dpi            | no-maker-key dpi=144                                   | not_found - command:1 1
about-at-144-dpi                | lang-file=3 dpi=144                                    | about eo button
english-at-192-dpi              | dpi=192                                                | ready en click:2 5
ukrainian-install-at-192-dpi    | lang-file=5 dpi=192 locale=uk_UA.UTF-8                 | install uk click:1 all click:2
moved-to-144-dpi                | lang-file=4 locale=ru_RU.UTF-8                         | moved ru 144
moved-to-120-dpi                | lang-file=2                                            | moved en 120
tab-order-russian               | lang-file=4 locale=ru_RU.UTF-8                         | tab_order ru
EOF
