#!/usr/bin/env python3
"""The built program's start and end as a session and a terminal meet them,
on a virtual X display.

- The end of the session (SIGTERM, SIGHUP) sent once the window is shown
  ends the program through its event loop with exit code 0. The alarm that
  backs the loop up is held back (the program is started with SIGALRM
  blocked, and leaves it so), so that only the loop can end it: how long
  the shut-down takes (with the leak check of a sanitizer build, on a busy
  machine, more than a second) says nothing of which of them ended it.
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

from xsession import (TITLE, Failure, check, find_windows, run_on_display, running, wait_for,
                      wait_for_exit, wait_for_window, xdotool)

# SIGALRM's bit in the signal masks of /proc/PID/task/TID/status.
ALARM_BIT = 1 << (signal.SIGALRM - 1)


def hold_back_the_alarm():
    """In the child before it runs the program: the mask outlives exec."""
    signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGALRM])


def threads_not_blocking_the_alarm(pid):
    """A process-wide alarm goes to any thread that does not block it."""
    unblocked = []
    for thread in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, thread)) as status:
                mask = next(line.split()[1] for line in status if line.startswith("SigBlk:"))
        except FileNotFoundError:
            continue  # a thread that has ended meanwhile
        if not int(mask, 16) & ALARM_BIT:
            unblocked.append(thread)
    return unblocked


def ends_by_its_loop(program_file, env, arguments, ending):
    what = "%s with %s" % (signal.Signals(ending).name, arguments)
    with running([program_file, *arguments], env, stdout=subprocess.PIPE,
                 preexec_fn=hold_back_the_alarm) as program:
        wait_for_window(program, env)
        unblocked = threads_not_blocking_the_alarm(program.pid)
        check(not unblocked, "%s: threads %s take the alarm" % (what, unblocked))
        program.send_signal(ending)
        try:
            code = wait_for_exit(program)
        except Failure as failure:
            raise Failure("%s: %s, though only its loop could end it" % (what, failure)) from None
        check(code == 0, "%s: exit code %d" % (what, code))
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
