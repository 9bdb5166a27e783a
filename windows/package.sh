#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# The Windows program folder, then the installer and the portable zip made
# of it. Qt ships as DLLs beside the program; which DLLs follows from the
# import tables of the program and its plugins (a cross build has no
# windeployqt). The same build gives the same bytes, whenever it is
# packed: the times stamped are SOURCE_DATE_EPOCH's (the last commit's by
# default), the order of the files is fixed, and their SHA-256 sums go into
# OUTDIR/SHA256SUMS.
#   windows/package.sh BUILDDIR OUTDIR
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$1 out=$2
source "$src/windows/cross.sh"
version=$(huevane_version)
# strip stamps this into each PE header, zip and the files' times take it.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(huevane_source_date)}
export LC_ALL=C TZ=UTC
umask 022
stage=$build/stage/Huevane
rm -rf "$build/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/licenses" "$out"

strip=x86_64-w64-mingw32-strip
install -m 644 "$build/huevane/window/huevane.exe" "$stage/"
install -m 644 "$build/qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
install -m 644 "$build"/qt/plugins/styles/*.dll "$stage/styles/"

# Qt's own texts in Russian (its dialogs, a field's context menu), where
# qt.conf tells Qt to look: beside the program, not in a bin/ of a Qt tree.
install -m 644 "$build/qt/translations/qtbase_ru.qm" "$stage/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"

# Every DLL the files import that is not Windows' own, found in Qt's and the
# compiler's folders, until nothing new is imported.
IFS=';' read -r -a dirs <<<"$build/qt/bin;$(mingw_runtime_dirs)"
queue=("$stage/huevane.exe" "$stage/platforms/qwindows.dll" "$stage"/styles/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ { print $3 }'); do
    [ -e "$stage/$dll" ] && continue
    for d in "${dirs[@]}"; do
      if [ -e "$d/$dll" ]; then
        install -m 644 "$d/$dll" "$stage/"
        queue+=("$stage/$dll")
        break
      fi
    done
  done
done
find "$stage" -name '*.exe' -o -name '*.dll' | xargs "$strip" --strip-unneeded

# Licences: the program's, Qt's (LGPL 3 and the texts of what it bundles),
# the compiler run-time's, and where Qt's source comes from.
install -m 644 "$src/LICENSE" "$stage/licenses/Huevane-MIT.txt"
cp -r "$build/qt/LICENSES" "$stage/licenses/Qt"
install -m 644 /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime-copyright.txt"
install -m 644 /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64-copyright.txt"
qt_version=$(cat "$build/qt/qt6-base.version")
mkdir -p "$stage/licenses/Qt/patches"
install -m 644 "${qt_patches[@]}" "$stage/licenses/Qt/patches/"
cat >"$stage/licenses/Qt/SOURCE.txt" <<TEXT
The Qt DLLs in this folder are Qt $qt_version for Windows, built from
Debian's source package qt6-base $qt_version
(https://sources.debian.org/src/qt6-base/$qt_version/) with the changes in
patches\ applied to it, configured with:
  configure ${qt_configure_options[*]}
Qt is licensed under the GNU LGPL version 3 (LGPL-3.0-only.txt); you may
replace these DLLs with your own build of the same Qt version.
TEXT
# Windows readers open .txt files with Notepad, which wants CR LF.
find "$stage/licenses" -type f -exec sed -i 's/\r\?$/\r/' {} +

# The licence page: the program's licence, then what the Qt DLLs are under.
licence=$build/stage/licence.txt
{
  cat "$src/LICENSE"
  printf '\n\n'
  cat "$stage/licenses/Qt/SOURCE.txt"
  printf '\n\n'
  cat "$build/qt/LICENSES/LGPL-3.0-only.txt"
} | sed 's/\r\?$/\r/' >"$licence"

# The installer writes the files one by one, in this order; the uninstaller
# removes exactly those.
files=$(cd "$stage" && find . -type f | sort | sed 's|^\./||')
{
  dir=-
  while read -r f; do
    d=$(dirname "$f")
    [ "$d" = "$dir" ] || { dir=$d; [ "$d" = . ] && d= || d=\\${d//\//\\}; echo "  SetOutPath \"\$INSTDIR$d\""; }
    echo "  File \"$stage/$f\""
  done <<<"$files"
} >"$build/stage/install-files.nsh"
{
  sed 's|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|' <<<"$files"
  (cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|')
} >"$build/stage/uninstall-files.nsh"
# What the files hold, not what a file system gives them.
size_kb=$(find "$stage" -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

setup=$(windows_installer "$out")
zip=$out/huevane-$version-win64.zip
rm -f "$setup" "$zip"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DOUTFILE="$setup" -DLICENCE="$licence" \
  -DICON="$build/huevane/window/huevane.ico" -DFILES="$build/stage/install-files.nsh" \
  -DFILELIST="$build/stage/uninstall-files.nsh" -DSIZE_KB="$size_kb" "$src/windows/huevane.nsi"
(cd "$build/stage" && find Huevane | sort | zip -q -X -9 -@ "$zip")
(cd "$out" && sha256sum "$(basename "$setup")" "$(basename "$zip")" >SHA256SUMS)
ls -l "$setup" "$zip"
cat "$out/SHA256SUMS"
echo "installed folder: $size_kb KiB in $(find "$stage" -type f | wc -l) files"
