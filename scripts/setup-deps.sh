#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any are
# missing, and generates the locales the tests run under (the decimal comma of de_DE among
# them). Does nothing when everything is in place. The three font packages stand in for the
# fonts the windows are laid out for: Wine's Tahoma, Anonymous Pro for Consolas, Carlito
# for Calibri.
set -euo pipefail
packages=(build-essential cmake pkgconf libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
          libjpeg62-turbo-dev libxkbcommon-dev libxkbcommon-x11-dev libxcb-xtest0-dev 7zip p7zip-full
          xvfb xauth x11-xkb-utils locales
          fonts-wine fonts-anonymous-pro fonts-crosextra-carlito)
locales=(de_DE.UTF-8 en_US.UTF-8)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing Debian packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

# `locale -a` spells de_DE.UTF-8 as de_DE.utf8.
have_locale() {
  local wanted=${1,,}
  wanted=${wanted/.utf-8/.utf8}
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qxF "$wanted"
}
absent=()
for l in "${locales[@]}"; do
  have_locale "$l" || absent+=("$l")
done
[[ ${#absent[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -eq 0 ]]; then
  echo "Generating locales: ${absent[*]}"
  for l in "${absent[@]}"; do
    # Enable the line in /etc/locale.gen (commented out or missing), so it stays generated.
    if grep -qE "^#? *${l//./\\.} UTF-8\$" /etc/locale.gen; then
      sed -i -E "s/^# *(${l//./\\.} UTF-8)\$/\\1/" /etc/locale.gen
    else
      echo "$l UTF-8" >>/etc/locale.gen
    fi
  done
  locale-gen >/dev/null
else
  # Not fatal: the tests that need them say they are skipped.
  echo "Locales the tests use are not generated: ${absent[*]}. As root, enable them in"
  echo "/etc/locale.gen and run locale-gen."
fi
