#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tarvelo need,
# and only those that are missing. Safe to run again and again.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev libqt6svg6 qt6-svg-dev
  libasound2-dev libespeak-ng-dev espeak-ng-data libx11-dev libxcb1-dev libxcb-xfixes0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-xkb-utils x11-utils trayer openbox
  # Two CPU-bound workers beside the suite for `make test-stress`.
  stress-ng
  # Screen pictures, and the pixels the desktop tests find words by.
  imagemagick
  python3
  # The fonts the windows are drawn with (Arial's and Verdana's stand-ins, platform/qt/fonts.h).
  fonts-liberation2 fonts-dejavu-core
  # Man pages, the launcher and AppStream checks, the Debian package.
  scdoc desktop-file-utils appstream dpkg-dev file bash-completion
  # The spelling dictionaries the word-form tests check every printed form against.
  hunspell hunspell-bg hunspell-tr
  # unmunch: the forms hunspell-bg makes of a word, which the search must read back.
  hunspell-tools
  # The StarDict export: zlib writes its dictzip files, and sdcv reads them back in the tests.
  zlib1g-dev sdcv
)
# Extra groups, asked for by name: `install-deps.sh fuzz`, `install-deps.sh lexicon`,
# `install-deps.sh office`.
for group in "$@"; do
  case "$group" in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # LibreOffice reading our rich-text writer's output back (about 80 MB to fetch; the
    # test skips where it is missing).
    office) packages+=(libreoffice-writer-nogui) ;;
    # Regenerating the label font (tools/make-font.py).
    font) packages+=(python3-fonttools fonts-dejavu-core) ;;
    # The dictionary pipeline (tools/lexicon): Wiktionary-derived FreeDict dictionaries
    # (CC-BY-SA-3.0) that pivot Turkish and Bulgarian through other languages, and npm for
    # the Turkish WordNet; hunspell with the Bulgarian affix rules lemmatises the word
    # frequency lists.
    lexicon) packages+=(
      dict-freedict-fra-tur dict-freedict-ita-tur dict-freedict-pol-tur dict-freedict-swe-tur
      dict-freedict-fra-bul dict-freedict-ita-bul dict-freedict-pol-bul dict-freedict-swe-bul
      dict-freedict-eng-bul dict-freedict-deu-bul dict-freedict-ell-bul dict-freedict-fin-bul
      dict-freedict-nld-bul)
      # npm fetches the Turkish WordNet; a machine with its own Node.js keeps its npm.
      command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 64 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "install-deps: installing ${missing[*]}"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }
apt_get install -y --no-install-recommends "${missing[@]}" || {
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
}
