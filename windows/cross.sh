# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
# Sourced by the Windows build (scripts/win.sh, windows/package.sh): Qt for
# Windows from Debian's own qt6-base source, shared (Qt ships as DLLs beside
# the program), with only what the program and its tests use: Core, Gui,
# Widgets, Test and the Windows platform and style plugins, with the image
# and font libraries Qt bundles.

# The program's version, the package's: the first line of debian/changelog.
huevane_version() { sed -n '1s/^[^(]*(\([0-9.]*\).*/\1/p' "$src/debian/changelog"; }

# The time the build stamps into what it makes (SOURCE_DATE_EPOCH): the last
# commit's, or the package's date where the tree is no git checkout.
huevane_source_date() {
  if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
    git -C "$src" log -1 --format=%ct
  else
    date -d "$(sed -n '/^ -- /{s/^.*>  //p;q}' "$src/debian/changelog")" +%s
  fi
}

# The installer's name in OUTDIR.
windows_installer() { echo "$1/huevane-$(huevane_version)-win64-setup.exe"; }

# The configuration; a change of it rebuilds Qt.
qt_configure_options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -qt-host-path /usr -release -shared -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-zstd -no-pkg-config
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport -no-feature-concurrent
  # Debian's source has no wintab headers
  -no-feature-tabletevent
  # Nothing the program or its tests use, left out so that CI's two cores
  # build Qt in time: image formats beyond PNG, PDF
  # and ODF writing, the graphics view, MDI.
  -no-gif -no-ico -no-libjpeg -no-feature-pdf -no-feature-textodfwriter
  -no-feature-graphicsview -no-feature-mdiarea
)

# Our changes to Qt, applied after Debian's and shipped with the DLLs; a
# change of them rebuilds Qt too.
qt_patches=("$src"/windows/qt-patches/*.patch)

# The folders that hold the compiler's run-time DLLs (C++, libgcc, threads).
mingw_runtime_dirs() {
  local gcc
  gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  echo "$gcc;/usr/x86_64-w64-mingw32/lib"
}

# build_qt_for_windows BUILDDIR JOBS: Qt installed in BUILDDIR/qt.
build_qt_for_windows() {
  local build=$1 jobs=$2 toolchain stamp want
  toolchain=$src/cmake/mingw-w64.cmake
  stamp=$build/qt/huevane-qt.stamp
  want=$(printf '%s\n' "${qt_configure_options[@]}" | cat - "$toolchain" "${qt_patches[@]}" | sha256sum | cut -c1-16)
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    echo "Qt for Windows: reusing $build/qt"
    return
  fi
  rm -rf "$build/qt" "$build/qt-build" "$build/qt-src"
  mkdir -p "$build/qt-src/apt/lists/partial" "$build/qt-build"

  # The source through a list of our own: the machine's apt sources stay as
  # they are, with or without deb-src lines.
  local apt=$build/qt-src/apt
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt/sources.list"
  local opts=(-q -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update
  (cd "$build/qt-src" && apt-get "${opts[@]}" source --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
    && dpkg-source -x qt6-base_*.dsc qtbase >/dev/null)
  local patch
  for patch in "${qt_patches[@]}"; do
    patch -d "$build/qt-src/qtbase" -p1 --forward --quiet <"$patch" || { echo "cannot apply $patch"; return 1; }
  done

  # Qt's host tools (moc, rcc, uic) are Debian's: the source is of their version.
  (cd "$build/qt-build" && nice -n 10 "$build/qt-src/qtbase/configure" -prefix "$build/qt" \
     "${qt_configure_options[@]}" -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
     -DCMAKE_TOOLCHAIN_FILE="$toolchain" >configure.log 2>&1) \
    || { tail -n 40 "$build/qt-build/configure.log"; return 1; }
  # At most eight jobs and a lower priority: the machine is shared.
  nice -n 10 cmake --build "$build/qt-build" --parallel "$(( jobs < 8 ? jobs : 8 ))" >"$build/qt-build/build.log" 2>&1 \
    || { grep -B2 -A20 'FAILED' "$build/qt-build/build.log" | head -n 80; return 1; }
  cmake --install "$build/qt-build" >/dev/null
  # Shipped with the program beside Qt's DLLs.
  cp -r "$build/qt-src/qtbase/LICENSES" "$build/qt/LICENSES"
  echo "$want" >"$stamp"
  rm -rf "$build/qt-build" "$build/qt-src/qtbase"
}
