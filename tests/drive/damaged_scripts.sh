#!/usr/bin/env bash
# Every play script, with damaged forms of the replies and requests of each kind of exchange that it meets.
# Usage: damaged_scripts.sh DRIVE [FORMS [JOBS]]
set -uo pipefail
drive=$1
forms=${2:-4}
jobs=${3:-8}
scripts=$(cd "$(dirname "$0")/../play" && pwd)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

find "$scripts" -name '*.play' | sort | xargs -P "$jobs" -I{} sh -c '
    log="$3/$(echo "$4" | tr / _).log"
    "$1" --damage "$2" "$4" >"$log" 2>&1 || echo "$4" >>"$3/failed"' _ "$drive" "$forms" "$logs" {}

cat "$logs"/*.log | grep -a '^damaged ' | tr -d '(' |
    awk -v scripts="$(find "$scripts" -name '*.play' | wc -l)" '{ r += $2; q += $5; v += $7; e += $15 } END {
        printf "%d scripts: damaged %d replies, of which %d ended the game, and %d requests, of which %d were still valid\n",
            scripts, r, e, q, v }'
[[ -f $logs/failed ]] || exit 0
while read -r script; do
    echo "== $script"
    grep -a -v '^backend: request' "$logs/$(echo "$script" | tr / _).log" | tail -n 20
done <"$logs/failed"
exit 1
