#!/usr/bin/env python3
"""A pupil's session with the built program, on a virtual X display.

Starts Project1 under its own Xvfb with a Russian locale, presses Enter on the
focused check button, tabs through the fields typing an answer, checks pixels
of screenshots after each check, writes the last screenshot as a PNG, closes
the window the way a window manager's close button does and expects exit
code 0.

Usage: pupil_session.py PROJECT1 SCREENSHOT_PNG
Exit codes: 0 passed, 1 failed, 77 skipped (no Xvfb on this machine).
"""

import ctypes
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

SKIP = 77
TITLE = "Тепловые явления"
# Without a window manager there is no frame: the client area is the window.
WINDOW = (197, 121, 785, 387)
MONEY_GREEN = (0xC0, 0xDC, 0xC0)
EMPTY_SPOT = (400, 120)  # client coordinates, between the sentence and the fields
LBL4 = (280, 225, 250, 19)  # left, top, room to the right, height
LBL5 = (200, 276, 350, 20)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, predicate, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-dpi", "96", "-nolisten", "tcp", "-br"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    check(number, "Xvfb did not report a display")
    return server, ":" + number


class Screen:
    """Screenshots of the whole display through xwd, read as RGB pixels."""

    def __init__(self, env):
        self.env = env

    def grab(self):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, check=True,
                              capture_output=True).stdout
        return Image.from_xwd(data)


class Image:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    @staticmethod
    def from_xwd(data):
        fields = struct.unpack(">25I", data[:100])
        header_size, depth = fields[0], fields[3]
        width, height = fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        colours = fields[19]
        # Pixels of 24 bits are packed in three bytes, lines padded.
        stride = bits_per_pixel // 8
        check(depth == 24 and stride in (3, 4) and bytes_per_line >= stride * width,
              "unexpected screen format")
        offset = header_size + 12 * colours
        # Red, green and blue of each 32-bit pixel, by slicing whole rows.
        red, green, blue = (2, 1, 0) if byte_order == 0 else (stride - 3, stride - 2, stride - 1)
        rows = []
        for y in range(height):
            start = offset + y * bytes_per_line
            line = data[start: start + stride * width]
            row = bytearray(3 * width)
            row[0::3], row[1::3], row[2::3] = (line[red::stride], line[green::stride],
                                               line[blue::stride])
            rows.append(bytes(row))
        return Image(width, height, rows)

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x: 3 * x + 3])

    def crop(self, left, top, width, height):
        return Image(width, height,
                     [row[3 * left: 3 * (left + width)] for row in self.rows[top: top + height]])

    def pixels_in(self, left, top, width, height):
        for y in range(top, top + height):
            for x in range(left, left + width):
                yield x, self.pixel(x, y)

    def write_png(self, path):
        raw = b"".join(b"\0" + row for row in self.rows)

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n" +
               chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as out:
            out.write(png)


def client(image, x, y):
    return image.pixel(WINDOW[0] + x, WINDOW[1] + y)


def rightmost(image, area, is_colour):
    """The rightmost screen column in the area holding a pixel of the colour."""
    left, top, width, height = area
    found = [x for x, rgb in image.pixels_in(WINDOW[0] + left, WINDOW[1] + top, width, height)
             if is_colour(rgb)]
    return max(found) - WINDOW[0] if found else None


def red(rgb):
    return rgb[0] > 200 and rgb[1] < 80 and rgb[2] < 80


def maroon(rgb):
    return 100 <= rgb[0] <= 150 and rgb[1] < 40 and rgb[2] < 40


def close_window(display_name, window):
    """Sends WM_DELETE_WINDOW, as a window manager's close button or Alt+F4 does."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 24)]  # the rest of the XEvent union

    display = xlib.XOpenDisplay(display_name.encode())
    check(display, "cannot open the display to close the window")
    event = ClientMessage()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.data[1] = 0  # CurrentTime
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True,
                          text=True, timeout=20).stdout


def type_keys(env, *keys):
    for key in keys:
        xdotool(env, "key", "--delay", "30", key)
        time.sleep(0.05)


def session(project1, screenshot, env, display_name):
    program = subprocess.Popen([project1], env=env)
    try:
        # Through one X connection that waits: an X server refuses a connection
        # now and then while clients come and go quickly, as polling would.
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                "^" + TITLE + "$"], env=env, capture_output=True, text=True,
                               timeout=20).stdout.split()
        check(found, "no window titled " + TITLE)
        window = int(found[0])
        geometry = xdotool(env, "getwindowgeometry", str(window))
        check("Position: 197,121" in geometry and "Geometry: 785x387" in geometry,
              "window geometry: " + geometry)

        screen = Screen(env)
        first = wait_for("the first paint",
                         lambda: (lambda i: i if client(i, *EMPTY_SPOT) == MONEY_GREEN else None)(
                             screen.grab()))
        check(rightmost(first, LBL4, red) is None, "a verdict before any check")

        # The window takes the input focus by itself, with no window manager
        # to give it; the check button has the focus in it. Enter runs the
        # check on the initial values, whose verdict is "Неверно".
        wait_for("the input focus", lambda: subprocess.run(
            ["xdotool", "getwindowfocus"], env=env, capture_output=True,
            text=True).stdout.split() == [str(window)])
        type_keys(env, "Return")
        after_wrong = wait_for("the first verdict", lambda: (
            lambda i: i if rightmost(i, LBL4, red) else None)(screen.grab()))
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
        final = wait_for("the verdict of the right answer", right_verdict)
        check(rightmost(final, LBL5, maroon) is not None, "no correct answer in maroon")
        check(client(final, *EMPTY_SPOT) == MONEY_GREEN, "window colour after the checks")
        final.crop(*WINDOW).write_png(screenshot)

        close_window(display_name, window)
        code = program.wait(timeout=20)
        check(code == 0, "exit code %d" % code)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 1
    project1, screenshot = sys.argv[1], sys.argv[2]
    if shutil.which("Xvfb") is None:
        print("Xvfb is not installed: skipped")
        return SKIP
    for tool in ("xdotool", "xwd"):
        if shutil.which(tool) is None:
            print(tool + " is not installed (scripts/setup installs it)")
            return 1
    server, display_name = start_xvfb()
    try:
        env = {key: value for key, value in os.environ.items()
               if not key.startswith("LC_") and key not in ("LANGUAGE", "WAYLAND_DISPLAY")}
        env.update(DISPLAY=display_name, LANG="ru_RU.UTF-8", QT_QPA_PLATFORM="xcb")
        session(project1, screenshot, env, display_name)
    except Failure as failure:
        print("FAILED: " + str(failure))
        return 1
    finally:
        server.terminate()
        server.wait()
    print("passed; screenshot written to " + screenshot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
