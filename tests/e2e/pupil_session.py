#!/usr/bin/env python3
"""A pupil's session with the built program, on a virtual X display.

Starts Project1 under its own Xvfb with a Russian locale, presses Enter on the
focused check button, tabs through the fields typing an answer, checks pixels
of screenshots after each check, writes the last screenshot as a PNG, closes
the window the way a window manager's close button does and expects exit
code 0.

Usage: pupil_session.py PROJECT1 SCREENSHOT_PNG
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import subprocess
import sys

from xsession import (MONEY_GREEN, Screen, check, close_window, maroon, red, run_on_display,
                      running, type_keys, wait_for, wait_for_exit, wait_for_window,
                      window_geometry, xdotool)

# Without a window manager there is no frame: the client area is the window.
WINDOW = (197, 121, 785, 387)
EMPTY_SPOT = (400, 120)  # client coordinates, between the sentence and the fields
LBL4 = (280, 225, 250, 19)  # left, top, room to the right, height
LBL5 = (200, 276, 350, 20)


def client(image, x, y):
    return image.pixel(WINDOW[0] + x, WINDOW[1] + y)


def rightmost(image, area, is_colour):
    """The rightmost screen column in the area holding a pixel of the colour."""
    left, top, width, height = area
    found = [x for x, rgb in image.pixels_in(WINDOW[0] + left, WINDOW[1] + top, width, height)
             if is_colour(rgb)]
    return max(found) - WINDOW[0] if found else None


def session(env, display_name, project1, screenshot):
    with running([project1], env) as program:
        window = wait_for_window(program, env)
        geometry = window_geometry(env, window)
        check(geometry == WINDOW, "window geometry: %r" % (geometry,))

        screen = Screen(env)
        first = wait_for("the first paint",
                         lambda: (lambda i: i if client(i, *EMPTY_SPOT) == MONEY_GREEN else None)(
                             screen.grab()), program=program)
        check(rightmost(first, LBL4, red) is None, "a verdict before any check")

        # The window takes the input focus by itself, with no window manager
        # to give it; the check button has the focus in it. Enter runs the
        # check on the initial values, whose verdict is "Неверно".
        wait_for("the input focus", lambda: subprocess.run(
            ["xdotool", "getwindowfocus"], env=env, capture_output=True,
            text=True).stdout.split() == [str(window)], program=program)
        type_keys(env, "Return")
        after_wrong = wait_for("the first verdict", lambda: (
            lambda i: i if rightmost(i, LBL4, red) else None)(screen.grab()), program=program)
        wrong_right_edge = rightmost(after_wrong, LBL4, red)
        check(rightmost(after_wrong, LBL5, maroon) is not None, "no correct answer in maroon")
        check(client(after_wrong, *EMPTY_SPOT) == MONEY_GREEN, "window colour")

        # The wheel over the fuel list, which does not have the focus, leaves
        # the fuel as it is (the verdict below holds for firewood only).
        xdotool(env, "mousemove", str(WINDOW[0] + 88 + 40), str(WINDOW[1] + 32 + 13))
        xdotool(env, "click", "--repeat", "2", "5")

        # 4200 * 5 * 10 / 500 = 420 kg of firewood. Tab selects a field's whole
        # text, so typing replaces it; the letter is refused by the entry rule.
        type_keys(env, "Tab", "4", "2", "x", "0", "Tab", "5", "Tab", "1", "0", "Tab", "Tab",
                  "Return")

        def right_verdict():
            image = screen.grab()
            edge = rightmost(image, LBL4, red)
            return image if edge is not None and edge < wrong_right_edge else None

        # "Верно" is narrower than "Неверно": the label shrank to the new verdict.
        final = wait_for("the verdict of the right answer", right_verdict, program=program)
        check(rightmost(final, LBL5, maroon) is not None, "no correct answer in maroon")
        check(client(final, *EMPTY_SPOT) == MONEY_GREEN, "window colour after the checks")
        final.crop(*WINDOW).write_png(screenshot)

        close_window(display_name, window)
        code = wait_for_exit(program)
        check(code == 0, "exit code %d" % code)
    return "passed; screenshot written to " + screenshot


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 2, ["xdotool", "xwd"], session))
