#!/usr/bin/env python3
"""The Windows packages for a class, tried under Wine as a teacher and an
administrator use them, in a fresh 64-bit prefix of its own.

- The portable zip: exactly the program, LICENSE.txt, NOTICES.txt and
  README.txt (UTF-8 with a byte-order mark, CR LF line ends); unpacked into a folder whose path
  has Cyrillic letters and blanks, the program starts from there.
- The MSI, installed silently (msiexec /i ... /qn): the program, its
  licence and notices in Program Files\\Тепловые явления, the Start-menu
  entry "Тепловые явления" pointing at it with the program's icon, one entry
  among the installed programs with the name, version, publisher and size; the program
  starts from its installed place (a screenshot of it is written). Removed
  silently by its file (msiexec /x ... /qn), nothing of it is left.
- Installed again, then a newer build of the MSI over it: one entry, the new
  version. Removed silently by its product code: no file, folder, shortcut or
  registry key of its own is left.

Usage: wine_install.py ZIP MSI MAKE_MSI PROGRAM_EXE LICENSE_TXT ICON SHORTCUT_INFO
                       SCRIPTS_DIR SCREENSHOT_PNG
NOTICES.txt is taken from beside PROGRAM_EXE.
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

from wineprefix import WinePrefix
from xsession import (MONEY_GREEN, TITLE, Screen, check, close_window, run_on_display, wait_for,
                      wait_for_exit, wait_for_window, window_geometry)

NAME = "Тепловые явления"
PUBLISHER = "Teplovye Yavleniya developers"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
OWN_KEY = r"HKLM\Software\Teplovye Yavleniya"
INSTALLED = os.path.join("drive_c", "Program Files", NAME)
START_MENUS = (os.path.join("drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu",
                            "Programs"),
               os.path.join("drive_c", "users", os.environ.get("USER", "root"), "AppData",
                            "Roaming", "Microsoft", "Windows", "Start Menu", "Programs"))
UNPACKED = os.path.join("drive_c", "users", "Public", "Рабочий стол", "Тепловые явления для 7 Б")


class Wine(WinePrefix):
    """A prefix of the test's own, with its files and its registry."""

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def windows_path(self, relative):
        """C:\\... for a path below drive_c."""
        parts = relative.split(os.sep)
        check(parts[0] == "drive_c", "not on drive C: " + relative)
        return "C:\\" + "\\".join(parts[1:])

    def msiexec(self, *arguments):
        # The installer's own log, for a failure to say more than its code.
        log = os.path.join("drive_c", "msiexec.log")
        if os.path.exists(self.path(log)):
            os.remove(self.path(log))
        code, _ = self.run("msiexec", *arguments, "/qn", "/l*v", self.windows_path(log))
        check(code == 0, "msiexec %s /qn: exit code %d%s"
              % (" ".join(arguments), code, self.log_tail(log)))

    def log_tail(self, relative, lines=40):
        """The end of a log that Windows wrote, as text; empty when none was written."""
        if not os.path.exists(self.path(relative)):
            return ", and it wrote no log"
        with open(self.path(relative), "rb") as log:
            data = log.read()
        text = data.decode("utf-16" if data[:2] in (b"\xff\xfe", b"\xfe\xff") else "utf-8",
                           "replace")
        return "; the end of its log:\n" + "\n".join(text.splitlines()[-lines:])

    def registry(self, key):
        """The values below `key` as {subkey: {name: value}}; None when it is not there."""
        exported = os.path.join("drive_c", "export.reg")
        code, _ = self.run("reg", "export", key, self.windows_path(exported), "/y")
        if code != 0:
            return None
        with open(self.path(exported), encoding="utf-16") as text:
            lines = text.read().splitlines()
        keys, current = {}, None
        for line in lines:
            if line.startswith("[") and line.endswith("]"):
                current = keys.setdefault(line[1:-1], {})
            elif current is not None and line.startswith('"') and '"=' in line:
                name, value = line.split('"=', 1)
                current[name[1:]] = value[1:-1] if value.startswith('"') else value
        return keys


def entries(wine):
    """The installed programs' entries that are ours: {product code: values}."""
    keys = wine.registry(UNINSTALL) or {}
    return {key.rsplit("\\", 1)[1]: values for key, values in keys.items()
            if values.get("DisplayName") == NAME}


def start_and_close(wine, program, screenshot=None):
    with wine.start(program) as started:
        window = wait_for_window(started, wine.env, TITLE)
        x, y, width, height = window_geometry(wine.env, window)
        screen = Screen(wine.env)
        # An empty spot of the client area shows the window's colour once painted.
        wait_for("the first paint", lambda: screen.grab().pixel(x + 400, y + 120) ==
                 MONEY_GREEN, program=started)
        if screenshot:
            screen.grab().crop(x, y, width, height).write_png(screenshot)
        close_window(wine.env["DISPLAY"], window)
        check(wait_for_exit(started) == 0, "exit code %d after closing" % started.returncode)


def portable_zip(wine, archive, program):
    with zipfile.ZipFile(archive) as opened:
        names = sorted(opened.namelist())
        check(names == ["LICENSE.txt", "NOTICES.txt", "Project1.exe", "README.txt"],
              "the zip holds %r" % names)
        for text in ("README.txt", "LICENSE.txt", "NOTICES.txt"):
            data = opened.read(text)
            check(data.startswith(b"\xef\xbb\xbf"), text + " has no byte-order mark")
            check(b"\n" not in data.replace(b"\r\n", b""), text + " has line ends other than CR LF")
        readme = opened.read("README.txt").decode("utf-8-sig")
        check("Windows 10" in readme and "Project1.exe" in readme, "the README: %r" % readme[:200])
        with open(program, "rb") as built:
            check(opened.read("Project1.exe") == built.read(), "the zip's program is another")
        folder = wine.path(UNPACKED)
        os.makedirs(folder)
        opened.extractall(folder)
    start_and_close(wine, wine.windows_path(os.path.join(UNPACKED, "Project1.exe")))


def shortcut(wine, shortcut_info):
    found = [os.path.join(menu, NAME + ".lnk") for menu in START_MENUS
             if os.path.exists(wine.path(os.path.join(menu, NAME + ".lnk")))]
    return found[0] if found else None


def installed(wine, version, program, shortcut_info, screenshot=None):
    with open(program, "rb") as built:
        with open(wine.path(os.path.join(INSTALLED, "Project1.exe")), "rb") as copy:
            check(copy.read() == built.read(), "the installed program is another")
    for text in ("LICENSE.txt", "NOTICES.txt"):
        check(os.path.exists(wine.path(os.path.join(INSTALLED, text))), "no " + text)
    link = shortcut(wine, shortcut_info)
    check(link, "no Start-menu entry " + NAME)
    code, said = wine.run(shortcut_info, wine.windows_path(link))
    check(code == 0, "the Start-menu entry is no shortcut")
    target, folder, icon = said.split("\n")[:3]
    program_path = wine.windows_path(os.path.join(INSTALLED, "Project1.exe"))
    check(target.lower() == program_path.lower(), "the entry starts %r" % target)
    icon_file = icon.rsplit(",", 1)[0]
    check(icon_file.lower().endswith(".ico") and icon_file[:3].upper() == "C:\\",
          "the entry's icon is %r" % icon)
    check(os.path.exists(wine.path(os.path.join("drive_c", *icon_file[3:].split("\\")))),
          "the entry's icon %r is not there" % icon_file)
    ours = entries(wine)
    check(len(ours) == 1, "%d entries among the installed programs" % len(ours))
    (code, values), = ours.items()
    check(values.get("DisplayVersion") == version and values.get("Publisher") == PUBLISHER,
          "the entry: %r" % values)
    size = values.get("EstimatedSize", "")
    check(size.startswith("dword:") and int(size[6:], 16) >= os.path.getsize(program) // 1024,
          "the entry's size is %r KiB" % size)
    start_and_close(wine, program_path, screenshot)
    return code


def nothing_left(wine, product_code):
    check(not os.path.exists(wine.path(INSTALLED)), "Program Files\\%s is still there" % NAME)
    check(shortcut(wine, None) is None, "the Start-menu entry is still there")
    check(not entries(wine), "an entry among the installed programs is left")
    check(wine.registry(OWN_KEY) is None, OWN_KEY + " is left")
    check(not os.path.exists(wine.path(os.path.join("drive_c", "windows", "Installer",
                                                    product_code))),
          "the installer's copy of the icon is left")


def session(env, display_name, archive, package, make_msi, program, license_txt, icon,
            shortcut_info, scripts, screenshot):
    folder = tempfile.mkdtemp(prefix="heat-install-")
    started = time.monotonic()
    version = re.search(r"-(\d+\.\d+\.\d+)-x64\.msi$", package).group(1)
    major, minor, patch = (int(n) for n in version.split("."))
    newer_version = "%d.%d.%d" % (major, minor, patch + 1)
    try:
        wine = Wine(scripts, os.path.join(folder, "prefix"), env)
        try:
            portable_zip(wine, archive, program)

            wine.msiexec("/i", package)
            code = installed(wine, version, program, shortcut_info, screenshot)
            wine.msiexec("/x", package)
            nothing_left(wine, code)

            wine.msiexec("/i", package)
            installed(wine, version, program, shortcut_info)
            newer = os.path.join(folder, "teplovye-yavleniya-%s-x64.msi" % newer_version)
            notices = os.path.join(os.path.dirname(program), "NOTICES.txt")
            built = subprocess.run([make_msi, newer_version, program, license_txt, icon, newer,
                                    notices],
                                   capture_output=True, text=True)
            check(built.returncode == 0, "the newer package: " + built.stderr)
            wine.msiexec("/i", newer)
            newer_code = installed(wine, newer_version, program, shortcut_info)
            check(newer_code != code, "the newer version kept the product code")
            wine.msiexec("/x", newer_code)
            nothing_left(wine, newer_code)
        finally:
            wine.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return "passed in %.1f s; the installed program: %s" % (time.monotonic() - started,
                                                           screenshot)


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 9, ["xdotool", "xwd", "wine", "wineserver", "wixl",
                                         "msibuild"], session))
