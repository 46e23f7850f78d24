#!/usr/bin/env python3
"""The built program as a window manager and a window list meet it, on a
virtual X display with the openbox window manager.

- The program shows one X window. Its title is "Тепловые явления"; its icon
  name (_NET_WM_ICON_NAME and WM_ICON_NAME, which window lists that label
  their buttons by it, and a minimised window, show) is the application
  title: Project1, and Myprog for a copy of the program named MYPROG.EXE.
  Its icon (_NET_WM_ICON) carries the drawings of 16, 24, 32 and 48 pixels.
- Minimised by the window manager and restored, the window has the focus
  where it was: in the answer field, from where Shift+Tab and Enter run the
  check. The mass field was emptied before, so the check's error box shows
  that the keys reached the button.
- Closed as by the window manager's close button, it ends with exit code 0.

Usage: window_list_session.py PROJECT1
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from xsession import (TITLE, check, close_window, find_windows, run_on_display, running,
                      type_keys, wait_for, wait_for_exit, wait_for_window, xdotool)

ICON_SIZES = [16, 24, 32, 48]
# What openbox says when the X server refused its connection.
REFUSED = "Failed to open the display"
MANAGER_STARTS = 5


def xprop(env, window, *arguments):
    done = subprocess.run(["xprop", "-id", str(window), *arguments], env=env,
                          capture_output=True, text=True, timeout=20)
    return done.stdout if done.returncode == 0 else ""


def text_property(env, window, name):
    """A text property's value, as xprop shows it: NAME(TYPE) = "value"."""
    said = xprop(env, window, name).strip()
    if " = " not in said:
        return None
    value = said.split(" = ", 1)[1]
    return value[1:-1] if value.startswith('"') and value.endswith('"') else value


def icon_sizes(env, window):
    """The sizes of the pictures in _NET_WM_ICON: width, height, then the pixels, for each."""
    said = xprop(env, window, "-notype", "32c", "_NET_WM_ICON")
    if "=" not in said:
        return []
    values = [int(value) for value in said.split("=", 1)[1].replace("\n", "").split(",")]
    sizes, at = [], 0
    while at + 1 < len(values):
        width, height = values[at], values[at + 1]
        sizes.append(width if width == height else (width, height))
        at += 2 + width * height
    return sorted(sizes)


def state(env, window):
    """The window manager's state of the window: Normal, Iconic, or None."""
    for line in xprop(env, window, "WM_STATE").splitlines():
        if "window state:" in line:
            return line.split(":", 1)[1].strip()
    return None


def has_focus(env, window):
    said = subprocess.run(["xdotool", "getwindowfocus"], env=env, capture_output=True, text=True,
                          timeout=20).stdout.split()
    return said == [str(window)]


def named(env, program, window, title):
    """The window alone on the display, its title, icon name and icon."""
    check(find_windows(env, ".*", program.pid) == [window],
          "the program's windows on the display: %r" % find_windows(env, ".*", program.pid))
    check(text_property(env, window, "_NET_WM_NAME") == TITLE,
          "the title is %r" % text_property(env, window, "_NET_WM_NAME"))
    for name in ("_NET_WM_ICON_NAME", "WM_ICON_NAME"):
        value = text_property(env, window, name)
        check(value == title, "%s is %r, not %r" % (name, value, title))
    check(icon_sizes(env, window) == ICON_SIZES, "the icon's sizes: %r" % icon_sizes(env, window))


def box_comes(env, program, caption, what):
    """The error box comes and is answered with Enter."""
    wait_for(what, lambda: find_windows(env, caption, program.pid), program=program)
    type_keys(env, "Return")
    wait_for("the box to close", lambda: not find_windows(env, caption, program.pid),
             program=program)


def restores_the_focus(env, program, window):
    wait_for("the input focus", lambda: has_focus(env, window), program=program)
    # The mass field emptied: every check from now on ends in the error box.
    type_keys(env, "Tab", "Tab", "BackSpace", "shift+Tab", "shift+Tab", "Return")
    box_comes(env, program, "Project1", "the error box of the check with no mass")
    # From the button, where the box gave the focus back, to the answer field.
    type_keys(env, "Tab")
    xdotool(env, "windowminimize", "--sync", str(window))
    wait_for("the window minimised", lambda: state(env, window) == "Iconic", program=program)
    xdotool(env, "windowactivate", "--sync", str(window))
    wait_for("the window restored", lambda: state(env, window) == "Normal" and
             has_focus(env, window), program=program)
    type_keys(env, "shift+Tab", "Return")
    box_comes(env, program, "Project1", "the error box of Shift+Tab and Enter after the restore")


def start_window_manager(env, folder):
    """openbox, running and managing the display. The X server refuses a
    connection now and then while clients come and go quickly (the polls
    here): openbox refused says so and ends, and is started again."""
    for attempt in range(MANAGER_STARTS):
        said = os.path.join(folder, "openbox-%d.log" % attempt)
        with open(said, "wb") as log:
            # openbox gives its complaints on standard output, in English
            # so that they can be told apart.
            manager = subprocess.Popen(["openbox", "--sm-disable"],
                                       env=dict(env, LC_MESSAGES="C"), stdout=log,
                                       stderr=subprocess.STDOUT)
        wait_for("the window manager", lambda: manager.poll() is not None or "window id" in
                 subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                capture_output=True, text=True, timeout=20).stdout)
        if manager.poll() is None:
            return manager
        with open(said, encoding="utf-8", errors="replace") as log:
            complaint = log.read().strip()
        check(REFUSED in complaint, "openbox ended at start, exit code %s: %s"
              % (manager.returncode, complaint))
    check(False, "openbox was refused the display %d times" % MANAGER_STARTS)


def session(env, display_name, project1):
    started = time.monotonic()
    folder = tempfile.mkdtemp(prefix="heat-window-list-")
    manager = start_window_manager(env, folder)
    try:
        with running([project1], env) as program:
            window = wait_for_window(program, env)
            named(env, program, window, "Project1")
            restores_the_focus(env, program, window)
            close_window(display_name, window)
            check(wait_for_exit(program) == 0, "exit code %d after closing" % program.returncode)

        # A copy under another name: that name, in the window's icon name.
        copy = os.path.join(folder, "MYPROG.EXE")
        shutil.copy(project1, copy)
        with running([copy], env) as program:
            window = wait_for_window(program, env)
            named(env, program, window, "Myprog")
            close_window(display_name, window)
            check(wait_for_exit(program) == 0, "exit code %d after closing" % program.returncode)
    finally:
        manager.terminate()
        manager.wait()
        shutil.rmtree(folder, ignore_errors=True)
    return "passed in %.1f s" % (time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 1, ["xdotool", "xprop", "openbox"], session))
