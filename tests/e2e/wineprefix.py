"""A fresh Wine prefix of a session's own, made by scripts/wine-prefix, and
the Windows programs run in it."""

import os
import subprocess

from xsession import check, running


class WinePrefix:
    def __init__(self, scripts, folder, env, dpi=96):
        self.prefix = folder
        # No Mono or Gecko; and no winemenubuilder, which would copy the
        # Start menu into the Linux desktop's.
        self.env = dict(env, WINEPREFIX=folder, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        made = subprocess.run([os.path.join(scripts, "wine-prefix"), folder, str(dpi)],
                              env=self.env, capture_output=True, text=True)
        check(made.returncode == 0, "no Wine prefix: " + made.stderr[-2000:])

    def start(self, program):
        """The program started, as xsession.running gives it."""
        return running(["wine", program], self.env, stderr=subprocess.DEVNULL)

    def run(self, *arguments, timeout=120):
        """Runs a Windows program to its end: its exit code and output."""
        done = subprocess.run(["wine", *arguments], env=self.env, capture_output=True,
                              timeout=timeout)
        return done.returncode, done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
