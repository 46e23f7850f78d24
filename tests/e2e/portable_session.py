#!/usr/bin/env python3
"""A pupil's session with a Linux program file, on a virtual X display: the
portable program in a Debian root of another release, or the native build
that its screenshot is compared with.

- the window at (197, 121), 785 x 387 (no window manager, no frame), the
  first paint, the horizontal bar, the sentence's words clear of the
  controls over it, no verdict yet;
- Enter on the focused button: "Неверно" in red;
- 1 kg heated by 1 degree: the correct answer 8,4 with the decimal comma of
  the Russian locale (its tail below the line, which a point has not);
- 42 typed for 1 kg by 5 degrees: "Верно", narrower than "Неверно";
- the bold sentence against the regular correct answer;
- the last screenshot written as a PNG, the window closed as a window
  manager does, exit code 0.

Usage: portable_session.py COMMAND SCREENSHOT_PNG
COMMAND starts the program, keeping its process (exec): a program file, or
a script that enters a root with it.
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import subprocess
import sys

from wine_session import Client, bold_is_visible, layout, words
from xsession import (MONEY_GREEN, Screen, check, close_window, maroon, red, run_on_display,
                      running, type_keys, wait_for, wait_for_exit, wait_for_window,
                      window_geometry)

WINDOW = (197, 121, 785, 387)
EMPTY_SPOT = (400, 120)  # client coordinates, between the sentence and the fields
LBL4 = (280, 225, 250, 19)  # left, top, room to the right, height
LBL5 = (200, 276, 350, 20)


def lowest_ink(client, run):
    """The lowest row of the correct answer's colour in a run of columns."""
    rows = [y for y in range(LBL5[1], LBL5[1] + LBL5[3]) for x in range(run[0], run[1] + 1)
            if maroon(client.pixel(x, y))]
    return max(rows) if rows else None


def number_with_comma(client):
    """Whether the number before "кг" in the correct answer has a mark below
    the line of its digits, as a comma has and a point has not; None while
    the answer is not there."""
    left, top, width, height = LBL5
    found = words(client, left, left + width, top, height)
    if len(found) < 4:
        return None
    number, unit = found[-2], found[-1]
    return lowest_ink(client, number) > lowest_ink(client, unit)


def session(env, display_name, command, screenshot):
    with running([command], env) as program:
        window = wait_for_window(program, env)
        geometry = window_geometry(env, window)
        check(geometry == WINDOW, "window geometry: %r" % (geometry,))
        client = Client(Screen(env), WINDOW[:2])
        wait_for("the first paint", lambda: client.grab().pixel(*EMPTY_SPOT) == MONEY_GREEN,
                 program=program)
        layout(client)
        check(client.rightmost(LBL4, red) is None, "a verdict before any check")

        # The window takes the focus by itself, with no window manager to
        # give it; the check button has the focus in it.
        wait_for("the input focus", lambda: subprocess.run(
            ["xdotool", "getwindowfocus"], env=env, capture_output=True,
            text=True).stdout.split() == [str(window)], program=program)
        type_keys(env, "Return")
        wrong = wait_for("the first verdict", lambda: client.grab().rightmost(LBL4, red),
                         program=program)

        # Tab selects a field's whole text, so typing replaces it: the answer
        # 42, 1 kg, 1 degree; 4200 / 500 = 8,4 kg of firewood.
        type_keys(env, "Tab", "4", "2", "Tab", "1", "Tab", "1", "Tab", "Tab", "Return")
        # The sentence said 420 before: it is the comma that is waited for.
        wait_for("the correct answer 8,4 with a decimal comma",
                 lambda: number_with_comma(client.grab()), program=program)
        check(client.rightmost(LBL4, red) == wrong, "the verdict for 8,4 is not \"Неверно\"")

        # 5 degrees: 42 kg, the answer typed.
        type_keys(env, "Tab", "Tab", "Tab", "5", "Tab", "Tab", "Return")
        wait_for("the verdict of the right answer", lambda: (
            lambda edge: edge is not None and edge < wrong)(client.grab().rightmost(LBL4, red)),
            program=program)
        check(number_with_comma(client) is False, "the correct answer 42 is not a whole number")
        check(client.pixel(*EMPTY_SPOT) == MONEY_GREEN, "window colour after the checks")
        bold_is_visible(client)
        client.image.crop(*WINDOW).write_png(screenshot)

        close_window(display_name, window)
        code = wait_for_exit(program)
        check(code == 0, "exit code %d" % code)
    return "passed; screenshot written to " + screenshot


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 2, ["xdotool", "xwd"], session))
