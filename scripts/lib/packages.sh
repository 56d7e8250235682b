# Installs the Debian packages a command needs, or says how to. Sourced by the scripts.

# What building the calculator needs on a fresh Debian 12 machine; the fonts give the captions
# the widths the window was laid out for (Liberation) and the error box the pictures of control
# characters (FreeFont), Qt's translations its own texts in the user's language; the X11 and
# XCB headers for the window manager's frame on X11; rsvg-convert renders the icon's sizes
# from its drawing; Qt SVG draws pairfield-solve's vector pictures; Qt's linguist tools and
# gettext's msgfmt compile its translation into a message catalogue; zlib compresses its PNG
# pictures.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev libx11-dev libxcb1-dev fonts-liberation2 fonts-freefont-ttf
                qt6-translations-l10n librsvg2-bin qt6-svg-dev qt6-tools-dev qt6-l10n-tools gettext zlib1g-dev)
# What running it on a Wayland desktop adds: Qt's native Wayland support. An X11 session needs
# nothing more.
WAYLAND_PACKAGES=(qt6-wayland)
# What the tests and benchmarks add: the layout checker and the test frameworks; an X server with a window manager and
# the tools that drive the real program end to end; a session bus and the accessibility bus on
# it, as a screen reader's desktop has them; what makes the Debian package and checks it as a
# distribution and a software centre would; and the C library's locales, of which the tests
# generate the Russian one, and its messages in Russian.
TEST_PACKAGES=(clang-format libgtest-dev libbenchmark-dev groff-base xvfb xauth openbox x11-utils xdotool xclip locales libc-l10n
               dbus-daemon at-spi2-core
               desktop-file-utils dpkg-dev file lintian appstream appstream-compose)
# What the fuzzing build adds: clang with libFuzzer and the sanitizers' runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || echo "$package"
    done
}

# ensure_packages NAME...: installs the missing ones as root; otherwise prints the exact
# commands to run, with sudo or as root, the same as root would run them, and stops.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        echo "or, as root (su -):" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    # Another installation under way holds the package database: wait for it, up to 5 minutes.
    apt-get -o DPkg::Lock::Timeout=300 update -q >/dev/null
    apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# configure_and_build DIR [CMAKE ARGUMENTS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)" >/dev/null
}
