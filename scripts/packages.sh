# Sourced by ./play and ./check: the Debian 12 packages that each needs.

play_packages=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
    libgles-dev libegl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libzip-dev libcli11-dev libfmt-dev
)

check_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev libbenchmark-dev libx11-dev
    git clang-format clang-tidy xvfb xauth xdotool x11-apps imagemagick
)

install_missing() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
