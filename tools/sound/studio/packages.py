"""Installs the Debian packages the sound scripts need. Uses the standard library only."""

import os
import subprocess

PACKAGES = ["fluidsynth", "fluid-soundfont-gm", "vorbis-tools", "python3-numpy"]


def _is_installed(package):
    query = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", package],
                           capture_output=True, text=True)
    return query.stdout == "installed"


def install_missing():
    missing = [package for package in PACKAGES if not _is_installed(package)]
    if not missing:
        return
    apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
    subprocess.run([*apt, "update"], check=True)
    subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing], check=True)
