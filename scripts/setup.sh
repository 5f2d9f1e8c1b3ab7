#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks (when run as root). Sourced by
# run.sh and test.sh: `source scripts/setup.sh program` installs what the
# program's build needs, `source scripts/setup.sh tests` that and the test
# tooling as well.
set -euo pipefail

# The program: a compiler, CMake, Ninja, Qt 6 Widgets (whose CMake files find
# XKB through pkg-config) and a font to draw with.
program_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-dejavu-core)
# The tests, benchmarks and fuzz targets: GoogleTest, Google Benchmark, GMP
# (the reference), a virtual X server and its tools, xcb for the benchmark that
# watches the real window, clang for libFuzzer, and qemu-user for the numeric
# tests on an emulated processor without AVX-512.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev xvfb xauth xdotool xclip libxcb1-dev clang
               qemu-user)

# install_missing <package...>: installs those that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages (run as root to install them): ${missing[*]}" >&2
  fi
}

case "${1:-}" in
  program)
    install_missing "${program_packages[@]}" ;;
  tests)
    install_missing "${program_packages[@]}" "${test_packages[@]}"
    # libFuzzer's runtime is the one of the installed clang's major version.
    if command -v clang >/dev/null; then
      install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
    fi ;;
  *)
    echo "usage: source scripts/setup.sh program|tests" >&2
    return 2 ;;
esac
