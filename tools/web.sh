#!/usr/bin/env bash
# Builds the game for the web into build/web with Debian's emscripten: the libraries from
# Debian's own source packages (built once and kept in build/web/deps), then the app.
# `tools/web.sh --serve [PORT]` builds, then serves build/web/page on localhost (default 8060);
# `tools/web.sh --test` builds, then plays the page in headless Chromium (tests/web/page_test.mjs).
# VEXO_WEB_JOBS sets the build's parallel jobs (default 4); VEXO_WEB_PACKER names an asset
# packer already built for this machine (a desktop build's vexo_bundle) instead of building one.
# Exit status 75: what the build needs from outside could not be had (the web toolchain from
# apt, or the libraries' source packages from the archive); nothing was built, and the reason
# is the last line printed and in build/web/unavailable.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
web="$root/build/web"
deps="$web/deps"
jobs="${VEXO_WEB_JOBS:-4}"
packer="${VEXO_WEB_PACKER:-}"
serve=""
test=""
port=8060
case "${1:-}" in
  --serve) serve=1; port="${2:-$port}" ;;
  --test) test=1 ;;
  "") ;;
  *) echo "usage: tools/web.sh [--serve [PORT] | --test]" >&2; exit 2 ;;
esac

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
mkdir -p "$web"
rm -f "$web/unavailable"
unavailable() {
  echo "$*" > "$web/unavailable"
  echo "tools/web.sh: $* (nothing was built)" >&2
  exit 75
}
started=$SECONDS
took() { echo "$1 in $((SECONDS - started)) s"; started=$SECONDS; }

# ---- the toolchain, and the desktop packages (the asset packer runs natively) ----
"$root/tools/setup.sh"
need=()
for p in emscripten binaryen node-acorn chromium dpkg-dev python3 fonttools; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  $sudo apt-get update -q || unavailable "apt could not update its package lists"
  $sudo apt-get install -y -q --no-install-recommends "${need[@]}" ||
    unavailable "apt could not install the web toolchain (${need[*]})"
  took "Web toolchain installed"
fi

# Debian's emscripten: its JavaScript tools find acorn only through NODE_PATH, and its own
# cache is frozen (read-only), so it gets a configuration of its own with a cache it may fill.
export NODE_PATH=/usr/share/nodejs
export EM_CONFIG="$web/emscripten.config"
export EM_CACHE="$web/emcache"
if [ ! -f "$EM_CONFIG" ]; then
  grep -v '^FROZEN_CACHE' /usr/share/emscripten/.emscripten > "$EM_CONFIG"
  echo "CACHE = '$EM_CACHE'" >> "$EM_CONFIG"
fi
if [ ! -f "$EM_CACHE/.copied" ]; then
  # Start from the prebuilt system libraries; emscripten adds what is missing as it goes.
  rm -rf "$EM_CACHE" && mkdir -p "$EM_CACHE"
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
  touch "$EM_CACHE/.copied"
fi

# ---- the libraries' sources, from Debian's source packages ----
# apt-get source needs deb-src entries: the same archives, suites and keys as the machine's
# own Debian entries, only of the source type.
ensure_source_entries() {
  local list=/etc/apt/sources.list.d/vexo-web-src.sources
  [ -f "$list" ] && return 0
  if ! python3 - "$list" <<'EOF' | $sudo tee "$list" > /dev/null
import glob, re, sys
stanzas = []
for path in glob.glob('/etc/apt/sources.list.d/*.sources'):
    if path == sys.argv[1]:
        continue
    for block in open(path).read().split('\n\n'):
        fields = {}
        for line in block.splitlines():
            m = re.match(r'^([A-Za-z-]+):\s*(.*)$', line)
            if m:
                fields[m.group(1)] = m.group(2)
        if 'deb' in fields.get('Types', '').split() and 'debian' in fields.get('Signed-By', '') + fields.get('URIs', ''):
            if fields.get('Enabled', 'yes') != 'no':
                stanzas.append(fields)
for path in ['/etc/apt/sources.list'] + glob.glob('/etc/apt/sources.list.d/*.list'):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        parts = line.split('#')[0].split()
        if len(parts) >= 4 and parts[0] == 'deb' and 'debian' in parts[1]:
            options = ''
            if parts[1].startswith('['):
                options, parts = parts[1], [parts[0]] + parts[2:]
            stanzas.append({'URIs': parts[1], 'Suites': parts[2], 'Components': ' '.join(parts[3:])})
if not stanzas:
    sys.exit(1)
for s in stanzas:
    print('Types: deb-src')
    for key in ('URIs', 'Suites', 'Components', 'Signed-By'):
        if key in s:
            print(f'{key}: {s[key]}')
    print()
EOF
  then
    $sudo rm -f "$list"
    unavailable "the machine's apt sources have no Debian entry to derive a source entry from"
  fi
  $sudo apt-get update -q || { $sudo rm -f "$list"; unavailable "apt could not read the Debian source lists"; }
}

# source package → the folder it unpacks to (found by the package's name prefix)
sources=(libsdl2 libsdl2-image libsdl2-ttf freetype libsdl2-mixer box2d pugixml libpng1.6 zlib)
fetch_sources() {
  mkdir -p "$deps/src"
  local missing=()
  for s in "${sources[@]}"; do
    [ -f "$deps/src/$s.unpacked" ] || missing+=("$s")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  ensure_source_entries
  for s in "${missing[@]}"; do
    rm -rf "$deps/src/$s" && mkdir -p "$deps/src/$s"
    # The newest version first; an archive may list a version it no longer serves.
    local got=""
    for v in "" $(apt-cache showsrc "$s" | sed -n 's/^Version: //p' | sort -rV); do
      rm -f "$deps/src/$s"/*
      if (cd "$deps/src/$s" && apt-get source -q --download-only "$s${v:+=$v}" > "$deps/src/$s.log" 2>&1); then
        got=1 && break
      fi
    done
    [ -n "$got" ] || { cat "$deps/src/$s.log"; unavailable "the Debian archive did not serve the source package $s"; }
    (cd "$deps/src/$s" && dpkg-source --no-check -x ./*.dsc tree > /dev/null)
    touch "$deps/src/$s.unpacked"
  done
  took "Library sources fetched"
}

prefix="$deps/prefix"
# The game saves and rasterises on threads of its own: everything is built for shared memory.
web_flags="-pthread"
cmake_lib() {  # name, then CMake options
  local name="$1"; shift
  [ -f "$deps/$name.built" ] && return 0
  echo "Building $name for the web"
  rm -rf "$deps/build/$name"
  emcmake cmake -S "$deps/src/$name/tree" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$web_flags" -DCMAKE_CXX_FLAGS="$web_flags -fexceptions" "$@" > "$deps/$name.log" 2>&1 || { tail -30 "$deps/$name.log"; exit 1; }
  cmake --build "$deps/build/$name" -j "$jobs" >> "$deps/$name.log" 2>&1 || { tail -30 "$deps/$name.log"; exit 1; }
  cmake --install "$deps/build/$name" >> "$deps/$name.log" 2>&1
  touch "$deps/$name.built"
}

zlib_lib() {  # zlib's CMake wants Windows resources even off Windows: its own configure
  [ -f "$deps/zlib.built" ] && return 0
  echo "Building zlib for the web"
  rm -rf "$deps/build/zlib" && mkdir -p "$deps/build" && cp -a "$deps/src/zlib/tree" "$deps/build/zlib"
  (cd "$deps/build/zlib" && CFLAGS="-O2 $web_flags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" install) > "$deps/zlib.log" 2>&1 || { tail -30 "$deps/zlib.log"; exit 1; }
  touch "$deps/zlib.built"
}

# Each library's own configure checks run one after another and take most of the time, so
# the chains that do not wait for each other run side by side. SDL would put a ccache found
# on the machine in front of emcc, which then runs twice for every file.
build_libraries() {
  local start=$SECONDS
  run_side_by_side \
    "zlib_lib && cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
       -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT=$prefix -DM_LIBRARY= &&
     cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
       -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON" \
    "cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_CCACHE=OFF" \
    "cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &&
     cmake_lib pugixml -DPUGIXML_BUILD_TESTS=OFF"
  # SDL's own libraries, on SDL and on the chains above.
  run_side_by_side \
    "cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF" \
    "cmake_lib libsdl2-image $image_options" \
    "cmake_lib libsdl2-mixer $mixer_options"
  # The header-only libraries come from the desktop's packages, as they are.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -a /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
  cp -a /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"
  echo "Web libraries ready in $((SECONDS - start)) s"
  started=$SECONDS
}
# Pictures: PNG through libpng (it also writes them), SVG by the built-in nanosvg.
image_options="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
# Sound: WAV, and OGG through the built-in stb_vorbis.
mixer_options="-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF"

# Runs each argument (a command line) at once in a subshell; fails if any of them failed,
# after all have ended.
run_side_by_side() {
  local pids=() failed=0
  for chain in "$@"; do
    (eval "$chain") &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
}

# ---- the asset packer, built for this machine: it runs during the web build ----
build_packer() {
  if [ -n "$packer" ]; then
    [ -x "$packer" ] || { echo "VEXO_WEB_PACKER: no packer at $packer" >&2; exit 1; }
    packer="$(cd "$(dirname "$packer")" && pwd)/$(basename "$packer")"
    return 0
  fi
  echo "Building the asset packer"
  packer="$web/host/vexo_bundle"
  cmake -S "$root" -B "$web/host" -DCMAKE_BUILD_TYPE=Release -DVEXO_BUILD_TESTS=OFF > "$web/host.log" 2>&1 &&
    cmake --build "$web/host" --target vexo_bundle -j "$jobs" >> "$web/host.log" 2>&1 ||
    { tail -30 "$web/host.log"; exit 1; }
  took "Asset packer built"
}

# ---- the page ----
build_page() {
  echo "Building the page"
  local start=$SECONDS
  (cd "$root" && cmake --preset web -DVEXO_BUNDLER="$packer" > "$web/app.log" 2>&1 && cmake --build --preset web -j "$jobs" >> "$web/app.log" 2>&1) ||
    { grep -E "error|Error" "$web/app.log" | head -30; exit 1; }
  mkdir -p "$web/page"
  cp "$web/app/vexo.html" "$web/page/index.html"
  cp "$web/app/vexo.js" "$web/app/vexo.wasm" "$web/app/vexo.data" "$web/app/vexo.worker.js" "$web/page/"
  local size
  size=$(cat "$web/page"/* | gzip -9 | wc -c)
  echo "Page ready in $((SECONDS - start)) s: $web/page ($((size / 1024)) KiB gzipped)"
}

fetch_sources
build_libraries
build_packer
build_page
if [ -n "$test" ]; then
  started=$SECONDS
  status=0
  node "$root/tests/web/page_test.mjs" "$web/page" "$web/test" || status=$?
  took "Page test run"
  exit "$status"
fi
if [ -n "$serve" ]; then
  echo "Serving on http://localhost:$port/ (Ctrl+C stops)"
  exec python3 "$root/tools/web_serve.py" "$web/page" "$port"
fi
