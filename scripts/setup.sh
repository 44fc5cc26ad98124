#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages and fetches the
# pinned JUCE source into third_party/juce. Safe to run again: it only does what
# is still missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
juce_version=8.0.6+ds-2
juce_release=trixie
juce_dir="$root/third_party/juce"
patch_dir="$root/scripts/patches"

packages=(
    build-essential cmake ninja-build ccache pkg-config dpkg-dev git patch
    clang libclang-rt-14-dev
    libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev
    libxrender-dev libxtst-dev libfreetype-dev libfontconfig1-dev
    libpng-dev libjpeg-dev zlib1g-dev libasound2-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core fonts-dejavu-extra
    python3 python3-cairo python3-numpy python3-png
)

as_root()
{
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages()
{
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The mirror this machine already uses for its own release, as apt reports it.
own_mirror()
{
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(REPO_URI)' "Codename: $codename" "Target-Of: deb" | head -n 1
}

# The fetched source is stamped with the package version and our patches, so a
# change to either fetches it afresh.
juce_stamp()
{
    echo "$juce_version"
    cat "$patch_dir"/*.patch | sha256sum | cut -d' ' -f1
}

fetch_juce()
{
    if [ -f "$juce_dir/.version" ] && [ "$(cat "$juce_dir/.version")" = "$(juce_stamp)" ]; then
        return 0
    fi

    local mirror work
    mirror=$(own_mirror)
    [ -n "$mirror" ] || { echo "apt reports no mirror for this release" >&2; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN

    # A private apt configuration, so the machine's own sources stay untouched.
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/sources.list.d" "$work/src"
    echo "deb-src $mirror $juce_release main" > "$work/sources.list"
    cat > "$work/apt.conf" <<CONF
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/sources.list.d";
Dir::State::Lists "$work/lists";
Dir::Cache "$work/cache";
Dir::State::status "/var/lib/dpkg/status";
APT::Sandbox::User "root";
CONF
    APT_CONFIG="$work/apt.conf" apt-get update -q -o Debug::NoLocking=1
    (cd "$work/src" && APT_CONFIG="$work/apt.conf" apt-get source -q -o Debug::NoLocking=1 "juce=$juce_version")

    local unpacked
    unpacked=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'juce-*' | head -n 1)
    [ -n "$unpacked" ] || { echo "juce source did not unpack" >&2; exit 1; }
    for p in "$patch_dir"/*.patch; do
        patch -d "$unpacked" -p1 --binary --forward --quiet < "$p"
    done

    rm -rf "$juce_dir"
    mkdir -p "$(dirname "$juce_dir")"
    mv "$unpacked" "$juce_dir"
    juce_stamp > "$juce_dir/.version"
}

install_packages
fetch_juce
echo "Dependencies ready; JUCE $juce_version in $juce_dir"
