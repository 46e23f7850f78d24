#!/usr/bin/env python3
"""The built program's start and end as a session and a terminal meet them,
on a virtual X display.

- The end of the session (SIGTERM, SIGHUP) sent once the window is shown
  ends the program through its event loop with exit code 0: within a second
  of the signal, sooner than the one-second alarm that backs the loop up
  could end it.
- Arguments other than --help and --version open the window as always.
- A program whose window description is damaged shows the "Application
  Error" report (read through the box's Ctrl+C, which copies its text), and
  after OK ends with exit code 1, its window never shown.

Usage: program_lifecycle.py PROJECT1 DAMAGED_PROJECT1
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import signal
import subprocess
import sys
import time

from xsession import (TITLE, check, find_windows, run_on_display, running, wait_for,
                      wait_for_exit, wait_for_window, xdotool)

# The alarm that ends the program when its loop does not come round to a
# signal is set for one second after the signal.
ALARM_SECONDS = 1.0


def ends_by_its_loop(program_file, env, arguments, ending):
    what = "%s with %s" % (signal.Signals(ending).name, arguments)
    with running([program_file, *arguments], env, stdout=subprocess.PIPE) as program:
        wait_for_window(program, env)
        sent = time.monotonic()
        program.send_signal(ending)
        code = wait_for_exit(program)
        elapsed = time.monotonic() - sent
        check(code == 0, "%s: exit code %d" % (what, code))
        check(elapsed < ALARM_SECONDS,
              "%s: ended %.2f s after the signal, by the alarm rather than its loop"
              % (what, elapsed))
        check(program.stdout.read() == b"", "%s: wrote to standard output" % what)
        program.stdout.close()


def clipboard(env):
    done = subprocess.run(["xclip", "-selection", "clipboard", "-target", "UTF8_STRING", "-o"], env=env,
                          capture_output=True, timeout=10)
    return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else ""


def reports_a_damaged_description(program_file, env):
    with running([program_file], env) as program:
        box = wait_for_window(program, env, "Application Error")
        check(not find_windows(env, TITLE, program.pid), "the main window is shown too")
        xdotool(env, "windowfocus", "--sync", str(box))
        xdotool(env, "key", "ctrl+c")
        text = wait_for("the report's text on the clipboard",
                        lambda: (lambda t: t if "Exception" in t else None)(clipboard(env)),
                        program=program)
        name = os.path.basename(program_file)
        for part in ("Exception EReadError in module %s at " % name,
                     "Error reading lbl5: Class TStaticText not found."):
            check(part in text, "the report %r lacks %r" % (text, part))
        xdotool(env, "key", "Return")
        code = wait_for_exit(program)
        check(code == 1, "exit code %d after the report" % code)


def session(env, display_name, project1, damaged):
    ends_by_its_loop(project1, env, [], signal.SIGTERM)
    ends_by_its_loop(project1, env, [], signal.SIGHUP)
    for arguments in (["-h"], ["--Help"], ["--help=1"], ["-v"], ["--", "--help"], ["pupil.txt"]):
        ends_by_its_loop(project1, env, arguments, signal.SIGTERM)
    reports_a_damaged_description(damaged, env)


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 2, ["xdotool", "xclip"], session))
