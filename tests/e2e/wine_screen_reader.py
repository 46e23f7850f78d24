#!/usr/bin/env python3
"""A blind pupil's session with the Windows program under Wine: what it hands
to UI Automation, which Windows' screen readers (NVDA, Narrator) speak from.

Wine's own UI Automation cannot act as a client, so the session puts the
project's recording stand-in for uiautomationcore.dll into a fresh prefix of
its own (WINEDLLOVERRIDES=uiautomationcore=n): it tells Qt that clients are
listening and logs every event that the program raises, with the name,
control type, value and description that a screen reader would ask for. The
session sends WM_GETOBJECT for the window's root, as a screen reader's first
request does (get_object.exe), and presses keys as a pupil does:

- Enter on the button with the defaults, twice: each time one notification,
  "Правильный ответ: 8,4 кг. Неверно", and nothing from the fuel list;
- Tab through the answer, mass and degrees, typing 420, 5 and 10, to the
  fuel list and the button: a focus event with each control's name; the
  list's fuel is heard once, as its value; then Enter: "... 420 кг. Верно";
- Shift+Tab and Down on the list: the next fuel, "Угля", once.

This shows what Qt hands to UI Automation, not what a screen reader says.

Usage: wine_screen_reader.py PROJECT1_EXE RECORDER_DLL GET_OBJECT_EXE SCRIPTS_DIR
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from wineprefix import WinePrefix
from xsession import (TITLE, check, close_window, run_on_display, type_keys, wait_for,
                      wait_for_exit, wait_for_window, xdotool)

# Once the log has been still this long after what a key was waited for,
# the program has raised all it raises for that key.
QUIET = 0.5
FOCUS = "AutomationFocusChanged"
NOTIFICATION = "Notification"


class Log:
    """The stand-in's log, one JSON object a line, read as it grows."""

    def __init__(self, path):
        self.path, self.read = path, 0

    def events(self):
        try:
            with open(self.path, encoding="utf-8") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [json.loads(line) for line in lines]

    def since(self, mark):
        return self.events()[mark:]


class Session:
    def __init__(self, wine, program, log):
        self.wine, self.program, self.log = wine, program, log
        self.heard = []

    def press(self, *keys, until):
        """Presses the keys; waits until the events since then satisfy
        `until` and the log has been still for a while; returns those events."""
        mark = len(self.log.events())
        type_keys(self.wine.env, *keys)
        events = wait_for("what %s raises" % " ".join(keys),
                          lambda: (lambda new: new if until(new) else None)(self.log.since(mark)),
                          program=self.program)
        still_since, count = time.monotonic(), len(events)
        while time.monotonic() - still_since < QUIET:
            time.sleep(0.05)
            events = self.log.since(mark)
            if len(events) != count:
                still_since, count = time.monotonic(), len(events)
        self.heard.append((" ".join(keys), events))
        return events


def of(kind, events):
    return [event for event in events if event["event"] == kind]


def notifications(events):
    return [event["text"] for event in of(NOTIFICATION, events)]


def spoken(events):
    """The texts that a screen reader is handed to speak: what notifications
    say, the new names and values of properties, and the name and value of
    an element that receives the focus. Not among them: the item that Qt
    marks selected in the closed list, an element without the focus."""
    texts = []
    for event in events:
        if event["event"] == NOTIFICATION:
            texts.append(event["text"])
        elif event["event"] == "PropertyChanged" and event["property"] in ("Name", "ValueValue"):
            texts.append(str(event.get("new", "")))
        elif event["event"] == FOCUS:
            texts += [event.get("name", ""), event.get("value", "")]
    return texts


def check_once(session, answer, verdict):
    events = session.press("Return", until=lambda new: of(NOTIFICATION, new))
    message = "%s. %s" % (answer, verdict)
    check(notifications(events) == [message], "the check: notifications %r, not [%r]" %
          (notifications(events), message))
    from_list = [event for event in events if event.get("type") in ("ComboBox", "ListItem")]
    check(not from_list, "the check: events from the fuel list %r" % from_list)


def tab_to(session, name, *typed):
    """Tab to the control of that name: one focus event, with its name; then
    types into it."""
    events = session.press("Tab", until=lambda new: of(FOCUS, new))
    focused = [event.get("name") for event in of(FOCUS, events)]
    check(focused == [name], "Tab to %r: focus events %r" % (name, focused))
    if typed:
        type_keys(session.wine.env, *typed)
    return of(FOCUS, events)[0]


def run(session):
    # The first check with the defaults, and the same once more.
    for _ in range(2):
        check_once(session, "Правильный ответ: 8,4 кг", "Неверно")

    tab_to(session, "ваш ответ, кг", "4", "2", "0")
    tab_to(session, "масса воды, кг", "5")
    tab_to(session, "на сколько градусов нагреть", "1", "0")
    fuel = tab_to(session, "вид топлива")
    check(fuel.get("type") == "ComboBox" and fuel.get("value") == "Дров",
          "the fuel list on focus: %r" % fuel)
    check(spoken([fuel]).count("Дров") == 1 and "Дров" not in fuel["name"],
          "the fuel on focus, not once: %r" % fuel)
    tab_to(session, "Проверить")
    check_once(session, "Правильный ответ: 420 кг", "Верно")

    # Down on the list: the next fuel, once, from the list.
    session.press("shift+Tab", until=lambda new: of(FOCUS, new))
    events = session.press("Down", until=lambda new: of(NOTIFICATION, new))
    told = [text for text in spoken(events) if "Угля" in text]
    check(told == ["Угля"], "Down on the list: the fuel heard as %r in %r" % (told, events))
    check(of(NOTIFICATION, events)[0].get("type") == "ComboBox",
          "Down on the list: the notification is not the list's: %r" % events)


def session(env, display_name, project1, recorder, get_object, scripts):
    folder = tempfile.mkdtemp(prefix="heat-wine-uia-")
    started = time.monotonic()
    wine = WinePrefix(scripts, os.path.join(folder, "prefix"), env)
    session_ = None
    try:
        # Qt loads the core from the system's folder; the stand-in, not
        # Wine's own, answers there.
        shutil.copy(recorder, os.path.join(wine.prefix, "drive_c", "windows", "system32",
                                           "uiautomationcore.dll"))
        log = Log(os.path.join(folder, "uia.log"))
        wine.env["WINEDLLOVERRIDES"] += ";uiautomationcore=n"
        wine.env["HEAT_UIA_LOG"] = "Z:" + log.path
        with wine.start(project1) as program:
            window = wait_for_window(program, wine.env)
            # Without a window manager nothing gives the window the input focus.
            xdotool(wine.env, "windowfocus", "--sync", str(window))
            code, _ = wine.run(get_object, TITLE, timeout=60)
            check(code == 0, "the window did not answer WM_GETOBJECT: exit code %d" % code)
            root = wait_for("the window's root", lambda: of("root", log.events()),
                            program=program)
            check(root[0].get("name") == TITLE and root[0].get("type") == "Window",
                  "the root: %r" % root)
            session_ = Session(wine, program, log)
            run(session_)
            close_window(display_name, window)
            check(wait_for_exit(program) == 0, "exit code %d after closing" % program.returncode)
    except Exception:
        if session_:
            for keys, events in session_.heard:
                print("  %-10s %s" % (keys, json.dumps(events, ensure_ascii=False)))
        raise
    finally:
        wine.stop()
        shutil.rmtree(folder, ignore_errors=True)
    return "passed in %.1f s" % (time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 4, ["xdotool", "wine", "wineserver"], session))
