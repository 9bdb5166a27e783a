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
  # build Qt in time: image formats beyond PNG, PDF and ODF writing, MDI,
  # the second Windows platform plugin (Direct2D 1.1: Direct2D itself is
  # needed by the DirectWrite font loader). The graphics view stays: the
  # Windows 11 style draws its shadows with its effects.
  -no-gif -no-ico -no-libjpeg -no-feature-pdf -no-feature-textodfwriter
  -no-feature-mdiarea -no-feature-direct2d1_1
)

# Our changes to Qt, applied after Debian's and shipped with the DLLs; a
# change of them rebuilds Qt too.
qt_patches=()
for _p in "$src"/windows/qt-patches/*.patch; do [ -e "$_p" ] && qt_patches+=("$_p"); done
unset _p

# The folders that hold the compiler's run-time DLLs (C++, libgcc, threads).
mingw_runtime_dirs() {
  local gcc
  gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  echo "$gcc;/usr/x86_64-w64-mingw32/lib"
}

# The Debian version of the machine's own Qt: the source built for Windows is
# of the same version as the host tools (moc, rcc, uic) that build it.
machine_qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }

# Where built Qts are kept, outside any build tree, so that a fresh clone (as
# CI's is) finds the one its stamp names; a user who cannot write to
# /var/cache keeps them in their own cache.
qt_cache_dir() {
  if [ -n "${HUEVANE_QT_CACHE:-}" ]; then
    echo "$HUEVANE_QT_CACHE"
  elif mkdir -p /var/cache/huevane/qt-windows 2>/dev/null && [ -w /var/cache/huevane/qt-windows ]; then
    echo /var/cache/huevane/qt-windows
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/huevane/qt-windows"
  fi
}

# The stamp of a Qt build: everything its DLLs follow from. A change of any
# of it builds Qt anew, into a folder of its own.
qt_stamp() {
  {
    printf '%s\n' "${qt_configure_options[@]}"
    cat "$src/cmake/mingw-w64.cmake" "${qt_patches[@]}"
    machine_qt_version
    dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix qt6-translations-l10n
    # The layout of the folder this function makes.
    echo 2
  } | sha256sum | cut -c1-16
}

# The deb-src lines for the machine's own Debian archives, each suite and
# component apt reads binary packages from (the release's, its updates',
# its security fixes'): the source of the installed Qt is in one of them.
qt_source_list() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u |
    while read -r uri release component; do
      echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $release $component"
    done
}

# build_qt_for_windows JOBS: prints the folder Qt for Windows is installed in,
# built there first unless it is there already. Its build's output goes to
# stderr. Two builds of the same stamp at once wait for each other.
build_qt_for_windows() {
  local jobs=$1 cache stamp qt work
  cache=$(qt_cache_dir)
  stamp=$(qt_stamp)
  qt=$cache/$stamp
  mkdir -p "$cache"
  exec 9>"$qt.lock"
  flock 9
  if [ -f "$qt/huevane-qt.stamp" ]; then
    echo "Qt for Windows: reusing $qt" >&2
    exec 9>&-
    echo "$qt"
    return
  fi
  echo "Qt for Windows: building Qt $(machine_qt_version) into $qt" >&2
  work=$qt.build
  rm -rf "$qt" "$work"
  # What a build of another stamp left when it failed or was stopped; one
  # that is under way holds its lock.
  local other
  for other in "$cache"/*.build; do
    [ -d "$other" ] || continue
    (exec 8>"${other%.build}.lock" && flock -n 8 && rm -rf "$other") || true
  done
  mkdir -p "$work/apt/lists/partial" "$work/build"

  # The source through a list of our own: the machine's apt sources stay as
  # they are, with or without deb-src lines.
  local apt=$work/apt
  qt_source_list >"$apt/sources.list"
  local opts=(-q -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  { apt-get "${opts[@]}" update &&
    (cd "$work" && apt-get "${opts[@]}" source --download-only "qt6-base=$(machine_qt_version)" &&
       dpkg-source -x qt6-base_*.dsc qtbase >/dev/null); } >&2 || return 1
  local patch
  for patch in "${qt_patches[@]}"; do
    patch -d "$work/qtbase" -p1 --forward --quiet <"$patch" >&2 || { echo "cannot apply $patch" >&2; return 1; }
  done

  # Qt's host tools (moc, rcc, uic) are Debian's: the source is of their version.
  local t0=$SECONDS
  (cd "$work/build" && nice -n 10 "$work/qtbase/configure" -prefix "$qt" \
     "${qt_configure_options[@]}" -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
     -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" >configure.log 2>&1) \
    || { tail -n 40 "$work/build/configure.log" >&2; return 1; }
  # At most eight jobs and a lower priority: the machine is shared.
  nice -n 10 cmake --build "$work/build" --parallel "$(( jobs < 8 ? jobs : 8 ))" >"$work/build/build.log" 2>&1 \
    || { grep -B2 -A20 'FAILED' "$work/build/build.log" | head -n 80 >&2; return 1; }
  cmake --install "$work/build" >/dev/null
  # Shipped with the program beside Qt's DLLs: Qt's licences, Debian's
  # record of them, and which source this is.
  cp -r "$work/qtbase/LICENSES" "$qt/LICENSES"
  cp "$work/qtbase/debian/copyright" "$qt/LICENSES/debian-copyright.txt"
  machine_qt_version >"$qt/qt6-base.version"
  # Qt's own catalogues are Debian's (qt6-translations-l10n, the same Qt).
  mkdir -p "$qt/translations"
  cp /usr/share/qt6/translations/qtbase_*.qm "$qt/translations/"
  echo "Qt for Windows: built in $(( (SECONDS - t0) / 60 )) min $(( (SECONDS - t0) % 60 )) s with $(( jobs < 8 ? jobs : 8 )) jobs" >&2
  echo "$stamp" >"$qt/huevane-qt.stamp"
  rm -rf "$work"
  exec 9>&-
  echo "$qt"
}
