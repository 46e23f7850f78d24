#!/usr/bin/env python3
"""A pupil's session with the Windows program under Wine, on a virtual X display.

Makes fresh 64-bit Wine prefixes of its own (scripts/wine-prefix: Wine's
Tahoma placed and registered as on Windows, a Russian locale) and runs
Project1.exe in them, as a pupil and a session would:

- the window: its frame at (197, 121), 785 x 387 (without a window manager
  Wine draws no title bar; the X window is the client area below it), the
  first paint, the horizontal bar, the bold sentence with the list and the
  fields clear of its words;
- Enter on the focused button: "Неверно" in red, the correct answer in
  maroon; then 4200 x 5 x 10 / 500 = 420 typed: "Верно", which is narrower;
- an empty mass field: the error box captioned "Project1", its message and
  one button (read with box_text.exe; its stop icon is tried in the error
  display's own tests, in the same process, where the icon can be read); a
  copy of the program named MYPROG.EXE captions it "Myprog";
- the task bar, by its rule (task_bar.exe, through the Win32 API): one
  button, titled with the application title (Project1; Myprog for the copy),
  of the application window, which owns the main window; the error box is
  that window's last active popup; the main window is aware of the system's
  resolution only;
- the main window's minimise command minimises the program to its button
  and hides the window; restoring from the button brings it back with the
  focus where it was (in the answer field, from where Shift+Tab and Enter
  check again); Close on the button ends the program with exit code 0;
- the session's end (wineboot -e) ends the program with exit code 0, also
  with the error box open; closing the window does too;
- at 120 dpi the window keeps its size while the controls scale by the
  height of "0" in the larger window font, 24 over 19.

Usage: wine_session.py PROJECT1_EXE BOX_TEXT_EXE TASK_BAR_EXE SCRIPTS_DIR
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from wineprefix import WinePrefix
from xsession import (MONEY_GREEN, TITLE, Screen, check, close_window, maroon, red,
                      run_on_display, type_keys, wait_for, wait_for_exit, wait_for_window,
                      window_geometry, xdotool)

FRAME = (197, 121, 785, 387)
WHITE = (0xFF, 0xFF, 0xFF)
EMPTY_SPOT = (400, 120)  # client coordinates, between the sentence and the fields
LBL4 = (280, 225, 250, 19)  # left, top, room to the right, height
LBL5 = (200, 276, 350, 20)
# The controls laid over the sentence (left, right edge) and the room that
# its runs of blanks leave on either side of them, at least.
OVER_THE_SENTENCE = ((88, 185), (556, 601), (664, 705))
ROOM = 5
EMPTY_MASS = "'' is not a valid floating point value."


def ink(rgb):
    return max(rgb) < 96


def distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b)) ** 0.5


def coverage(client, left, right, top, height, colour):
    """The area that text of that colour covers there, antialiased pixels
    counting by how far they lie from the window's colour towards it."""
    full = distance(colour, MONEY_GREEN)
    return sum(min(1.0, distance(client.pixel(x, y), MONEY_GREEN) / full)
               for y in range(top, top + height) for x in range(left, right + 1))


def words(client, left, right, top, height):
    """The runs of columns with text in them, split where three or more are empty."""
    found, start, empty = [], None, 0
    for x in range(left, right + 1):
        inked = any(distance(client.pixel(x, y), MONEY_GREEN) > 60 for y in range(top, top + height))
        if inked:
            if start is None:
                start = x
            empty, end = 0, x
        elif start is not None:
            empty += 1
            if empty >= 3:
                found.append((start, end))
                start = None
    if start is not None:
        found.append((start, end))
    return found


class Client:
    """Pixels of the window's client area in client coordinates."""

    def __init__(self, screen, origin):
        self.screen, self.origin = screen, origin

    def grab(self):
        self.image = self.screen.grab()
        return self

    def pixel(self, x, y):
        return self.image.pixel(self.origin[0] + x, self.origin[1] + y)

    def count(self, area, is_colour):
        left, top, width, height = area
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if is_colour(self.pixel(x, y)))

    def rightmost(self, area, is_colour):
        left, top, width, height = area
        found = [x for y in range(top, top + height) for x in range(left, left + width)
                 if is_colour(self.pixel(x, y))]
        return max(found) if found else None


class Wine(WinePrefix):
    """A prefix of the session's own, with its box reader and its end."""

    def box(self, box_text, caption):
        """The text and the buttons of the box of that caption; None if none comes."""
        code, said = self.run(box_text, caption, timeout=60)
        if code != 0:
            return None
        lines = said.split("\n")
        return {"text": lines[0], "buttons": int(lines[1])}

    def task_bar(self, task_bar, *command):
        """What the task bar would show of the program, as task_bar.exe tells
        it ("name": "value"); with a command, sends it."""
        code, said = self.run(task_bar, TITLE, *command, timeout=60)
        check(code == 0, "task_bar %s: exit code %d" % (" ".join(command), code))
        return dict(line.split("=", 1) for line in said.split("\n") if "=" in line)

    def end_session(self):
        subprocess.run(["wineboot", "-e"], env=self.env, capture_output=True, timeout=60)


def shown(wine, program):
    """The started program's window, focused, and its client area."""
    window = wait_for_window(program, wine.env)
    # Without a window manager nothing gives the window the input focus.
    xdotool(wine.env, "windowfocus", "--sync", str(window))
    x, y, width, height = window_geometry(wine.env, window)
    check(x == FRAME[0] and width == FRAME[2] and y > FRAME[1] and
          y + height == FRAME[1] + FRAME[3],
          "the window's place and size: %r" % ((x, y, width, height),))
    client = Client(Screen(wine.env), (x, y))
    wait_for("the first paint", lambda: client.grab().pixel(*EMPTY_SPOT) == MONEY_GREEN,
             program=program)
    return window, client


def layout(client):
    height = FRAME[3] - (client.origin[1] - FRAME[1])
    # The content is wider than the client area: a bar along its bottom.
    check(client.pixel(EMPTY_SPOT[0], height - 6) != MONEY_GREEN, "no horizontal scroll bar")
    # The sentence's words leave room on either side of the controls over it.
    for left, right in OVER_THE_SENTENCE:
        for x in list(range(left - ROOM, left)) + list(range(right + 1, right + 1 + ROOM)):
            column = [client.pixel(x, y) for y in range(32, 51)]
            check(all(not ink(rgb) for rgb in column),
                  "a word of the sentence at x = %d, beside the control at %d-%d" %
                  (x, left, right))


def bold_is_visible(client):
    """"кг" of the bold sentence, right after the mass field, against the "кг"
    that ends the regular correct answer: the same letters, clearly heavier."""
    bold = words(client, 606, 650, 32, 19)[0]
    regular = words(client, 200, 560, 276, 20)[-1]
    heavy = coverage(client, bold[0], bold[1], 32, 19, (0, 0, 0))
    light = coverage(client, regular[0], regular[1], 276, 20, (0x80, 0, 0))
    check(heavy > 1.25 * light, "the sentence is not bold: \"кг\" covers %.1f against %.1f" %
          (heavy, light))


def checks(wine, program, client):
    type_keys(wine.env, "Return")
    wait_for("the first verdict", lambda: client.grab().rightmost(LBL4, red), program=program)
    wrong_edge = client.rightmost(LBL4, red)
    check(client.rightmost(LBL5, maroon) is not None, "no correct answer in maroon")
    type_keys(wine.env, "Tab", "4", "2", "x", "0", "Tab", "5", "Tab", "1", "0", "Tab", "Tab",
              "Return")
    wait_for("the verdict of the right answer",
             lambda: (lambda edge: edge is not None and edge < wrong_edge)(
                 client.grab().rightmost(LBL4, red)), program=program)
    bold_is_visible(client)


def fail_the_check(wine):
    """Empties the mass field and checks: the error box comes up."""
    type_keys(wine.env, "Tab", "Tab", "BackSpace", "shift+Tab", "shift+Tab", "Return")


def error_box(wine, box_text, caption):
    box = wine.box(box_text, caption)
    check(box is not None, "no error box captioned " + caption)
    check(box["text"] == EMPTY_MASS, "the box says %r" % box["text"])
    check(box["buttons"] == 1, "the box's buttons: %r" % box)
    # Focused, as a window manager focuses a new window, it takes the keys.
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                           env=wine.env, capture_output=True, text=True).stdout.split()
    check(found, "the box is not on the display")
    xdotool(wine.env, "windowfocus", "--sync", found[0])


def one_button(wine, task_bar, title):
    """The task bar's one button is the application window's, and owns the main window."""
    bar = wine.task_bar(task_bar)
    check(bar.get("buttons") == "1" and bar.get("text") == title,
          "the task bar would show %r" % bar)
    check(bar["owns-main"] == "1", "the button's window does not own the main window")
    check(bar["awareness"] == "1", "the main window's DPI awareness is %s, not the system's" %
          bar["awareness"])
    return bar


def task_bar_state(wine, task_bar, iconic, visible):
    bar = wine.task_bar(task_bar)
    return bar["iconic"] == iconic and bar["main-visible"] == visible


def minimise_and_restore(wine, program, task_bar, window):
    """The main window's minimise command, then the button's restoring click."""
    wine.task_bar(task_bar, "minimize")
    wait_for("the program minimised to its button, its window hidden",
             lambda: task_bar_state(wine, task_bar, "1", "0"), timeout=30, program=program)
    wine.task_bar(task_bar, "restore")
    wait_for("the window back from the button",
             lambda: task_bar_state(wine, task_bar, "0", "1"), timeout=30, program=program)
    # The keys reach it once X gives it the input focus, as a window manager does.
    xdotool(wine.env, "windowfocus", "--sync", str(window))


def session_at_96_dpi(wine, project1, box_text, task_bar, folder):
    with wine.start(project1) as program:
        window, client = shown(wine, program)
        one_button(wine, task_bar, "Project1")
        layout(client)
        checks(wine, program, client)
        fail_the_check(wine)
        error_box(wine, box_text, "Project1")
        # The button and Alt+Tab bring the box forward, also from behind others.
        bar = wine.task_bar(task_bar)
        check(bar["popup"] == "#32770" and bar["popup-owner"] == "TApplication",
              "the button's last active popup is a %s owned by a %s, not the box owned by the "
              "application window" % (bar["popup"], bar["popup-owner"]))
        check(bar["buttons"] == "1", "%s buttons while the box is open" % bar["buttons"])
        # The session ends while the box is open.
        wine.end_session()
        check(wait_for_exit(program) == 0, "exit code %d at the session's end" %
              program.returncode)

    # A copy under another name captions its boxes with that name.
    copy = os.path.join(folder, "MYPROG.EXE")
    shutil.copy(project1, copy)
    with wine.start(copy) as program:
        window, client = shown(wine, program)
        one_button(wine, task_bar, "Myprog")
        fail_the_check(wine)
        error_box(wine, box_text, "Myprog")
        type_keys(wine.env, "Return")
        wait_for("the box to close", lambda: wine.box(box_text, "Myprog") is None, timeout=60,
                 program=program)
        # The focus in the answer field, the program minimised and restored:
        # Shift+Tab and Enter from there check again, and the box comes back.
        type_keys(wine.env, "Tab")
        minimise_and_restore(wine, program, task_bar, window)
        type_keys(wine.env, "shift+Tab", "Return")
        error_box(wine, box_text, "Myprog")
        type_keys(wine.env, "Return")
        wait_for("the box to close", lambda: wine.box(box_text, "Myprog") is None, timeout=60,
                 program=program)
        close_window(wine.env["DISPLAY"], window)
        check(wait_for_exit(program) == 0, "exit code %d after closing" % program.returncode)

    # Close on the button closes the main window, which ends the program.
    with wine.start(project1) as program:
        shown(wine, program)
        wine.task_bar(task_bar, "close")
        check(wait_for_exit(program) == 0, "exit code %d after Close on the button" %
              program.returncode)


def session_at_120_dpi(wine, project1):
    with wine.start(project1) as program:
        window, client = shown(wine, program)
        # The mass field's white box begins where 556 lands at 24 over 19. The
        # button, taller now, lies below the client area and has the focus, so
        # the content opens scrolled down by some rows: the field is looked
        # for in the top rows, where its left edge is a column of white.
        edges = [x for top in range(0, 60, 5) for x in range(600, 760)
                 if all(client.pixel(x, y) == WHITE for y in range(top, top + 10))]
        left = min(edges) if edges else None
        # Inside its one-pixel frame and the system's margin.
        check(left is not None and 0 <= left - 556 * 24 // 19 <= 3,
              "the mass field at 120 dpi begins at x = %s, not %d" % (left, 556 * 24 // 19))
        wine.end_session()
        check(wait_for_exit(program) == 0, "exit code %d at the session's end" %
              program.returncode)


def session(env, display_name, project1, box_text, task_bar, scripts):
    folder = tempfile.mkdtemp(prefix="heat-wine-")
    started = time.monotonic()
    try:
        for dpi, run in ((96, lambda wine: session_at_96_dpi(wine, project1, box_text, task_bar,
                                                             folder)),
                         (120, lambda wine: session_at_120_dpi(wine, project1))):
            wine = Wine(scripts, os.path.join(folder, "prefix-%d" % dpi), env, dpi)
            try:
                run(wine)
            finally:
                wine.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return "passed in %.1f s" % (time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 4, ["xdotool", "xwd", "wine", "wineboot", "wineserver"],
                            session))
