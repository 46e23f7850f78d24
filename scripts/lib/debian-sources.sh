# shellcheck shell=sh
# Sourced by scripts/windows-toolchain: deb-src entries made from the
# machine's own Debian entries, so that the project names no server.

# The code name of this machine's release (bookworm).
machine_codename() {
    machine_codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    if [ -z "$machine_codename" ]; then
        echo "debian-sources: /etc/os-release names no release" >&2
        return 1
    fi
    echo "$machine_codename"
}

# Writes into folder $1 an empty sources.list and, in sources.list.d, a
# deb-src twin of every enabled deb entry of this release in folder $2
# (/etc/apt by default): an entry whose suite is the release's code name, or
# that name with -updates, -security and the like. Each keeps its options,
# such as Signed-By. Reads one-line .list files and deb822 .sources files.
write_source_entries() {
    codename="$(machine_codename)" || return 1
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

# Prints, one a line as "URI SUITE COMPONENT...", the machine's enabled deb
# entries of this release turned into entries of release $1 (a code name
# such as bullseye): the same archives, with the suite's code name swapped,
# so that -updates and -security follow. Options such as Signed-By are left
# out: a root made from these entries has its own release's keys. Reads
# folder $2 (/etc/apt by default), as write_source_entries does.
release_entries() {
    codename="$(machine_codename)" || return 1
    etc="${2:-/etc/apt}"
    files=""
    for file in "$etc/sources.list" "$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources; do
        [ -f "$file" ] && files="$files $file"
    done
    # shellcheck disable=SC2086
    awk -v codename="$codename" -v wanted="$1" '
        function swapped(suite) {
            if (suite == codename) return wanted
            if (index(suite, codename "-") == 1 || index(suite, codename "/") == 1)
                return wanted substr(suite, length(codename) + 1)
            return ""
        }
        function entry(uri, suites, components,    k, i, suite, s) {
            k = split(suites, suite, /[ \t]+/)
            for (i = 1; i <= k; i++) {
                s = swapped(suite[i])
                if (s != "" && !seen[uri " " s]++) print uri " " s " " components
            }
        }
        function flush() {
            if (binary && enabled && uris != "") {
                n = split(uris, uri, /[ \t]+/)
                for (j = 1; j <= n; j++) if (uri[j] != "") entry(uri[j], suites, components)
            }
            binary = 0; enabled = 1; uris = ""; suites = ""; components = ""
        }
        BEGIN { enabled = 1 }
        FNR == 1 { flush(); deb822 = FILENAME ~ /\.sources$/ }
        # A comment line inside a stanza does not end it.
        deb822 && /^[ \t]*#/ { next }
        { sub(/#.*/, "") }
        !deb822 && $1 == "deb" {
            rest = $0
            if (match(rest, /\[[^]]*\]/)) rest = substr(rest, RSTART + RLENGTH)
            else sub(/^[ \t]*deb/, "", rest)
            gsub(/^[ \t]+|[ \t]+$/, "", rest)
            k = split(rest, word, /[ \t]+/)
            if (k >= 3) {
                components = word[3]
                for (i = 4; i <= k; i++) components = components " " word[i]
                entry(word[1], word[2], components)
            }
            next
        }
        !deb822 { next }
        /^[ \t]*$/ { flush(); next }
        match($0, /^[A-Za-z0-9-]+:/) {
            name = tolower(substr($0, 1, RLENGTH - 1))
            value = substr($0, RLENGTH + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", value)
            if (name == "types") binary = (" " value " ") ~ /[ \t]deb[ \t]/
            else if (name == "enabled") enabled = tolower(value) != "no"
            else if (name == "uris") uris = value
            else if (name == "suites") suites = value
            else if (name == "components") components = value
        }
        END { flush() }
    ' /dev/null $files
}
