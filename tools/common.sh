# Shared by ./run and ./test, which call these from the project's root.

say() { printf '%s\n' "$*" >&2; }
fail() { say "$*"; exit 1; }

# How many jobs run at once, for a machine with little memory or one that others share: CMAKE_BUILD_PARALLEL_LEVEL=n
# (as CMake's own builds read it) for the builds and the tests, CTEST_PARALLEL_LEVEL=n (as CTest reads it) for the
# tests alone. Without them, ninja takes its own number and the tests one a processor.
for variable in CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL; do
    [[ ${!variable:-1} =~ ^[1-9][0-9]*$ ]] || fail "$variable must be a number of jobs, such as 2, not \"${!variable}\"."
done
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-}
test_jobs=${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}

# install_packages [test]: installs what is missing of packages.txt; with "test", also what follows "[test]".
install_packages() {
    local wanted installed missing root=()
    wanted=$(sed -e '/^#/d' -e '/^$/d' -e "/^\[test\]/$([ "${1:-}" = test ] && echo d || echo Q)" packages.txt)
    command -v dpkg-query >/dev/null || { say "This is not Debian: install the equivalents of packages.txt yourself."; return; }
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' || true)
    missing=$(grep -vxF -e "$installed" <<<"$wanted" || true)
    [ -n "$missing" ] || return 0

    say "Installing" $missing
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo here. Install those packages as root, then try again."
        root=(sudo)
    fi
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" ${build_jobs:+-j "$build_jobs"} "$@" >&2
}
