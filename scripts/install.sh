#!/usr/bin/env bash
# Builds the plug-in and installs the bundle where Linux VST3 hosts look for it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build"
bundle_name="Solvanta Reverb.vst3"

"$root/scripts/setup.sh"

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" --target SolvantaReverb_VST3

built="$build_dir/SolvantaReverb_artefacts/Release/VST3/$bundle_name"
destination="$HOME/.vst3"
mkdir -p "$destination"
rm -rf "${destination:?}/$bundle_name"
cp -R "$built" "$destination/"

echo "Installed $destination/$bundle_name"
