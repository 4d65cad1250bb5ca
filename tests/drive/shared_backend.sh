#!/usr/bin/env bash
# Two players share one zolvary-backend, each in a run of the game of their own, side by side. One visits the other and
# also edits requests to act as the owner; the backend refuses them, and the owner comes back to all that was there.
# Usage: shared_backend.sh DRIVE BACKEND
set -euo pipefail
drive=$(realpath "$1")
backend=$(realpath "$2")
here=$(cd "$(dirname "$0")/sharing" && pwd)
folder=$(mktemp -d)
backend_pid=
finish() {
    if [[ -n $backend_pid ]]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
    rm -rf "$folder"
}
trap finish EXIT

export TZ=UTC0  # as the runs of the game have it
: >"$folder/backend.log"
"$backend" --data "$folder/server" --port 0 >>"$folder/backend.log" 2>&1 &
backend_pid=$!
url=
for ((tries = 0; tries < 200; ++tries)); do
    url=$(sed -n 's/^Listening. Play with: zolvary --server //p' "$folder/backend.log")
    [[ -z $url ]] || break
    sleep 0.05
done
[[ -n $url ]] || { echo "the backend did not start:"; cat "$folder/backend.log"; exit 1; }

play() {  # NAME SCRIPT: the standard input, if SCRIPT is -, counts its includes from the sharing folder
    (cd "$here" && "$drive" --server "$url" --data "$folder/$1" "$2") >"$folder/$1.log" 2>&1
}
show() { echo "--- $1"; cat "$folder/$1.log"; }

play owner owner.play & owner=$!
play visitor visitor.play & visitor=$!
failed=0
wait "$owner" || { show owner; failed=1; }
wait "$visitor" || { show visitor; failed=1; }
((failed == 0)) || { echo "--- backend"; cat "$folder/backend.log"; exit 1; }

refusals=$(grep -c "refused: the token of another user" "$folder/backend.log" || true)
((refusals == 5)) || { echo "the backend refused $refusals requests, not 5"; cat "$folder/backend.log"; exit 1; }
if grep -qE '[0-9a-f]{32}' "$folder/backend.log"; then echo "the backend logs a token"; exit 1; fi

# The owner's balances, as the first run left them, are where the second begins.
state=$(grep '^{"top"' "$folder/owner.log" | tail -n 1)
expectations=
for key in gold pop notes hearts exp; do
    value=$(sed -n "s/.*\"$key\": \\(-\\?[0-9]*\\).*/\\1/p" <<<"$state")
    expectations+="expect $key == $value"$'\n'
done
printf 'enter veteran\n%sinclude owner_again.steps\n' "$expectations" | play again - || { show again; exit 1; }
echo "two players side by side on one backend; $refusals requests that named the other were refused"
