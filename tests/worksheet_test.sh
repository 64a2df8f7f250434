#!/usr/bin/env bash
# razuraviziv --worksheet: what the PDF holds, read back with poppler's tools; the same seed
# gives the same file; bad values are refused with status 2, a path that cannot be written
# gives status 1 and leaves a file that was there as it was.
#   worksheet_test.sh PROGRAM WORKSHEET_CHECK
set -uo pipefail
program=$1
check=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT

# No display is needed.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=de_DE.UTF-8 "$program" "$@"; }

echo "== Three puzzles of two-digit operands with solutions, set Comic-Figuren by its name"
run --worksheet "$dir/three.pdf" --count 3 --digits 2+2 --set comic-figuren --seed 11 --solutions >"$dir/out" 2>"$dir/err"
status=$?
[ "$status" -eq 0 ] || fail "status $status: $(cat "$dir/err")"
grep -q "3 Aufgaben auf 6 Seiten" "$dir/out" || fail "no summary: $(cat "$dir/out")"
info=$(pdfinfo "$dir/three.pdf")
grep -q "^Pages: *6$" <<<"$info" || fail "not 6 pages: $info"
grep -q "^Page size: *595 x 842 pts (A4)" <<<"$info" || fail "not A4 in Germany: $(grep 'Page size' <<<"$info")"
grep -q "^Title: *Razuraviziv – Arbeitsblatt" <<<"$info" || fail "title: $(grep Title <<<"$info")"
text=$(pdftotext -layout "$dir/three.pdf" -)
for words in "Razuraviziv" "Name: ___" "Datum: ___" "Aufgabe 3" "Welche Ziffer steht für welches Bild?" \
    "Lösung zu Seite 1" "Lösung zu Seite 3" "Die Aufgaben:"; do
    grep -qF "$words" <<<"$text" || fail "the text lacks \"$words\""
done
# Each page by itself: a solution page names its puzzle's page.
[ "$(pdftotext -f 5 -l 5 "$dir/three.pdf" - | grep -c "Lösung zu Seite 2")" -eq 1 ] || fail "page 5 is not the solution of page 2"
fonts=$(pdffonts "$dir/three.pdf" | tail -n +3)
[ -n "$fonts" ] || fail "no fonts: the text is not text"
awk '{ if ($(NF-4) != "yes") bad = 1 } END { exit bad }' <<<"$fonts" || fail "a font is not embedded: $fonts"
images=$(pdfimages -list "$dir/three.pdf" | tail -n +3)
[ -z "$images" ] || fail "pictures drawn as bitmaps: $images"
"$check" "$dir/three.pdf" 11 3 2+2 3 --solutions || fail "the pages are not drawn as the puzzles deal"

echo "== The other settings and sets, by number"
# Each seed deals a puzzle whose largest result is 10 or 100, where the result column widens.
for settings in "1+1 0 13" "1+2 1 36" "2+1 2 19"; do
    read -r digits set seed <<<"$settings"
    run --worksheet "$dir/$set.pdf" --digits "$digits" --set "$set" --seed "$seed" >/dev/null 2>"$dir/err" ||
        fail "$settings: status $?: $(cat "$dir/err")"
    "$check" "$dir/$set.pdf" "$seed" 1 "$digits" "$set" || fail "$settings: the page is not drawn as the puzzle deals"
done

echo "== Letter in the United States"
LC_ALL=en_US.UTF-8 "$program" --worksheet "$dir/letter.pdf" --seed 5 >/dev/null 2>&1 || fail "letter: status $?"
pdfinfo "$dir/letter.pdf" | grep -q "^Page size: *612 x 792 pts (letter)" || fail "not Letter: $(pdfinfo "$dir/letter.pdf" | grep 'Page size')"
"$check" "$dir/letter.pdf" 5 1 1+1 0 || fail "letter: the page is not drawn as the puzzle deals"

echo "== The same seed, the same file but for its date"
run --worksheet "$dir/a.pdf" --count 4 --seed 77 --solutions >/dev/null 2>&1
sleep 1
run --worksheet "$dir/b.pdf" --count 4 --seed 77 --solutions >/dev/null 2>&1
cmp -s <(grep -av CreationDate "$dir/a.pdf") <(grep -av CreationDate "$dir/b.pdf") || fail "the same seed gave other files"
run --worksheet "$dir/c.pdf" --count 4 --seed 78 --solutions >/dev/null 2>&1
! cmp -s <(grep -av CreationDate "$dir/a.pdf") <(grep -av CreationDate "$dir/c.pdf") || fail "another seed gave the same file"

echo "== Bad values: status 2 and a message, no file"
for args in "--count 0" "--count 1001" "--count zehn" "--digits 3+1" "--digits 1+" "--digits 11" "--set 4" \
    "--set Tiere" "--seed zwölf" "--seed -1"; do
    # shellcheck disable=SC2086
    run --worksheet "$dir/bad.pdf" $args >"$dir/out" 2>"$dir/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: status $status, not 2"
    grep -q "^razuraviziv: " "$dir/err" || fail "$args: no message: $(cat "$dir/err")"
    [ ! -e "$dir/bad.pdf" ] || fail "$args: wrote a file"
done
run --worksheet >/dev/null 2>"$dir/err"; [ $? -eq 2 ] || fail "--worksheet without a file name"
grep -q "fehlt der Name der Datei" "$dir/err" || fail "no message for a missing file name: $(cat "$dir/err")"
run --worksheet --count 3 >/dev/null 2>"$dir/err"; [ $? -eq 2 ] || fail "--worksheet --count 3 took --count as the file"
run --count 3 >/dev/null 2>"$dir/err"; [ $? -eq 2 ] || fail "--count without --worksheet"
grep -q "nur zusammen mit --worksheet" "$dir/err" || fail "no message for --count alone: $(cat "$dir/err")"

echo "== A path that cannot be written: status 1, and a file that was there stays whole"
run --worksheet "$dir/missing/folder/x.pdf" >/dev/null 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "missing folder: status $status, not 1"
grep -q "lässt sich nicht schreiben" "$dir/err" || fail "missing folder: $(cat "$dir/err")"
mkdir "$dir/locked"
cp "$dir/three.pdf" "$dir/locked/kept.pdf"
chmod a-w "$dir/locked"
if [ ! -w "$dir/locked" ]; then  # root may write anyway
    run --worksheet "$dir/locked/kept.pdf" --count 2 >/dev/null 2>&1
    [ $? -eq 1 ] || fail "read-only folder: status not 1"
    cmp -s "$dir/three.pdf" "$dir/locked/kept.pdf" || fail "the file that was there changed"
fi
chmod u+w "$dir/locked"
# A file that is a folder cannot be replaced either.
mkdir "$dir/folder.pdf"
run --worksheet "$dir/folder.pdf" >/dev/null 2>&1; [ $? -eq 1 ] || fail "a folder as the file: status not 1"

[ "$failures" -eq 0 ] && echo "worksheets: all checks passed"
exit $((failures > 0))
