#!/usr/bin/env bash
# Installs the Debian package that `make package` built, checks that the installed program
# works from /usr/bin without the build folder, and removes it again leaving no file behind.
#   install-check.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "${1:?usage: install-check.sh BUILD_FOLDER}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

shopt -s nullglob
debs=("$build"/tarvelo_*.deb)
[[ ${#debs[@]} -eq 1 ]] || { echo "install-check: expected one tarvelo_*.deb in $build (make package)" >&2; exit 1; }
deb=${debs[0]}
if dpkg-query -W -f='${Status}' tarvelo 2>/dev/null | grep -q "ok installed"; then
  echo "install-check: a tarvelo package is already installed; remove it first" >&2
  exit 1
fi

work=$(mktemp -d)
installed=0
failures=0
fail() { echo "FAIL $*" >&2; failures=$((failures + 1)); }
cleanup() {
  [[ $installed -eq 1 ]] && $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tarvelo >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# No installed file may name the build or the source folder.
dpkg-deb -x "$deb" "$work/contents"
if leaks=$(grep -rlF -e "$build" -e "$source_dir" "$work/contents"); then
  fail "files naming the build or source folder: $leaks"
fi

# The print module is opened with dlopen, so nothing else pulls its Qt print support in.
dpkg-deb -f "$deb" Depends | grep -q "libqt6printsupport6" || fail "Depends does not name libqt6printsupport6"

echo "install-check: installing $(basename "$deb")"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "$deb" >/dev/null
installed=1
dpkg-query -L tarvelo > "$work/files"

# Everything below runs with a clean environment and from an unrelated folder.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
clean_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8)
cd "$work"

stats=$("${clean_env[@]}" /usr/bin/tarvelo-cli stats) || fail "tarvelo-cli stats exited $?"
grep -q '[0-9]' <<<"$stats" || fail "tarvelo-cli stats printed no numbers: $stats"
kitap=$("${clean_env[@]}" /usr/bin/tarvelo-cli lookup tr kitap) || fail "tarvelo-cli lookup tr kitap exited $?"
[[ $(head -n 1 <<<"$kitap") == kitap && $(wc -l <<<"$kitap") -ge 2 ]] ||
  fail "tarvelo-cli lookup tr kitap printed: $kitap"

# sdcv finds the StarDict books where the package put them, with no set-up (as a user who
# cannot write there: sdcv keeps its index cache beside the books when it can).
sdcv_home="$work/sdcv-home"
mkdir -p "$sdcv_home" && chmod 777 "$sdcv_home"
as_user=()
[[ $(id -u) -eq 0 ]] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
sdcv_env=(env -i PATH=/usr/bin:/bin HOME="$sdcv_home" LANG=C.UTF-8)
if command -v sdcv >/dev/null; then
  sdcv_out=$("${as_user[@]}" "${sdcv_env[@]}" sdcv -n -e -0 -1 kitap 2>&1) || fail "sdcv kitap exited $?"
  grep -qx -- '-->kitap' <<<"$sdcv_out" && grep -qx 'книга' <<<"$sdcv_out" ||
    fail "sdcv does not find kitap in /usr/share/stardict/dic/tarvelo: $sdcv_out"
  sdcv_out=$("${as_user[@]}" "${sdcv_env[@]}" sdcv -n -e -0 -1 книгата 2>&1) || fail "sdcv книгата exited $?"
  grep -qx 'kitap' <<<"$sdcv_out" || fail "sdcv does not lead книгата to книга: $sdcv_out"
else
  fail "sdcv is not installed (tools/install-deps.sh installs it)"
fi

# The launcher's command and icon resolve, and the installed metadata validate.
desktop=/usr/share/applications/org.tarvelo.Tarvelo.desktop
desktop-file-validate "$desktop" >/dev/null || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net /usr/share/metainfo/org.tarvelo.Tarvelo.metainfo.xml >/dev/null ||
  fail "appstreamcli validate"
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ $(PATH=/usr/bin:/bin command -v "$exec_cmd") == /usr/bin/tarvelo ]] || fail "Exec=$exec_cmd does not resolve to /usr/bin/tarvelo"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for f in /usr/share/icons/hicolor/scalable/apps/"$icon".svg /usr/share/icons/hicolor/48x48/apps/"$icon".png; do
  [[ -s $f ]] || fail "icon $f missing"
done
for page in tarvelo tarvelo-cli; do
  [[ -s /usr/share/man/man1/$page.1.gz ]] || fail "no $page(1) man page"
done

# The program starts under Xvfb and shows its window.
cat > "$work/start.sh" <<'SCRIPT'
/usr/bin/tarvelo > "$1/tarvelo.log" 2>&1 &
pid=$!
if timeout 30 xdotool search --sync --onlyvisible --name '^Tarvelo$' > "$1/window"; then status=0; else status=1; fi
# With TARVELO_SHOTS naming a folder, a picture of the screen for a person to look at.
if [ $status = 0 ] && [ -n "$2" ] && command -v import >/dev/null; then
  sleep 1
  import -window root "$2/installed.png"
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit $status
SCRIPT
if ! "${clean_env[@]}" xvfb-run -a -s "-screen 0 1024x768x24" sh "$work/start.sh" "$work" "${TARVELO_SHOTS:-}"; then
  fail "tarvelo showed no window within 30 s; its output:"
  cat "$work/tarvelo.log" >&2 || true
fi

echo "install-check: removing the package"
cd /
$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tarvelo >/dev/null
installed=0
while IFS= read -r path; do
  if [[ -d $path && ! -L $path ]]; then
    # A folder may stay only while another package owns it or something else lives in it.
    if [[ -z $(ls -A "$path") ]] && ! dpkg-query -S "$path" >/dev/null 2>&1; then fail "empty folder left behind: $path"; fi
  elif [[ -e $path || -L $path ]]; then
    fail "file left behind: $path"
  fi
done < "$work/files"

if [[ $failures -gt 0 ]]; then
  echo "install-check: $failures check(s) failed" >&2
  exit 1
fi
echo "install-check: the package installs, runs and removes cleanly"
