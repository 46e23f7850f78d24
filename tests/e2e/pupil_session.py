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

import struct
import subprocess
import sys
import zlib

from xsession import (check, close_window, run_on_display, running, type_keys, wait_for,
                      wait_for_exit, wait_for_window, xdotool)

# Without a window manager there is no frame: the client area is the window.
WINDOW = (197, 121, 785, 387)
MONEY_GREEN = (0xC0, 0xDC, 0xC0)
EMPTY_SPOT = (400, 120)  # client coordinates, between the sentence and the fields
LBL4 = (280, 225, 250, 19)  # left, top, room to the right, height
LBL5 = (200, 276, 350, 20)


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


def session(env, display_name, project1, screenshot):
    with running([project1], env) as program:
        window = wait_for_window(program, env)
        geometry = xdotool(env, "getwindowgeometry", str(window))
        check("Position: 197,121" in geometry and "Geometry: 785x387" in geometry,
              "window geometry: " + geometry)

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
