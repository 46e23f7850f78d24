#!/usr/bin/env python3
"""Start-up under Wine when no thread can be started: the start-up failure
report in its "Application Error" box, then exit code 1.

Under Wine each thread of a Windows program is a thread of Linux, so a limit
on the tasks of the user who runs it (RLIMIT_NPROC) makes the program's
thread creation fail as it fails on a Windows that has none to give. Root is
not held to that limit: run as root, the program runs as a user of its own,
in a prefix of that user's. Wine's services are started first, without the
limit; then Project1.exe starts under limits from the tasks already there
upwards, until one at which its window comes up. Each run either ends
before the program could start (Wine's own processes and threads could not
be made), shows the box, which says that memory is exhausted and after whose OK the
program ends with exit code 1, or shows the window. No run may end with
the report on standard error instead, or without either, and some limit
must give the box.

Usage: wine_no_threads.py PROJECT1_EXE BOX_TEXT_EXE SCRIPTS_DIR
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from wineprefix import WinePrefix
from xsession import TITLE, check, find_windows, run_on_display, wait_for, xdotool

CAPTION = "Application Error"
REPORT = "Exception EOutOfMemory in module Project1.exe at "
# Tasks above those already there; the window needs far fewer. The count of
# those there is a moment's: Wine's services end threads of theirs after it,
# which leaves the program a few more than counted, so the limits start
# below it (a program that Wine could not start at all says so).
FEWEST_MORE_TASKS = -8
MOST_MORE_TASKS = 60
# Wine's thread pools let an idle worker go after five seconds, so the
# services' count falls for seconds after they were last busy: it is taken
# once it has held for longer than that. Counted too high, a limit would let
# the program have more threads than it says (seen: the window at +1).
STEADY_SECONDS = 6.0


def tasks_of(uid):
    """The threads of every process of that user now, as RLIMIT_NPROC counts them."""
    count = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.stat("/proc/" + pid).st_uid == uid:
                count += len(os.listdir("/proc/%s/task" % pid))
        except OSError:
            pass  # ended meanwhile
    return count


def free_user():
    """A user id without a process, for the runs of one test."""
    for uid in range(200000 + os.getpid() % 50000, 300000):
        if tasks_of(uid) == 0:
            return uid
    raise RuntimeError("no free user id")


class OtherUser(WinePrefix):
    """The prefix, its wineserver and its programs of another user than root
    (of this one, when not run as root)."""

    def __init__(self, scripts, folder, env):
        super().__init__(scripts, folder, env)
        self.uid = free_user() if os.geteuid() == 0 else os.geteuid()
        self.user = []
        if os.geteuid() == 0:
            self.user = ["setpriv", "--reuid=%d" % self.uid, "--regid=%d" % self.uid,
                         "--clear-groups"]
            # The folder of root's wineserver, which Debian's Wine records here.
            os.remove(os.path.join(folder, "wineserver"))
            for path in (os.path.dirname(folder), folder):
                os.chown(path, self.uid, self.uid)
            subprocess.run(["chown", "-R", "%d:%d" % (self.uid, self.uid), folder], check=True)
        # Mesa's software renderer, which Wine's OpenGL brings into every
        # program, starts a thread for each core and waits for ever for one
        # that could not start: it draws on the program's own thread instead.
        self.env = dict(self.env, HOME=folder, LP_NUM_THREADS="0")
        self.desktop = None

    def tasks(self):
        return tasks_of(self.uid)

    def steady_tasks(self, timeout=60.0):
        """The user's tasks once their count has held for STEADY_SECONDS."""
        started = time.monotonic()
        count, since = self.tasks(), started
        while time.monotonic() - since < STEADY_SECONDS:
            check(time.monotonic() - started < timeout,
                  "Wine's tasks did not settle within %d s" % timeout)
            time.sleep(0.25)
            now = self.tasks()
            if now != count:
                count, since = now, time.monotonic()
        return count

    def start_services(self):
        """The wineserver, kept, Wine's services and its desktop, started
        without a limit and away from this script's pipes, which they would
        keep open: a program with a window (Notepad) keeps the desktop's
        process, which the first window of a session would start otherwise."""
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
        subprocess.run(self.user + ["wineserver", "-p"], env=self.env, check=True, **quiet)
        subprocess.run(self.user + ["wine", "cmd", "/c", "exit"], env=self.env, timeout=120,
                       **quiet)
        self.desktop = subprocess.Popen(self.user + ["wine", "notepad"], env=self.env, **quiet)
        wait_for("Notepad's window", lambda: find_windows(self.env, ".+"), timeout=60)
        time.sleep(1)

    def start_limited(self, program, tasks):
        return subprocess.Popen(self.user + ["prlimit", "--nproc=%d" % tasks, "wine", program],
                                env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)

    def box(self, box_text):
        """The text and the number of buttons of the box, as box_text reads them."""
        done = subprocess.run(self.user + ["wine", box_text, CAPTION], env=self.env,
                              capture_output=True, timeout=60)
        # The report's own line ends come out as "\r\r\n".
        said = done.stdout.decode("utf-8", "replace").replace("\r", "")
        text, _, buttons = said.rstrip("\n").rpartition("\n")
        return done.returncode, text, buttons

    def stop(self):
        subprocess.run(self.user + ["wineserver", "-k"], env=self.env, capture_output=True)
        if self.desktop:
            self.desktop.wait()
        # The folder of this user's wineserver, outside the prefix.
        try:
            with open(os.path.join(self.prefix, "wineserver")) as record:
                server = record.read().strip()
        except OSError:
            return
        if server.startswith("wine-") and "/" not in server:
            shutil.rmtree(os.path.join(tempfile.gettempdir(), server), ignore_errors=True)


def run_under(wine, project1, box_text, tasks):
    """How the run ended: 'not started', 'report' or 'window'."""
    program = wine.start_limited(project1, tasks)
    try:
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if program.poll() is not None:
                errors = program.stderr.read()
                check("Exception " not in errors,
                      "%d tasks: the report went to standard error:\n%s" % (tasks, errors))
                # Wine could not make the processes and threads it starts a
                # program with (the program's own report would have come).
                return "not started"
            boxes = find_windows(wine.env, CAPTION)
            if boxes:
                code, text, buttons = wine.box(box_text)
                check(code == 0 and text.startswith(REPORT) and
                      text.endswith(".\nOut of memory.\n") and buttons == "1",
                      "%d tasks: the box says %r, buttons %r" % (tasks, text, buttons))
                # OK, pressed as a user would.
                xdotool(wine.env, "windowfocus", "--sync", str(boxes[0]))
                xdotool(wine.env, "key", "Return")
                try:
                    code = program.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    code = None
                check(code == 1, "%d tasks: exit code %s after the box" % (tasks, code))
                return "report"
            if find_windows(wine.env, TITLE):
                return "window"
            time.sleep(0.2)
        check(False, "%d tasks: neither ended nor showed a box or its window in 30 s" % tasks)
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()
        program.stderr.close()


def session(env, display_name, project1, box_text, scripts):
    folder = tempfile.mkdtemp(prefix="heat-wine-")
    started = time.monotonic()
    try:
        wine = OtherUser(scripts, os.path.join(folder, "prefix"), env)
        try:
            wine.start_services()
            there = wine.steady_tasks()
            outcomes = {}
            for more in range(FEWEST_MORE_TASKS, MOST_MORE_TASKS + 1):
                if there + more < 1:
                    continue
                outcomes[more] = run_under(wine, project1, box_text, there + more)
                if outcomes[more] == "window":
                    break
        finally:
            wine.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    summary = ", ".join("%+d: %s" % item for item in outcomes.items())
    check("report" in outcomes.values(), "no limit led to the box: " + summary)
    check("window" in outcomes.values(), "the window did not come up: " + summary)
    return "passed in %.1f s, above %d tasks: %s" % (time.monotonic() - started, there, summary)


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 3, ["xdotool", "wine", "wineserver", "prlimit", "setpriv"],
                            session))
