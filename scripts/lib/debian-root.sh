# shellcheck shell=sh
# Sourced by the scripts that build or run the portable Linux program in
# Debian roots of other releases: making a root with debootstrap from the
# machine's own archive entries, keying it, and running commands in it.
# Needs lib/debian-sources.sh sourced first.

# The archive of release $1 (its main suite), as the machine's entries give it.
release_archive() {
    archive="$(release_entries "$1" | awk -v suite="$1" '$2 == suite { print $1; exit }')"
    if [ -z "$archive" ]; then
        echo "debian-root: no entry of this machine's apt sources gives an archive for $1" >&2
        return 1
    fi
    echo "$archive"
}

# A digest of what a root of release $1 is made from: the signed index of
# its main suite, which fixes the version of every package in it.
release_digest() {
    index="$(mktemp)"
    if ! /usr/lib/apt/apt-helper download-file "$(release_archive "$1")/dists/$1/InRelease" \
        "$index" >/dev/null 2>&1; then
        rm -f "$index"
        echo "debian-root: cannot fetch the index of $1" >&2
        return 1
    fi
    sha256sum <"$index" | cut -c1-16
    rm -f "$index"
}

# Makes a minimal root of release $1 in folder $2 with the packages of the
# comma-separated list $3, from the main suite only, so that the root is
# what its digest says. Its apt sources are that suite.
make_root() {
    make_root_archive="$(release_archive "$1")" || return 1
    # In a mount namespace of its own: what debootstrap mounts in the root
    # goes away with it, even when it fails half-way.
    unshare --mount --propagation private debootstrap --variant=minbase --include="$3" \
        --keyring=/usr/share/keyrings/debian-archive-keyring.gpg "$1" "$2" "$make_root_archive" ||
        return 1
    echo "deb $make_root_archive $1 main" >"$2/etc/apt/sources.list"
    # No services start in a root.
    printf '#!/bin/sh\nexit 101\n' >"$2/usr/sbin/policy-rc.d"
    chmod +x "$2/usr/sbin/policy-rc.d"
    # Downloaded packages are not kept.
    rm -rf "$2"/var/cache/apt/archives/*.deb "$2/debootstrap"
}

# in_root [-b HOST_FOLDER:ROOT_FOLDER]... ROOT COMMAND...
# Runs the command in ROOT, in a mount namespace of its own, so that its
# mounts (the kernel's /proc, the machine's /dev and the folders given) end
# with it. The command keeps the process: its id is the caller's child's.
in_root() {
    # Names of their own: a function's variables are the caller's too.
    in_root_binds=""
    while [ "$1" = -b ]; do
        in_root_binds="$in_root_binds $2"
        shift 2
    done
    in_root_folder="$1"
    shift
    # shellcheck disable=SC2016
    unshare --mount --propagation private sh -c '
        set -e
        root="$1" binds="$2"
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        for bind in $binds; do
            mkdir -p "$root${bind#*:}"
            mount --bind "${bind%%:*}" "$root${bind#*:}"
        done
        exec chroot "$root" "$@"
    ' in_root "$in_root_folder" "$in_root_binds" "$@"
}
