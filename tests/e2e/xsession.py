"""What the sessions with the built program share: a private Xvfb, waiting
for a window or a state while watching that the program still runs, keys
and close requests as a window manager sends them."""

import contextlib
import ctypes
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

TITLE = "Тепловые явления"
MONEY_GREEN = (0xC0, 0xDC, 0xC0)  # the window's colour


def red(rgb):
    """The verdict's colour, antialiased."""
    return rgb[0] > 200 and rgb[1] < 80 and rgb[2] < 80


def maroon(rgb):
    """The correct answer's colour, antialiased."""
    return 100 <= rgb[0] <= 150 and rgb[1] < 40 and rgb[2] < 40


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def require_tools(*tools):
    """Every tool must be there: scripts/setup installs them, so a missing
    one is a broken machine, not a reason to skip."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    check(not missing, "not installed: %s (scripts/setup installs them)" % ", ".join(missing))


def check_running(program):
    if program is not None and program.poll() is not None:
        raise Failure("the program ended with exit code %d" % program.returncode)


def wait_for(what, predicate, timeout=20.0, program=None, pump=None):
    """The predicate's first true value; fails at once when `program` ends."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if pump:
            pump()
        value = predicate()
        if value:
            return value
        check_running(program)
        time.sleep(0.02)
    raise Failure("timed out waiting for " + what)


def wait_for_exit(program, timeout=20.0):
    """The program's exit code, once it has ended by itself."""
    try:
        return program.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end within %g s" % timeout) from None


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


def run_on_display(usage, arguments, tools, session, locale="ru_RU.UTF-8"):
    """Runs session(env, display_name, *the command's arguments) on a private
    Xvfb, with the program's locale; the exit code for the command: 0 passed
    (the session's message is printed), 1 failed or wrongly called."""
    if len(sys.argv) != arguments + 1:
        print(usage)
        return 1
    server = None
    try:
        require_tools("Xvfb", *tools)
        server, display_name = start_xvfb()
        env = {key: value for key, value in os.environ.items()
               if not key.startswith("LC_") and key not in ("LANGUAGE", "WAYLAND_DISPLAY")}
        env.update(DISPLAY=display_name, QT_QPA_PLATFORM="xcb")
        if locale:
            env["LANG"] = locale
        message = session(env, display_name, *sys.argv[1:])
    except Failure as failure:
        print("FAILED: " + str(failure))
        return 1
    finally:
        if server:
            server.terminate()
            server.wait()
    print(message or "passed")
    return 0


@contextlib.contextmanager
def running(arguments, env, **options):
    """The program started, and killed on the way out if it still runs."""
    program = subprocess.Popen(arguments, env=env, **options)
    program.started = time.monotonic()
    try:
        yield program
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()


def find_windows(env, title, pid=None):
    """The visible windows of that title now (of the process, if given)."""
    arguments = ["xdotool", "search", "--all", "--onlyvisible"]
    if pid is not None:
        arguments += ["--pid", str(pid)]
    found = subprocess.run(arguments + ["--name", "^" + title + "$"], env=env,
                           capture_output=True, text=True, timeout=20)
    return [int(window) for window in found.stdout.split()]


def await_window(program, env, title=TITLE, timeout=20.0, watchers=None):
    """The first visible window of `program` with that title; None when the
    program ends first or the time is up. Watched through one X connection
    that waits (xdotool --sync): an X server refuses a connection now and then
    while clients come and go quickly, as polling with a new one each time
    would make them. A watcher that was refused, and so ended without a
    window, is started again. Each watcher's start, end and complaint go into
    `watchers`, for the report of a wait that timed out."""
    begun = getattr(program, "started", time.monotonic())
    deadline = time.monotonic() + timeout
    while program.poll() is None and time.monotonic() <= deadline:
        started = time.monotonic()
        watcher = subprocess.Popen(["xdotool", "search", "--sync", "--all", "--onlyvisible",
                                    "--pid", str(program.pid), "--name", "^" + title + "$"],
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True)
        try:
            while watcher.poll() is None:
                if program.poll() is not None or time.monotonic() > deadline:
                    if watchers is not None:
                        watchers.append("watcher %d from %.2f s still running:\n%s"
                                        % (watcher.pid, started - begun,
                                           describe_process(watcher.pid, gdb=False)))
                    return None
                time.sleep(0.02)
            output, complaint = watcher.communicate()
            if watchers is not None:
                watchers.append("watcher from %.2f s ended at %.2f s with code %d: %r"
                                % (started - begun,
                                   time.monotonic() - begun, watcher.returncode,
                                   (output + complaint).strip()))
            found = output.split()
            if found:
                return int(found[0])
        finally:
            if watcher.poll() is None:
                watcher.kill()
            watcher.wait()
            watcher.stdout.close()
            watcher.stderr.close()
        time.sleep(0.05)
    return None


def wait_for_window(program, env, title=TITLE, timeout=20.0):
    """The first visible window of `program` with that title, as await_window
    finds it. Fails at once when the program ends first; a program that keeps
    its window back is described in the failure: its threads, its stacks and
    the display's windows."""
    watchers = []
    window = await_window(program, env, title, timeout, watchers)
    if window is not None:
        return window
    if program.poll() is not None:
        raise Failure("the program ended with exit code %d before its window %r appeared"
                      % (program.returncode, title))
    raise Failure("timed out waiting for the window %r, %.2f s after the start of %d\n%s\n%s\n"
                  "the windows on the display:\n%s"
                  % (title, time.monotonic() - program.started, program.pid,
                     "\n".join(watchers), describe_process(program.pid), window_tree(env)))


def describe_process(pid, gdb=True, generations=3):
    """What a process that keeps us waiting is doing, and its children: each
    thread's state, kernel wait and kernel stack, and every thread's stack
    through gdb where gdb is installed."""
    def read(path):
        try:
            with open(path, "rb") as file:
                return file.read().decode("utf-8", "replace").strip()
        except OSError as error:
            return "(%s)" % error.strerror

    command = read("/proc/%d/cmdline" % pid).replace("\0", " ")
    try:
        threads = sorted(os.listdir("/proc/%d/task" % pid), key=int)
    except OSError as error:
        return "process %d: %s" % (pid, error.strerror)
    lines = ["process %d: %s" % (pid, command)]
    children = []
    for thread in threads:
        task = "/proc/%d/task/%s/" % (pid, thread)
        state = next((line.split(":", 1)[1].strip()
                      for line in read(task + "status").splitlines()
                      if line.startswith("State:")), "?")
        lines.append("  thread %s %s: %s, waiting in %s\n    %s"
                     % (thread, read(task + "comm"), state, read(task + "wchan"),
                        read(task + "stack").replace("\n", "\n    ")))
        children += read(task + "children").split()
    if gdb and shutil.which("gdb"):
        try:
            traced = subprocess.run(["gdb", "-batch", "-nx", "-p", str(pid),
                                     "-ex", "set print frame-arguments none",
                                     "-ex", "thread apply all bt 40"],
                                    capture_output=True, text=True, timeout=120)
            # A template's name alone can fill a screen.
            lines += [line[:240] for line in traced.stdout.splitlines()]
        except subprocess.TimeoutExpired:
            lines.append("gdb did not finish within 120 s")
    if generations > 1:
        lines += [describe_process(int(child), gdb, generations - 1)
                  for child in children if child.isdigit()]
    return "\n".join(lines)


def window_tree(env):
    try:
        return subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True,
                              text=True, timeout=20).stdout
    except subprocess.TimeoutExpired:
        return "xwininfo did not answer within 20 s"


def window_geometry(env, window):
    """Where a window is on the screen: x, y, width, height."""
    geometry = xdotool(env, "getwindowgeometry", str(window))
    x, y = (int(n) for n in geometry.split("Position: ")[1].split(" ")[0].split(","))
    width, height = (int(n) for n in geometry.split("Geometry: ")[1].split()[0].split("x"))
    return x, y, width, height


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True,
                          text=True, timeout=20).stdout


def type_keys(env, *keys):
    for key in keys:
        xdotool(env, "key", "--delay", "30", key)
        time.sleep(0.05)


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
