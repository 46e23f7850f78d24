# shellcheck shell=sh
# Sourced by scripts/windows-toolchain: deb-src entries made from the
# machine's own Debian entries, so that the project names no server.

# Writes into folder $1 an empty sources.list and, in sources.list.d, a
# deb-src twin of every enabled deb entry of this release in folder $2
# (/etc/apt by default): an entry whose suite is the release's code name, or
# that name with -updates, -security and the like. Each keeps its options,
# such as Signed-By. Reads one-line .list files and deb822 .sources files.
write_source_entries() {
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    if [ -z "$codename" ]; then
        echo "windows-toolchain: /etc/os-release names no release" >&2
        return 1
    fi
    etc="${2:-/etc/apt}"
    mkdir -p "$1/sources.list.d"
    : >"$1/sources.list"
    one_line=""
    for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
        [ -f "$file" ] && one_line="$one_line $file"
    done
    # shellcheck disable=SC2086
    awk -v codename="$codename" '
        function ours(suite) {
            return suite == codename || index(suite, codename "-") == 1 ||
                index(suite, codename "/") == 1
        }
        { sub(/#.*/, "") }
        $1 == "deb" {
            # deb [ options ] uri suite component...
            line = $0
            sub(/^[ \t]*deb/, "deb-src", line)
            rest = $0
            if (match(rest, /\[[^]]*\]/)) rest = substr(rest, RSTART + RLENGTH)
            else sub(/^[ \t]*deb/, "", rest)
            k = split(rest, word, /[ \t]+/)
            n = 0
            for (i = 1; i <= k; i++) if (word[i] != "") field[++n] = word[i]
            if (n >= 2 && ours(field[2])) print line
        }
    ' /dev/null $one_line >"$1/sources.list.d/debian-src.list"
    # shellcheck disable=SC2046
    awk -v codename="$codename" '
        function ours(suite) {
            return suite == codename || index(suite, codename "-") == 1 ||
                index(suite, codename "/") == 1
        }
        function flush() {
            if (lines != "" && binary && enabled && release) print lines "\n"
            lines = ""; binary = 0; enabled = 1; release = 0
        }
        BEGIN { enabled = 1 }
        FNR == 1 { flush() }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        {
            line = $0
            # A field starts at the line start; continuation lines (an
            # inline key, say) start with a blank and are kept as they are.
            if (match(line, /^[A-Za-z0-9-]+:/)) {
                name = tolower(substr(line, 1, RLENGTH - 1))
                value = substr(line, RLENGTH + 1)
                gsub(/^[ \t]+|[ \t]+$/, "", value)
                if (name == "types") {
                    binary = (" " value " ") ~ /[ \t]deb[ \t]/
                    line = "Types: deb-src"
                } else if (name == "enabled") {
                    enabled = tolower(value) != "no"
                } else if (name == "suites") {
                    k = split(value, suite, /[ \t]+/)
                    for (i = 1; i <= k; i++) if (ours(suite[i])) release = 1
                }
            }
            lines = lines (lines == "" ? "" : "\n") line
        }
        END { flush() }
    ' /dev/null $(ls "$etc"/sources.list.d/*.sources 2>/dev/null) \
        >"$1/sources.list.d/debian-src.sources"
    if [ ! -s "$1/sources.list.d/debian-src.list" ] &&
        [ ! -s "$1/sources.list.d/debian-src.sources" ]; then
        echo "windows-toolchain: no Debian $codename entry in $etc to make deb-src from" >&2
        return 1
    fi
}
