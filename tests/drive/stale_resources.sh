#!/usr/bin/env bash
# A data folder that is kept gets the pictures of a newer build, and otherwise downloads nothing twice.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { printf '%s\n' 'enter veteran' 'agree' | "$drive" --data "$data" -; }

play
picture=$data/loading9.chs
cp "$picture" "$data/current"
echo "an older picture" >"$picture"

play
grep -q older "$picture" || { echo "the same resources were downloaded again" && exit 1; }

echo "an older build" >"$data/resources.stamp"
play
cmp "$picture" "$data/current"
