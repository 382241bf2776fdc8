#!/usr/bin/env bash
# Sets up, builds and runs Dromik on Debian 12.
#   ./build.sh run    install what is missing, build, start the sandbox back end and the program
#   ./build.sh test   install what is missing, build, run every test headless
#   ./build.sh build  install what is missing and build only
#   ./build.sh bench  install what is missing, build optimised and run the benchmarks
set -euo pipefail

cd "$(dirname "$0")"
ROOT=$(pwd)
PRESET=${DROMIK_PRESET:-dev}
BUILD_DIR="$ROOT/build/$PRESET"

PACKAGES=(
  g++ clang cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-dialogs qml6-module-qttest qml6-module-qt5compat-graphicaleffects
  qcoro-qt6-dev nlohmann-json3-dev zlib1g-dev qt6-translations-l10n
  qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-good
  libquazip1-qt6-dev fonts-material-design-icons-iconfont libcpp-httplib-dev python3-openpyxl curl
  fonts-liberation2 poppler-utils
  xvfb xauth libgl1-mesa-dri clang-format
  dbus at-spi2-core python3-pyatspi
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine64
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# ccache caches the units built on a precompiled header only when told to overlook its defines and times; it
# takes a unit's headers from the compiler's dependency list instead of running the preprocessor once more.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
# Paths under the checkout, and the build folder a unit compiles in, are hashed relative to the checkout: clones
# of the project in other folders share one cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

configure_and_build() {
  cmake --preset "$PRESET"
  cmake --build --preset "$PRESET"
}

cmd=${1:-}
case "$cmd" in
  build)
    install_missing
    configure_and_build
    ;;
  test)
    install_missing
    configure_and_build
    export QT_QPA_PLATFORM=offscreen
    ctest --preset "$PRESET"
    ;;
  bench)
    install_missing
    PRESET=release
    BUILD_DIR="$ROOT/build/$PRESET"
    configure_and_build
    # The start-up and screen benchmarks draw real frames: on a virtual display when there is none. Without
    # -noreset, the server signals xvfb-run each time its last client leaves, which can turn a benchmark's
    # exit code into xvfb-run's 5 ("problem while cleaning up").
    display=()
    [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && display=(xvfb-run -a -s "-screen 0 1600x1000x24 -noreset")
    failed=()
    for b in "$BUILD_DIR"/bench/bench_*; do
      [ -f "$b" ] && [ -x "$b" ] || continue # the glob also matches the benchmarks' build folders
      "${display[@]}" "$b" || failed+=("$(basename "$b")")
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "Benchmarks that failed: ${failed[*]}" >&2
      exit 1
    fi
    ;;
  run)
    install_missing
    configure_and_build
    # The local sandbox back end that assets/.env points at; stopped when the program exits. With
    # SANDBOX_SLOW_WRITES=<ms> it answers every write that late (to try a screen with a send still out).
    SANDBOX_PORT=8731
    sandbox_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$SANDBOX_PORT") 2>/dev/null; }
    if sandbox_answers; then
      echo "Port $SANDBOX_PORT is already in use (an earlier sandbox?); the program will talk to it."
    else
      "$BUILD_DIR/tests/fakebackend/dromik_sandbox" --port "$SANDBOX_PORT" \
        ${SANDBOX_SLOW_WRITES:+--slow-writes "$SANDBOX_SLOW_WRITES"} &
      sandbox_pid=$!
      trap 'kill "$sandbox_pid" 2>/dev/null; wait "$sandbox_pid" 2>/dev/null || true' EXIT
      for _ in $(seq 50); do
        sandbox_answers && break
        kill -0 "$sandbox_pid" 2>/dev/null || break
        sleep 0.1
      done
      sandbox_answers || echo "The sandbox back end does not answer on port $SANDBOX_PORT; starting the program anyway." >&2
    fi
    "$BUILD_DIR/host/dromik" "${@:2}"
    ;;
  *)
    echo "usage: $0 run|test|build|bench" >&2
    exit 2
    ;;
esac
