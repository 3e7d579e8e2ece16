# Sourced by the run and test scripts: installs what a fresh Debian 12 machine lacks.
DORL_PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev xvfb xauth"

dorl_install_deps() {
    local missing=()
    for package in $DORL_PACKAGES; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install ${missing[*]}"
        return 1
    fi
}
