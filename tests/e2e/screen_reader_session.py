#!/usr/bin/python3
"""A blind pupil's session with the built program, through the Orca screen reader.

Starts, on a virtual X display of its own, a session bus, the accessibility
bus (activated from the session bus as on a desktop), the openbox window
manager, Orca with its speech going nowhere but into its debug log, and
Project1 under a Russian locale. Presses keys as a pupil does (xdotool), and
checks what Orca says, which its debug log records utterance by utterance,
and what an AT-SPI client of the test's own (pyatspi) receives and reads.

Usage: screen_reader_session.py PROJECT1
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from xsession import Failure, check, close_window, require_tools, wait_for, wait_for_exit

TOOLS = ("Xvfb", "xdotool", "dbus-daemon", "openbox", "orca")
TIMEOUT = 15.0
# Orca's log is written line by line for every event it handles: once it has
# been still this long, Orca has said all it is going to say.
QUIET = 0.3

# Orca as /usr/bin/orca starts it, with its debug log written line by line
# (Orca buffers it otherwise) and without the check for other Orcas of the
# same user, which would make parallel runs fail. The pupil has Orca report
# positions in lists.
ORCA = r"""
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {"enablePositionSpeaking": True})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*\{[^{}]*\}$")

ANSWER = "Правильный ответ: 8,4 кг"
QUESTION = "Сколько {} нужно сжечь, чтобы нагреть воду массой {} кг на {} град. \u0421 ?"


class Services:
    """The processes of a desktop session, each in a process group of its own."""

    def __init__(self, directory):
        self.directory = directory
        self.processes = []
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("LC_", "XDG_", "DBUS_", "AT_SPI_", "QT_"))
                    and key not in ("LANGUAGE", "WAYLAND_DISPLAY", "DISPLAY", "SESSION_MANAGER")}
        self.env.update(
            LANG="ru_RU.UTF-8", HOME=directory, XDG_RUNTIME_DIR=directory,
            XDG_CONFIG_HOME=os.path.join(directory, "config"),
            XDG_CACHE_HOME=os.path.join(directory, "cache"),
            # Speech Dispatcher is neither running nor started: Orca speaks
            # into its log only.
            SPEECHD_ADDRESS="unix_socket:" + os.path.join(directory, "no-speech"),
            SPEECHD_CMD=os.path.join(directory, "no-speech-dispatcher"))

    def start(self, arguments, env=None, **options):
        process = subprocess.Popen(arguments, env=env or self.env, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def start_reporting(self, arguments):
        """Starts a server that tells on a descriptor, "{fd}" in its arguments, where it is."""
        read_end, write_end = os.pipe()
        self.start([argument.replace("{fd}", str(write_end)) for argument in arguments],
                   pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        check(line, arguments[0] + " did not start")
        return line

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


class OrcaLog:
    """What Orca said, read from its debug log."""

    def __init__(self, path):
        self.path = path

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def size(self):
        try:
            return os.path.getsize(self.path)
        except FileNotFoundError:
            return 0

    def utterances(self, since=0):
        text = self.text().encode("utf-8")[since:].decode("utf-8", errors="replace")
        return [match.group(1) for match in map(UTTERANCE.search, text.splitlines()) if match]

    def wait_until_quiet(self, pump):
        last, still_since = -1, time.monotonic()
        deadline = still_since + TIMEOUT
        while time.monotonic() < deadline:
            pump()
            size = self.size()
            if size != last:
                last, still_since = size, time.monotonic()
            elif time.monotonic() - still_since >= QUIET:
                return
            time.sleep(0.02)
        raise Failure("Orca did not fall silent")


class Client:
    """An AT-SPI client of the test's own: what it receives and reads."""

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.heard, "object:state-changed:showing", "object:property-change:accessible-value",
            "object:state-changed:focused")

    def heard(self, event):
        try:
            source = event.source
            source.clearCache()
            self.events.append((event.type, event.detail1, source.getRole(), source.name))
        except Exception as error:  # an object gone meanwhile
            self.events.append((event.type, event.detail1, None, repr(error)))

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def take(self):
        self.pump()
        events, self.events = self.events, []
        return events

    def window(self, pid):
        # The program's application by its process: its name is the menu
        # entry's id, which the program gives itself.
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                for frame in app:
                    if frame is not None and frame.name == "Тепловые явления":
                        return frame
        return None

    def find(self, root, role, name=None):
        def wanted(node):
            if node is None or node.getRole() != role:
                return False
            node.clearCache()
            return name is None or node.name == name
        return self.pyatspi.findDescendant(root, wanted)

    def focused(self, root):
        focused = self.pyatspi.STATE_FOCUSED
        return self.pyatspi.findDescendant(
            root, lambda node: node is not None and node.getState().contains(focused))


class Session:
    def __init__(self, services, log, client, window):
        self.services, self.log, self.client, self.window = services, log, client, window
        self.said = []

    def press(self, *keys):
        """Presses the keys; returns what Orca said and what the client received."""
        mark = self.log.size()
        self.client.take()
        for key in keys:
            subprocess.run(["xdotool", "key", key], env=self.services.env, check=True,
                           timeout=TIMEOUT)
        self.log.wait_until_quiet(self.client.pump)
        said = self.log.utterances(mark)
        self.said.append((" ".join(keys), said))
        return said, self.client.take()


def expect_said(said, expected, what):
    check(said == expected, "%s: Orca said %r, not %r" % (what, said, expected))


def shown_notifications(events, pyatspi):
    return [name for kind, detail, role, name in events
            if kind == "object:state-changed:showing" and detail == 1
            and role == pyatspi.ROLE_NOTIFICATION]


def run(session):
    pyatspi = session.client.pyatspi
    window = session.window
    button = session.client.find(window, pyatspi.ROLE_PUSH_BUTTON, "Проверить")
    fuel = session.client.find(window, pyatspi.ROLE_COMBO_BOX)
    check(button and fuel, "no check button or no fuel list in the window")

    # Enter on the check button, twice: the correct answer, then the verdict,
    # each once, the second time as the first; the focus stays on the button.
    for time_ in ("first", "second"):
        said, events = session.press("Return")
        expect_said(said, ["return ", "уведомление %s." % ANSWER, "уведомление Неверно."],
                    "the %s check" % time_)
        check(shown_notifications(events, pyatspi) == [ANSWER, "Неверно"],
              "the %s check: notifications %r" % (time_, events))
        check(session.client.focused(window) == button, "the focus left the button")

    # Review keys find the texts of the results; the content reads the
    # sentence, the answer line, the correct answer and the verdict in order.
    labels = [child for child in button.parent if child is not None
              and child.getRole() == pyatspi.ROLE_LABEL]
    texts = [label.queryText().getText(0, -1) for label in labels]
    check([text.split(":")[0].split()[0] for text in texts if text.strip()]
          == ["Сколько", "Введите", "Правильный", "Неверно"], "content order %r" % texts)
    check(ANSWER in texts, "the correct answer has no text: %r" % texts)

    # Shift+Tab to the fuel list: its name with the chosen fuel, and the
    # question with the list's and the fields' contents.
    said, events = session.press("shift+Tab")
    check(said[1:2] and said[1].startswith("вид топлива: Дров "), "the list: %r" % said)
    check(QUESTION.format("Дров", 1, 1) in said, "the question on the list: %r" % said)
    fuel.clearCache()
    check(fuel.name == "вид топлива: Дров" and fuel.queryValue().currentValue == 0,
          "the list reads %r" % fuel.name)

    # Down chooses the next fuel, which is heard and can be read.
    said, events = session.press("Down")
    check(len(said) == 1 and said[0].startswith("вид топлива: Угля "), "Down: %r" % said)
    check(any(kind == "object:property-change:accessible-value" for kind, *_ in events),
          "Down: no change of value: %r" % events)
    fuel.clearCache()
    check(fuel.name == "вид топлива: Угля" and fuel.queryValue().currentValue == 1,
          "the list reads %r" % fuel.name)

    # In the opened list each highlighted item is heard with its position.
    session.press("alt+Down")
    said, _ = session.press("Down")
    expect_said(said, ["Нефти.", "3 в 6."], "the opened list")
    said, _ = session.press("Escape")
    check(said[1:2] and said[1].startswith("вид топлива: Угля "), "Escape: %r" % said)

    # The mass field: its name, value and the question with the new fuel.
    session.press("Tab", "Tab")
    said, _ = session.press("Tab")
    for part in ("1", "масса воды, кг текст.", QUESTION.format("Угля", 1, 1)):
        check(part in said, "the mass field: %r lacks %r" % (said, part))

    # A check that fails on the empty answer field: its new correct answer,
    # then the error box as a dialog; no verdict, which has not changed.
    session.press("shift+Tab", "BackSpace", "shift+Tab")
    said, events = session.press("Return")
    check(said[:2] == ["return ", "уведомление Правильный ответ: 6 кг."],
          "the failing check: %r" % said)
    check("уведомление Неверно." not in said, "the failing check: the old verdict: %r" % said)
    check("тревога Project1." in said and any("valid floating point value" in s for s in said),
          "the error box was not heard: %r" % said)
    said, _ = session.press("Return")
    check(said[-2:] == ["Проверить нажимаемая кнопка.",
                        "Проверяет ваш ответ: показывает правильный ответ и пишет, верно или "
                        "неверно."], "after the error box: %r" % said)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    project1 = sys.argv[1]
    try:
        require_tools(*TOOLS)
        import pyatspi  # noqa: F401  (only whether it is there)
    except Failure as failure:
        print("FAILED: " + str(failure))
        return 1
    except ImportError:
        print("FAILED: not installed: python3-pyatspi (scripts/setup installs it)")
        return 1

    directory = tempfile.mkdtemp(prefix="heat-screen-reader-")
    services = Services(directory)
    log = OrcaLog(os.path.join(directory, "orca.log"))
    errors = os.path.join(directory, "project1.err")
    session = None
    program = None
    started = time.monotonic()
    try:
        display = ":" + services.start_reporting(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-dpi", "96",
             "-nolisten", "tcp"])
        services.env["DISPLAY"] = display
        address = services.start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--print-address={fd}",
             "--address=unix:dir=" + directory])
        services.env["DBUS_SESSION_BUS_ADDRESS"] = address
        services.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        orca = services.start(["/usr/bin/python3", "-c", ORCA, log.path,
                               os.path.join(directory, "orca")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("Orca to start", lambda: orca.poll() is not None
                 or "ORCA: Starting ATSPI registry." in log.text())
        check(orca.poll() is None, "Orca ended at start, exit code %s" % orca.returncode)

        # The test's own client, on the same buses.
        os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address)
        client = Client()

        env = dict(services.env, QT_QPA_PLATFORM="xcb")
        # Qt reports on standard error when the registry is slow to answer
        # about a key; that is shown only when the test fails.
        with open(errors, "w") as stream:
            program = services.start([project1], env=env, stderr=stream)
        wait_for("Orca to present the window",
                 lambda: "Проверить нажимаемая кнопка." in log.utterances(), TIMEOUT,
                 program=program, pump=client.pump)
        window = wait_for("the window in the accessibility tree",
                          lambda: client.window(program.pid), TIMEOUT, program=program,
                          pump=client.pump)
        log.wait_until_quiet(client.pump)
        session = Session(services, log, client, window)
        run(session)

        # Closed as by the title bar's close button: Qt 6.4 loses a key event
        # that it holds for the screen reader when its window goes meanwhile.
        found = subprocess.run(["xdotool", "search", "--name", "^Тепловые явления$"],
                               env=services.env, capture_output=True, text=True).stdout.split()
        check(found, "the window is not on the display")
        close_window(display, int(found[0]))
        code = wait_for_exit(program, TIMEOUT)
        check(code == 0, "Project1 ended with exit code %d" % code)
    except Failure as failure:
        print("FAILED: " + str(failure))
        if session:
            for keys, said in session.said:
                print("  %-12s %r" % (keys, said))
        if os.path.exists(errors):
            with open(errors, encoding="utf-8", errors="replace") as stream:
                sys.stdout.write(stream.read()[-4000:])
        return 1
    finally:
        services.stop()
        shutil.rmtree(directory, ignore_errors=True)
    print("passed in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
