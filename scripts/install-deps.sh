#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
    libjpeg62-turbo-dev libpng-dev libgif-dev libcurl4-openssl-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-aiosmtpd dovecot-pop3d xvfb
    imagemagick python3-pil
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
