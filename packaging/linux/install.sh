#!/bin/sh
# Puts "Тепловые явления" into the desktop's menu, started from this folder:
#
#   ./install.sh              for this user (~/.local/share)
#   ./install.sh --all        for every user (/usr/local/share; as root)
#   ./install.sh [--all] --remove   takes the menu entry and icons away again
#
# Copies the menu entry, with this folder's program as its command, and the
# icons; the program itself stays where it is.
set -eu
folder="$(cd "$(dirname "$0")" && pwd)"
id=@HEAT_APP_ID@
share="${XDG_DATA_HOME:-$HOME/.local/share}"
remove=no
for argument in "$@"; do
    case "$argument" in
    --all) share=/usr/local/share ;;
    --remove) remove=yes ;;
    *)
        echo "usage: $0 [--all] [--remove]" >&2
        exit 2
        ;;
    esac
done

entry="$share/applications/$id.desktop"
if [ "$remove" = yes ]; then
    rm -f "$entry"
    for icon in "$folder"/icons/*/*; do
        size="$(basename "$(dirname "$icon")")"
        rm -f "$share/icons/hicolor/$size/apps/$(basename "$icon")"
    done
else
    # The command in quotes, so that blanks and any letters may be in the
    # path; these few would need escapes of two kinds.
    case "$folder" in
    *[\"\`\$\\%\|\&]*)
        echo "install.sh: the folder's path has one of \" \` \$ \\ % | &, which a menu entry cannot hold: $folder" >&2
        exit 1
        ;;
    esac
    mkdir -p "$share/applications"
    sed "s|^Exec=.*|Exec=\"$folder/Project1\"|" "$folder/$id.desktop" >"$entry.new"
    mv "$entry.new" "$entry"
    for icon in "$folder"/icons/*/*; do
        size="$(basename "$(dirname "$icon")")"
        mkdir -p "$share/icons/hicolor/$size/apps"
        cp "$icon" "$share/icons/hicolor/$size/apps/"
    done
fi
# Menus and icon caches that the desktop keeps, where it has the tools.
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$share/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$share/icons/hicolor/index.theme" ]; then
    gtk-update-icon-cache -q "$share/icons/hicolor" || true
fi
echo "install.sh: done ($share)"
