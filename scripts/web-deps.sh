#!/usr/bin/env bash
# Builds the libraries the game links, once, for WebAssembly, from Debian's own source packages, into a
# cache outside the build tree that every later web build reuses. Emscripten's "ports" fetch their
# sources from elsewhere at build time, so none of them is used: the sources come through apt, the same
# way the desktop build's libraries do.
#
#   scripts/web-deps.sh            builds what is missing and prints the prefix
#   scripts/web-deps.sh --prefix   only prints the prefix it would use
#
# The prefix is ${ROCKROLL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rockroll-web}/<key>, where the key
# changes with this script, the compiler and the variant (threads or not), so a change to any of them
# builds afresh beside the old one instead of mixing objects.
set -euo pipefail

variant=${WEB_VARIANT:-st}   # st: one thread; mt: built with -pthread
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${ROCKROLL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rockroll-web}
emcc_version=$(emcc --version 2>/dev/null | head -1 || echo none)
key=$( { cat "$0"; echo "$emcc_version"; echo "$variant"; } | sha256sum | cut -c1-16)
prefix=$cache_root/$variant-$key

if [ "${1:-}" = "--prefix" ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "web-deps: $*" >&2; }

# Debian's emcc runs its JavaScript passes with the system node, whose modules live in /usr/share/nodejs;
# newer node's own fetch gets in the way of the generated loader.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch"

# The source packages come from Debian's deb-src lines; a machine with only binary lines gets them.
ensure_deb_src() {
  if apt-get source --print-uris -qq zlib 2>/dev/null | grep -q dsc; then return; fi
  if [ "$(id -u)" -ne 0 ]; then
    log "apt has no deb-src entry; as root add one (Types: deb-src) and run apt-get update"
    exit 1
  fi
  log "adding a deb-src entry for the distribution's sources"
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  cat > /etc/apt/sources.list.d/rockroll-web-src.sources <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get -o DPkg::Lock::Timeout=600 update -qq
}

work=$(mktemp -d "${TMPDIR:-/tmp}/rockroll-web-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A build that stopped half-way is started again from nothing: "done" is written last.
stage=$prefix
rm -rf "$stage"
mkdir -p "$stage/include" "$stage/lib"

jobs=${JOBS:-$(nproc)}
common_flags="-O2"
size_flags="-Os"
if [ "$variant" = mt ]; then
  common_flags="$common_flags -pthread"
  size_flags="$size_flags -pthread"
fi

# Unpacks one source package (with Debian's patches applied) and prints its folder.
fetch() {
  (cd "$work" && apt-get source -qq "$1" >/dev/null 2>&1) || { log "apt-get source $1 failed"; exit 1; }
  find "$work" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -1
}

cmake_build() {  # source dir, flags, cmake options...
  local src=$1 flags=$2
  shift 2
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@" >"$src/configure.log" 2>&1 ||
    { tail -30 "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/build-web" -j "$jobs" >"$src/build.log" 2>&1 || { tail -30 "$src/build.log" >&2; exit 1; }
  cmake --install "$src/build-web" >/dev/null
}

ensure_deb_src
log "building into $prefix"

# libogg's CMake build measures type sizes by running test programs, which a cross build cannot do;
# its two files are compiled here with the sizes WebAssembly has.
log libogg
src=$(fetch libogg libogg-)
mkdir -p "$stage/include/ogg"
sed -e 's/@INCLUDE_INTTYPES_H@/0/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/0/' \
  -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
  -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' "$src/include/ogg/config_types.h.in" >"$stage/include/ogg/config_types.h"
cp "$src/include/ogg/ogg.h" "$src/include/ogg/os_types.h" "$stage/include/ogg/"
for f in bitwise framing; do emcc $common_flags -I"$stage/include" -c "$src/src/$f.c" -o "$work/ogg-$f.o"; done
emar rcs "$stage/lib/libogg.a" "$work"/ogg-*.o

# Opus's own build files either miss a part in Debian's tree (CMake) or cannot cross-compile to this
# target (autoconf); its source lists are plain make variables, compiled here as its floating-point build.
mk_list() {  # file variable: the files a make variable of the source lists names
  sed -n "/^$2 = /,/^\$/p" "$1" | sed -e "s/^$2 = //" -e 's/\\$//' | tr -s ' \n' '\n' | grep '\.c$'
}
log opus
src=$(fetch opus opus-)
{
  mk_list "$src/celt_sources.mk" CELT_SOURCES
  mk_list "$src/silk_sources.mk" SILK_SOURCES
  mk_list "$src/silk_sources.mk" SILK_SOURCES_FLOAT
  mk_list "$src/opus_sources.mk" OPUS_SOURCES
  mk_list "$src/opus_sources.mk" OPUS_SOURCES_FLOAT
} >"$work/opus-files"
mkdir -p "$work/opus-obj"
(cd "$src" && xargs -P "$jobs" -I{} sh -c 'emcc '"$common_flags"' -DOPUS_BUILD -DUSE_ALLOCA -DHAVE_LRINTF -DHAVE_LRINT \
  -Iinclude -Icelt -Isilk -Isilk/float -c {} -o '"$work"'/opus-obj/$(echo {} | tr / _).o' <"$work/opus-files")
emar rcs "$stage/lib/libopus.a" "$work"/opus-obj/*.o
mkdir -p "$stage/include/opus"
cp "$src"/include/*.h "$stage/include/opus/"

# opusfile has no CMake build in this version; its decoder is four files, and the network half is left out.
log opusfile
src=$(fetch opusfile opusfile-)
mkdir -p "$stage/include/opus"
for f in info internal opusfile stream; do
  emcc $common_flags -DOP_DISABLE_HTTP -DOP_DISABLE_DOCS -I"$src/include" -I"$stage/include/opus" -I"$stage/include" \
    -c "$src/src/$f.c" -o "$work/opusfile-$f.o"
done
emar rcs "$stage/lib/libopusfile.a" "$work"/opusfile-*.o
cp "$src/include/opusfile.h" "$stage/include/opus/"

log freetype
src=$(fetch freetype freetype-)
# Only the formats and renderers the interface uses: TrueType outlines drawn as distance fields.
cat >"$src/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_sdf_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_bitmap_sdf_renderer_class )
EOF
cmake_build "$src" "$size_flags" -DCMAKE_BUILD_TYPE=MinSizeRel -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1 -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON

log bullet
src=$(fetch bullet bullet)
cmake_build "$src" "$common_flags" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
  -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_BULLET3=OFF

log fmt
src=$(fetch fmtlib fmtlib-)
cmake_build "$src" "$common_flags" -DFMT_DOC=OFF -DFMT_TEST=OFF

log sdl2
src=$(fetch libsdl2 libsdl2-)
cmake_build "$src" "$common_flags" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=$([ "$variant" = mt ] && echo ON || echo OFF) \
  -DSDL_THREADS=$([ "$variant" = mt ] && echo ON || echo OFF)

# SQLite's tree makes its one-file amalgamation with the host's compiler and tclsh; only that file is
# compiled for the page, without the parts the store never calls.
log sqlite3
src=$(fetch sqlite3 sqlite3-)
(cd "$src" && ./configure >/dev/null 2>&1 && make -j "$jobs" sqlite3.c >/dev/null 2>&1) || { log "sqlite amalgamation failed"; exit 1; }
emcc $size_flags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=$([ "$variant" = mt ] && echo 1 || echo 0) \
  -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_TCL_VARIABLE \
  -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_UTF16 \
  -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_TRACE \
  -c "$src/sqlite3.c" -o "$work/sqlite3.o"
emar rcs "$stage/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$src/sqlite3.h" "$stage/include/"

# Header-only libraries come from the same Debian packages the desktop build uses, copied so the page's
# compiler never looks into the host's /usr/include.
log headers
cp -r /usr/include/glm "$stage/include/"
cp -r /usr/include/nlohmann "$stage/include/"
mkdir -p "$stage/include/stb"
cp /usr/include/stb/stb_image_write.h /usr/include/stb/stb_image.h "$stage/include/stb/" 2>/dev/null || true

touch "$stage/done"
# Builds for an older script or compiler are of no further use.
for old in "$cache_root/$variant"-*; do
  [ "$old" = "$prefix" ] || rm -rf "$old"
done
log "done"
echo "$prefix"
