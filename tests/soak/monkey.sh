#!/usr/bin/env bash
# Random play, 200,000 inputs in all: 20 seeds on a new account and on `veteran`. Each run must end on the floor with
# balances that agree with the backend's, and without a sanitizer report when DRIVE is the sanitized program.
set -uo pipefail
drive=${1:?usage: monkey.sh ZOLVARY-DRIVE [SEEDS] [INPUTS]}
seeds=${2:-20}
inputs=${3:-5000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for account in newcomer veteran; do
    printf 'enter %s\nmonkey %d\nhome\nagree\n' "$account" "$inputs" > "$work/$account.play"
done
export work drive
for seed in $(seq 1 "$seeds"); do for account in newcomer veteran; do echo "$seed $account"; done; done |
    xargs -P "$(( $(nproc) / 2 ))" -n 2 sh -c '
        mkdir -p "$work/$1-$0"
        if "$drive" --data "$work/$1-$0" --seed "$0" "$work/$1.play" > "$work/$1-$0.log" 2>&1; then
            echo "passed: $1, seed $0"
        else
            echo "FAILED: $1, seed $0"; grep -v "^빈" "$work/$1-$0.log" | head -20; exit 255
        fi'
