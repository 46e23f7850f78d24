#!/usr/bin/env python3
"""Start-up with too little memory ends, never hangs.

Starts Project1 on a private Xvfb under a range of address-space limits, from
one at which start-up cannot get the memory it needs to ones at which the
window comes up. At every limit the program either ends by itself with exit
code 1 (the start-up failure report, or Qt unable to load its windowing
plug-in) or shows its window; a SIGTERM then ends it within a second with
exit code 0. No run may end by a signal of its own (a core file).

Usage: low_memory.py PROJECT1
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import resource
import signal
import subprocess
import sys

from xsession import TITLE, Failure, await_window, check, find_windows, run_on_display

# Address-space limits in MiB, from failing to enough: every MiB where the
# start runs out at one step or another (a step whose libraries do not
# survive a failed allocation is less than a MiB wide, and where it lies
# moves with the machine's load), then in steps up to plenty.
LIMITS = list(range(75, 116)) + list(range(120, 155, 5))
REPORT = "Exception "  # the start-up failure report
NO_DISPLAY = ": cannot open the display"


def limited(mebibytes):
    def apply():
        size = mebibytes * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (size, size))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    return apply


def run_under(project1, env, mebibytes):
    """How the run ended: 'report', 'failed', 'no display' or 'window'."""
    program = subprocess.Popen([project1], env=env, stderr=subprocess.PIPE, text=True,
                               preexec_fn=limited(mebibytes))
    try:
        await_window(program, env, TITLE, 15)
        if program.poll() is None:
            check(find_windows(env, TITLE, program.pid),
                  "%d MiB: neither ended nor showed its window" % mebibytes)
            program.send_signal(signal.SIGTERM)
            try:
                code = program.wait(timeout=1)
            except subprocess.TimeoutExpired:
                raise Failure("%d MiB: SIGTERM did not end it within a second" % mebibytes)
            check(code == 0, "%d MiB: exit code %d after SIGTERM" % (mebibytes, code))
            return "window"
        code = program.returncode
        errors = program.stderr.read()
        check(code >= 0, "%d MiB: ended by signal %d:\n%s" % (mebibytes, -code, errors))
        # 127: the dynamic loader could not map a library; the program never ran.
        check(code in (1, 127), "%d MiB: exit code %d:\n%s" % (mebibytes, code, errors))
        if NO_DISPLAY in errors:
            return "no display"
        return "report" if REPORT in errors else "failed"
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def session(env, display_name, project1):
    outcomes = {}
    for limit in LIMITS:
        # A connection that the X server refused is tried again.
        for _ in range(3):
            outcomes[limit] = run_under(project1, env, limit)
            if outcomes[limit] != "no display":
                break
    print(", ".join("%d MiB: %s" % item for item in outcomes.items()))
    check("no display" not in outcomes.values(), "the display could not be opened")
    check("report" in outcomes.values(), "no limit led to the start-up failure report")
    check(outcomes[LIMITS[-1]] == "window", "the window did not come up with the most memory")


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 1, ["xdotool"], session, locale=None))
