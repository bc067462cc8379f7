#!/usr/bin/env bash
# Installs the build into a scratch folder as the package does (prefix /usr, stripped) and
# checks what a desktop finds there: programs, launcher, icon, metadata, manuals, completion,
# licences, and no file that names the build or the source folder.
#   install_tree_test.sh BUILD_FOLDER SOURCE_FOLDER
set -uo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAIL $1"; fail=1; fi; }

DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null || { echo "FAIL cmake --install"; exit 1; }
usr="$root/usr"
id=org.tarvelo.Tarvelo

check "tarvelo-cli installed" '[[ -x $usr/bin/tarvelo-cli ]]'
check "tarvelo-cli man page" '[[ -s $usr/share/man/man1/tarvelo-cli.1.gz ]]'
check "bash completion" '[[ -s $usr/share/bash-completion/completions/tarvelo-cli ]]'
check "copyright names the data licence" 'grep -q "CC BY-SA 3.0" $usr/share/doc/tarvelo/copyright'
check "copyright credits Wiktionary" 'grep -q "Wiktionary contributors" $usr/share/doc/tarvelo/copyright'
check "installed cli runs" '[[ $("$usr/bin/tarvelo-cli" lookup tr kitap | head -n 1) == kitap ]]'

if [[ -e $build/app/tarvelo ]]; then
  desktop=$usr/share/applications/$id.desktop
  check "tarvelo installed" '[[ -x $usr/bin/tarvelo ]]'
  check "tarvelo man page" '[[ -s $usr/share/man/man1/tarvelo.1.gz ]]'
  check "launcher installed" '[[ -s $desktop ]]'
  check "metainfo installed" '[[ -s $usr/share/metainfo/$id.metainfo.xml ]]'
  check "metainfo names its launcher" 'grep -q "<launchable type=\"desktop-id\">$id.desktop<" $usr/share/metainfo/$id.metainfo.xml'
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  check "Exec=$exec_cmd resolves to an installed program" '[[ -x $usr/bin/$exec_cmd ]]'
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  check "Icon=$icon is the application id" '[[ $icon == "$id" ]]'
  check "scalable icon" 'grep -q "<svg" $usr/share/icons/hicolor/scalable/apps/$icon.svg'
  for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    check "${size}px icon is a ${size}x$size PNG" '[[ $(file -b "$png") == "PNG image data, $size x $size,"* ]]'
  done
  # Printing: QtPrintSupport only in the print module, which lies where the program looks
  # for it (the folder relative to its own that is built into it).
  check "tarvelo does not load QtPrintSupport at start" '! readelf -d "$usr/bin/tarvelo" | grep -q "libQt6PrintSupport"'
  module=$(find "$usr" -name printing.so)
  check "one print module installed" '[[ -n $module && $(wc -l <<<"$module") -eq 1 ]]'
  if [[ -n $module ]]; then
    from_program=$(realpath --relative-to="$usr/bin" "$(dirname "$module")")
    check "tarvelo looks for the print module in $from_program" 'grep -qaF "$from_program" "$usr/bin/tarvelo"'
    check "the print module exports its entry point" 'readelf --dyn-syms -W "$module" | grep -q " tarvelo_print_html$"'
    check "the print module needs QtPrintSupport" 'readelf -d "$module" | grep -q "libQt6PrintSupport"'
    check "the print module is not executable" '[[ ! -x $module ]]'
    check "the print module has no run path" '! readelf -d "$module" | grep -qE "RPATH|RUNPATH"'
  fi
fi

leaks=$(grep -rlF -e "$build" -e "$source_dir" "$root")
check "no installed file names the build or source folder: $leaks" '[[ -z $leaks ]]'
for program in "$usr"/bin/*; do
  check "$(basename "$program") has no run path" '! readelf -d "$program" | grep -qE "RPATH|RUNPATH"'
done
exit $fail
