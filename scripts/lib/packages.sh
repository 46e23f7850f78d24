# shellcheck shell=sh
# Sourced by the scripts that install Debian packages for themselves.
# Messages go to standard error: the scripts' standard output is an answer
# that their callers read.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Prints, space-separated, those of the given packages that are not installed.
missing_packages() {
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            printf ' %s' "$package"
        fi
    done
}

# Installs those of the given packages that are missing, without their
# recommendations; does nothing, and reaches no server, when all are there.
# Another apt run on the machine is waited for rather than failed on.
install_packages() {
    missing="$(missing_packages "$@")"
    [ -n "$missing" ] || return 0
    echo "installing$missing" >&2
    as_root apt-get -o DPkg::Lock::Timeout=600 update >&2
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y --no-install-recommends $missing >&2
}
