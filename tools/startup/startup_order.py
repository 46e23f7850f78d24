#!/usr/bin/env python3
"""Makes the list of the code that a start of the Windows program runs, for
the link to place first (app/startup-order.windows.txt).

    tools/startup/startup_order.py BUILD_DIR OUTPUT [STARTS]

BUILD_DIR is a Windows build (scripts/windows) configured with
-DHEAT_WINDOWS_STARTUP_PROFILE=ON: its program has each function on a page of
its own. The program is started STARTS times (3) under Wine, each time with
its file out of the page cache and the disk's read-ahead off, so that the
pages of the file in the cache once the window is up are the pages that the
start touched, and so the functions that it ran. The list holds the
functions of any start, in the link's order.

It needs root (the read-ahead is the disk's; it is set back afterwards),
Wine, Xvfb and xdotool; the prefix is made anew by scripts/wine-prefix.
"""
import ctypes
import mmap
import os
import re
import signal
import struct
import subprocess
import sys
import time
from importlib.machinery import SourceFileLoader
from importlib.util import module_from_spec, spec_from_loader
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TITLE = "Тепловые явления"
WINDOW_WAIT = 60  # seconds for the window, under load
SETTLE = 1.5  # seconds after it shows, for its first frame

# The link's own reading of its map.
_loader = SourceFileLoader("windows_link_reached", str(ROOT / "cmake" / "windows-link-reached"))
link = module_from_spec(spec_from_loader(_loader.name, _loader))
_loader.exec_module(link)
# The page of the profile's layout, which is also the page that the page
# cache is read in (checked in main).
PAGE = link.PAGE


def fail(message):
    sys.exit("startup_order: " + message)


def code_section(program):
    """(image base, RVA, file offset, size) of the program's .text."""
    data = Path(program).read_bytes()
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        fail("%s is no PE file" % program)
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x20B:
        fail("%s is no 64-bit program" % program)
    (base,) = struct.unpack_from("<Q", data, optional + 24)
    (file_alignment,) = struct.unpack_from("<I", data, optional + 36)
    if file_alignment % PAGE:
        fail("%s is not linked on whole pages (file alignment %#x)" % (program, file_alignment))
    table = optional + optional_size
    for i in range(sections):
        name, size, rva, _, offset = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if name.rstrip(b"\0") == b".text":
            return base, rva, offset, size
    fail("%s has no .text" % program)


def read_ahead_file(path):
    """The sysfs file of the read-ahead of the disk that holds `path`."""
    device = os.stat(path).st_dev
    block = Path("/sys/dev/block/%d:%d" % (os.major(device), os.minor(device))).resolve()
    if (block / "partition").exists():
        block = block.parent
    setting = block / "queue" / "read_ahead_kb"
    if not setting.exists():
        fail("%s is on no disk with a read-ahead of its own" % path)
    return setting


def resident_pages(path):
    """The pages of the file that are in the page cache."""
    size = os.path.getsize(path)
    libc = ctypes.CDLL(None, use_errno=True)
    libc.mmap.restype = ctypes.c_void_p
    libc.mmap.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_int, ctypes.c_int,
                          ctypes.c_int, ctypes.c_long]
    pages = (size + PAGE - 1) // PAGE
    vector = (ctypes.c_ubyte * pages)()
    with open(path, "rb") as file:
        address = libc.mmap(None, size, mmap.PROT_READ, mmap.MAP_SHARED, file.fileno(), 0)
    if address in (None, ctypes.c_void_p(-1).value):
        fail("cannot map %s" % path)
    try:
        if libc.mincore(ctypes.c_void_p(address), ctypes.c_size_t(size), vector) != 0:
            fail("mincore: %s" % os.strerror(ctypes.get_errno()))
    finally:
        libc.munmap(ctypes.c_void_p(address), ctypes.c_size_t(size))
    return {page for page in range(pages) if vector[page] & 1}


def evict(path):
    with open(path, "rb") as file:
        os.posix_fadvise(file.fileno(), 0, 0, os.POSIX_FADV_DONTNEED)


def window_shown(env):
    found = subprocess.run(["xdotool", "search", "--name", TITLE], env=env, capture_output=True,
                           text=True)
    return found.returncode == 0 and found.stdout.strip() != ""


def start_once(program, env):
    evict(program)
    if resident_pages(program):
        fail("%s stays in the page cache" % program)
    started = subprocess.Popen(["wine", program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + WINDOW_WAIT
        while not window_shown(env):
            if time.monotonic() > deadline or started.poll() is not None:
                fail("the program's window did not show")
            time.sleep(0.1)
        time.sleep(SETTLE)
        return resident_pages(program)
    finally:
        subprocess.run(["wineserver", "-k"], env=env)
        started.wait()


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-dpi", "96", "-nolisten", "tcp"], pass_fds=(write,),
                              stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            fail("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def main():
    if len(sys.argv) not in (3, 4):
        fail("usage: startup_order.py BUILD_DIR OUTPUT [STARTS]")
    build = Path(sys.argv[1]).resolve()
    output = Path(sys.argv[2])
    starts = int(sys.argv[3]) if len(sys.argv) == 4 else 3
    program = build / "class" / "Project1.exe"
    code_map = build / "app" / "Project1.map"
    cache = build / "CMakeCache.txt"
    if "HEAT_WINDOWS_STARTUP_PROFILE:BOOL=ON" not in cache.read_text(encoding="utf-8"):
        fail("%s is not configured with -DHEAT_WINDOWS_STARTUP_PROFILE=ON" % build)
    if mmap.PAGESIZE != PAGE:
        fail("this machine's pages are %d bytes, not the layout's %d" % (mmap.PAGESIZE, PAGE))
    base, rva, offset, size = code_section(program)
    placed = link.placed_code(code_map)
    # Sections of one pattern (functions local to their files, of one name)
    # share their page; the first of each starts one.
    previous = None
    for pattern, address, _ in placed:
        if pattern != previous and (address - base) % PAGE:
            fail("%s does not have each function on a page of its own" % program)
        previous = pattern

    prefix = subprocess.run([str(ROOT / "scripts" / "wine-prefix"), str(build / "startup-wine")],
                            check=True, capture_output=True, text=True).stdout.strip()
    display, name = start_display()
    env = dict(os.environ, WINEPREFIX=prefix, DISPLAY=name, WINEDEBUG="-all",
               LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
    setting = read_ahead_file(program)
    before = setting.read_text()
    runs = []
    try:
        setting.write_text("0")
        for _ in range(starts):
            runs.append(start_once(str(program), env))
    finally:
        setting.write_text(before)
        display.send_signal(signal.SIGTERM)
        display.wait()

    def touched(address, length, pages):
        first = (address - base - rva + offset) // PAGE
        last = (address - base - rva + offset + length - 1) // PAGE
        return any(page in pages for page in range(first, last + 1))

    # A pattern that picks out several sections is run when any of them is.
    hot = {pattern for pattern, address, length in placed
           if any(touched(address, length, run) for run in runs)}
    order = list(dict.fromkeys(pattern for pattern, _, _ in placed if pattern in hot))
    total = sum(length for pattern, _, length in placed if pattern in hot)
    code_pages = {page for page in range(offset // PAGE, (offset + size + PAGE - 1) // PAGE)}
    counts = ", ".join(str(len(run & code_pages)) for run in runs)
    output.write_text("# The code that a start of the Windows program runs, placed first by its\n"
                      "# link. Made by tools/startup/startup_order.py from %d starts under Wine\n"
                      "# (pages of code touched: %s): %d sections, %d bytes.\n"
                      % (starts, counts, len(order), total) + "\n".join(order) + "\n",
                      encoding="utf-8")
    print("%d sections, %d bytes, from starts touching %s pages of code" % (len(order), total,
                                                                           counts))


if __name__ == "__main__":
    main()
