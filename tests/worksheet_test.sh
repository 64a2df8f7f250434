#!/usr/bin/env bash
# razuraviziv --worksheet: what the PDF holds, read back with poppler's tools; the same seed
# gives the same file; bad values are refused with status 2, a path that cannot be written
# gives status 1, says why in German and leaves a file that was there as it was.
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

echo "== Nine puzzles with their answer key: eight puzzles a key page"
count=9
run --worksheet "$dir/key.pdf" --count $count --digits 1+2 --set symbole --seed 23 --answer-key >"$dir/out" 2>"$dir/err" ||
    fail "answer key: status $?: $(cat "$dir/err")"
pages=$((count + (count + 7) / 8))
grep -q "$count Aufgaben auf $pages Seiten" "$dir/out" || fail "answer key: no summary: $(cat "$dir/out")"
grep -q "^Pages: *$pages$" <<<"$(pdfinfo "$dir/key.pdf")" || fail "answer key: not $pages pages"
for page_words in "10:Lösungsschlüssel" "10:Aufgaben 1 bis 8" "11:Aufgabe 9"; do
    page=${page_words%%:*}
    pdftotext -f "$page" -l "$page" "$dir/key.pdf" - | grep -qF "${page_words#*:}" || fail "page $page lacks \"${page_words#*:}\""
done
! pdftotext "$dir/key.pdf" - | grep -q "Lösung zu Seite" || fail "answer key: solution pages as well"
"$check" "$dir/key.pdf" 23 $count 1+2 1 --answer-key || fail "the answer key is not drawn and written as the puzzles deal"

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
# The paper's locale before the language's, LC_ALL before both.
for settings in "LANG=en_US.UTF-8 LC_PAPER=de_DE.UTF-8:595 x 842 pts (A4)" \
    "LANG=de_DE.UTF-8 LC_PAPER=en_US.UTF-8:612 x 792 pts (letter)" \
    "LANG=en_US.UTF-8 LC_PAPER=en_US.UTF-8 LC_ALL=de_DE.UTF-8:595 x 842 pts (A4)"; do
    # shellcheck disable=SC2086
    env -u LC_ALL -u LC_PAPER -u LANG ${settings%%:*} "$program" --worksheet "$dir/paper.pdf" --seed 5 >/dev/null 2>&1 ||
        fail "${settings%%:*}: status $?"
    pdfinfo "$dir/paper.pdf" | grep -qF "${settings#*:}" || fail "${settings%%:*}: $(pdfinfo "$dir/paper.pdf" | grep 'Page size')"
done

echo "== The same seed, the same file but for its date"
run --worksheet "$dir/a.pdf" --count 4 --seed 77 --solutions >/dev/null 2>&1
sleep 1
run --worksheet "$dir/b.pdf" --count 4 --seed 77 --solutions >/dev/null 2>&1
cmp -s <(grep -av CreationDate "$dir/a.pdf") <(grep -av CreationDate "$dir/b.pdf") || fail "the same seed gave other files"
run --worksheet "$dir/c.pdf" --count 4 --seed 78 --solutions >/dev/null 2>&1
! cmp -s <(grep -av CreationDate "$dir/a.pdf") <(grep -av CreationDate "$dir/c.pdf") || fail "another seed gave the same file"

echo "== Bad values: status 2 and a message, no file"
for args in "--count 0" "--count 1001" "--count zehn" "--digits 3+1" "--digits 1+" "--digits 11" "--set 4" \
    "--set Tiere" "--seed zwölf" "--seed -1" "--answer-key --solutions"; do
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
run --worksheet "$dir/bad.pdf" --solutions --answer-key >/dev/null 2>"$dir/err"
grep -q "schließen einander aus" "$dir/err" || fail "no German message for --solutions with --answer-key: $(cat "$dir/err")"
run --count 3 >/dev/null 2>"$dir/err"; [ $? -eq 2 ] || fail "--count without --worksheet"
grep -q "nur zusammen mit --worksheet" "$dir/err" || fail "no message for --count alone: $(cat "$dir/err")"

echo "== A path that cannot be written: status 1, why in German, and a file that was there stays whole"
# Runs the program and checks its status 1 and its one line of message.
refused() {
    local what=$1 expected=$2
    shift 2
    "$@" >/dev/null 2>"$dir/err"
    local status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
    grep -v "^QStandardPaths: " "$dir/err" >"$dir/said"
    [ "$(cat "$dir/said")" = "razuraviziv: $expected" ] || fail "$what: said \"$(cat "$dir/said")\", not \"razuraviziv: $expected\""
}
refused "a missing folder" "$dir/missing/folder/x.pdf lässt sich nicht schreiben: Den Ordner $dir/missing/folder gibt es nicht." \
    run --worksheet "$dir/missing/folder/x.pdf"
[ ! -e "$dir/missing" ] || fail "a missing folder was made"
echo "kein Ordner" >"$dir/note.txt"
refused "a file as a folder" "$dir/note.txt/x.pdf lässt sich nicht schreiben: $dir/note.txt ist eine Datei und kein Ordner." \
    run --worksheet "$dir/note.txt/x.pdf"
mkdir "$dir/folder.pdf"
refused "a folder as the file" "$dir/folder.pdf lässt sich nicht schreiben: Das ist ein Ordner und keine Datei." \
    run --worksheet "$dir/folder.pdf"
[ -d "$dir/folder.pdf" ] || fail "the folder given as the file is gone"
# sysfs lets no one make a file, not even root.
refused "a folder that takes no files" "/sys/x.pdf lässt sich nicht schreiben: Im Ordner /sys darf nichts gespeichert werden." \
    run --worksheet /sys/x.pdf
# A full disk: a device that takes no bytes. Root gets one of its own, so that a fault cannot
# put a file in the place of the system's /dev/full.
full=/dev/full
if [ "$(id -u)" -eq 0 ]; then
    full=$dir/full
    mknod "$full" c 1 7
fi
refused "a full disk" "$full lässt sich nicht schreiben: Auf dem Datenträger ist kein Platz mehr frei." \
    run --worksheet "$full" --count 2
[ -c "$full" ] || fail "the device $full has been replaced"

# Root writes where a user may not: the user's refusals are checked as the user nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 755 "$dir"
fi
run_as_user() { "${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$dir" LC_ALL=de_DE.UTF-8 "$program" "$@"; }
mkdir "$dir/locked" "$dir/own"
cp "$dir/three.pdf" "$dir/locked/kept.pdf"
cp "$dir/three.pdf" "$dir/own/kept.pdf"
chmod 555 "$dir/locked"
chmod 444 "$dir/own/kept.pdf"
[ "$(id -u)" -ne 0 ] || chown -R nobody "$dir/own"
refused "a read-only folder" "$dir/locked/kept.pdf lässt sich nicht schreiben: Im Ordner $dir/locked darf nichts gespeichert werden." \
    run_as_user --worksheet "$dir/locked/kept.pdf" --count 2
cmp -s "$dir/three.pdf" "$dir/locked/kept.pdf" || fail "the file that was there changed"
refused "a read-only file" "$dir/own/kept.pdf lässt sich nicht schreiben: Die Datei ist schreibgeschützt." \
    run_as_user --worksheet "$dir/own/kept.pdf" --count 2
cmp -s "$dir/three.pdf" "$dir/own/kept.pdf" || fail "the read-only file changed"
chmod u+w "$dir/locked"

[ "$failures" -eq 0 ] && echo "worksheets: all checks passed"
exit $((failures > 0))
