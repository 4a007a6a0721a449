# Debian packages the program and its tests need, every tool the scripts call
# included; sourced by the other scripts. Installs only what is missing, through sudo when not root.
KELLY_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n fonts-dejavu-core
    libxkbcommon-dev
)
KELLY_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils libx11-dev
    openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    clang libclang-rt-14-dev locales-all
    clang-format clang-tidy appstream desktop-file-utils dpkg-dev file lintian
    git binutils man-db
)

# ensure_packages NAME...: installs those of the named packages that are missing.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
