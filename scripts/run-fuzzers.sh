#!/usr/bin/env bash
# Runs every fuzz target of a build for a fixed time each, in the
# background, at most FUZZ_JOBS (default 5) at once, so that the machine
# keeps cores for others (FUZZ_SERIAL=1 runs them one after another).
# The corpus of a target lives in the build tree; inputs that ever crashed
# are kept under tests/fuzz-regressions/<target>/ and replayed by the normal
# test suite. Real images from the machine's icon themes, when there are
# any, seed the image targets and (embedded as pictures) the form files.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
max_len=65536
root=$(cd "$(dirname "$0")/.." && pwd)
image_folders=(/usr/share/icons /usr/share/pixmaps /usr/share/doc)

# found_images EXT...: image files of the themes no larger than max_len.
found_images() {
  local names=()
  for ext in "$@"; do names+=(-o -iname "*.$ext"); done
  for folder in "${image_folders[@]}"; do
    [ -d "$folder" ] || continue
    find "$folder" -type f -size -$((max_len + 1))c \( -false "${names[@]}" \) 2>/dev/null || true
  done
}

# The big-endian 32-bit number at byte $2 of file $1.
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4}'; }

# A form file with the PNG $1 as the picture of a control of type $2
# (Image unless given; Icon when its colour type has alpha, else Bitmap; a
# wrong guess is refused, which is fuzzed as well).
form_with_png() {
  local w h colour type control=${2:-Image}
  w=$(be32 "$1" 16) h=$(be32 "$1" 20)
  colour=$(od -An -tu1 -j 25 -N1 "$1" | tr -d ' ')
  type=Bitmap
  case "$colour" in 4|6) type=Icon ;; esac
  printf '{"version": 1, "form": {"name": "frmMain", "left": 0, "top": 0, "width": 320, "height": 240},\n'
  printf ' "controls": [{"type": "%s", "name": "pic", "left": 0, "top": 0, "width": %s, "height": %s, "tabIndex": 0,\n' \
    "$control" "$w" "$h"
  printf '   "properties": {"Picture": {"Picture": {"Type": "%s", "PixelWidth": %s, "PixelHeight": %s, "Png": "%s"}}}}]}\n' \
    "$type" "$w" "$h" "$(base64 -w0 "$1")"
}

# seed_folder TARGET: a folder of real files for the target (may be empty).
seed_folder() {
  local dir="$build/fuzz-seeds/$1" n=0
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$1" in
    PngFuzz) found_images png | while read -r f; do n=$((n + 1)); cp "$f" "$dir/theme-$n.png"; done ;;
    IcoFuzz) found_images ico cur | while read -r f; do n=$((n + 1)); cp "$f" "$dir/theme-$n.ico"; done ;;
    BmpFuzz) found_images bmp dib | while read -r f; do n=$((n + 1)); cp "$f" "$dir/theme-$n.bmp"; done ;;
    FormFileFuzz)
      found_images png | head -n 300 | while read -r f; do
        [ "$(od -An -c -j 12 -N4 "$f" | tr -d ' ')" = IHDR ] || continue
        n=$((n + 1))
        form_with_png "$f" > "$dir/theme-$n.json"
      done ;;
    ZarvelFormFuzz)
      # Buttons with the small theme pictures (the target allows 64 pixels).
      found_images png | head -n 300 | while read -r f; do
        [ "$(od -An -c -j 12 -N4 "$f" | tr -d ' ')" = IHDR ] || continue
        [ "$(be32 "$f" 16)" -le 64 ] && [ "$(be32 "$f" 20)" -le 64 ] || continue
        n=$((n + 1))
        form_with_png "$f" Zarvel > "$dir/theme-$n.json"
      done ;;
  esac
  echo "$dir"
}

run_one() {
  local target=$1 name corpus crashes seeds extra
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  crashes="$build/fuzz-crashes/$name"
  seeds="$root/tests/fuzz-regressions/$name"
  mkdir -p "$corpus" "$crashes"
  extra=$(seed_folder "$name")
  local args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  [ -n "$(ls -A "$extra")" ] && args+=("$extra")
  echo "== $name for ${seconds}s ($(ls "$extra" | wc -l) real files as seeds)"
  # A run that takes seconds is a hang; libFuzzer would wait 20 minutes.
  if ! "$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-25}" -artifact_prefix="$crashes/" -max_len=$max_len "${args[@]}" \
       > "$build/fuzz-$name.log" 2>&1; then
    echo "$name found a crash: see $crashes and $build/fuzz-$name.log (copy it to $seeds to keep it as a regression)"
    return 1
  fi
  echo "$name ran clean: $(grep -E '^#[0-9]+.*(DONE|pulse)' "$build/fuzz-$name.log" | tail -1)"
}

status=0
failed="$build/fuzz-failed"
rm -rf "$failed"
mkdir -p "$failed"
for target in "$build"/fuzz/*Fuzz; do
  [ -x "$target" ] || continue
  if [ "${FUZZ_SERIAL:-0}" = 1 ]; then
    run_one "$target" || status=1
  else
    # A target that fails leaves a mark: the exit status of a background
    # job that ended while another was awaited is not there to collect.
    while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-5}" ]; do wait -n || true; done
    { run_one "$target" || touch "$failed/$(basename "$target")"; } &
  fi
done
wait
[ -z "$(ls -A "$failed")" ] || status=1
exit $status
