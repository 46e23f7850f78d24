#!/usr/bin/env python3
"""The built program started where the system's fonts, through fontconfig,
offer a damaged Tahoma pair, as a pupil's computer may have one: made by
tools/fonts/font_variants.py from Wine's pair, with the checksums of sound
files, so that fontconfig and FreeType take them.

- cmap-2g: both faces' character-map records, but one, point 2 GiB in;
- self-composite: the bold face's letters are composites of six copies of
  themselves;
- deep-composite: the bold face's sample letters are towers of composites,
  six copies of six copies, nine levels deep.

Each start must show the window (with whatever the system draws in those
faces' stead) rather than crash or hang, and end with exit code 0 when the
session ends.

Usage: damaged_fonts.py PROJECT1 FONT_VARIANTS
Exit codes: 0 passed, 1 failed (also when a tool it needs is missing).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

from xsession import check, run_on_display, running, wait_for_exit, wait_for_window

PAIRS = {
    "cmap-2g": ("cmap-2g/tahoma.ttf", "cmap-2g/tahomabd.ttf"),
    "self-composite": ("self-composite/tahoma.ttf", "self-composite/tahomabd.ttf"),
    "deep-composite": ("tahoma.ttf", "deep-composite.ttf"),
}

FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>{fonts}</dir>
  <cachedir>{cache}</cachedir>
</fontconfig>
"""


def offering(env, folder, name, regular, bold):
    """The environment in which fontconfig offers the pair as Tahoma."""
    fonts = os.path.join(folder, name)
    os.makedirs(fonts)
    shutil.copy(regular, os.path.join(fonts, "tahoma.ttf"))
    shutil.copy(bold, os.path.join(fonts, "tahomabd.ttf"))
    conf = os.path.join(folder, name + ".conf")
    with open(conf, "w") as f:
        f.write(FONTS_CONF.format(fonts=fonts, cache=os.path.join(folder, name + ".cache")))
    env = dict(env, FONTCONFIG_FILE=conf)
    for pattern, face in (("Tahoma", "tahoma.ttf"), ("Tahoma:bold", "tahomabd.ttf")):
        found = subprocess.run(["fc-match", "-f", "%{file}", pattern], env=env,
                               capture_output=True, text=True, timeout=60).stdout
        check(found == os.path.join(fonts, face),
              "%s: fontconfig offers %r for %s" % (name, found, pattern))
    return env


def session(env, display_name, project1, font_variants):
    with tempfile.TemporaryDirectory(prefix="damaged-fonts-") as folder:
        variants = os.path.join(folder, "variants")
        subprocess.run([sys.executable, font_variants, variants], check=True, timeout=120)
        for name, (regular, bold) in PAIRS.items():
            pair_env = offering(env, folder, name, os.path.join(variants, regular),
                                os.path.join(variants, bold))
            with running([project1], pair_env) as program:
                try:
                    wait_for_window(program, pair_env)
                except Exception as failure:
                    raise type(failure)("%s: %s" % (name, failure)) from None
                program.send_signal(signal.SIGTERM)
                code = wait_for_exit(program)
                check(code == 0, "%s: exit code %d after the session's end" % (name, code))
    return "passed: the window with each damaged pair offered"


if __name__ == "__main__":
    sys.exit(run_on_display(__doc__, 2, ["xdotool", "fc-match"], session))
