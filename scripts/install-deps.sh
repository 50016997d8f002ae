#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the program and the tests need
# and that are still missing (with sudo when not run as root). The package test
# needs dpkg-shlibdeps (dpkg-dev), desktop-file-validate, and a virtual screen
# with xwininfo to see the program's first window.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libsodium-dev
          libgl-dev poppler-utils fonts-liberation xdg-utils chromium qt6-charts-dev libxlsxwriter-dev unzip qt6-translations-l10n
          dpkg-dev desktop-file-utils xvfb x11-utils libqrencode-dev zbar-tools)
# The CUPS client library asks the print server about jobs; the tests start a
# print server of their own (cupsd, lpadmin). A list of exhibitions may keep its
# tables on a PostgreSQL server (Qt's driver); the tests start a cluster of their
# own (initdb, pg_ctl). Without the recommended browsing and colour daemons and
# server tools, which a test machine does not need.
servers=(libcups2-dev cups-daemon cups-client libqt6sql6-psql postgresql-15)

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_servers < <(missing_of "${servers[@]}")
if [ ${#missing[@]} -gt 0 ] || [ ${#missing_servers[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]} ${missing_servers[*]}"
  $sudo apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  [ ${#missing_servers[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_servers[@]}"
fi
