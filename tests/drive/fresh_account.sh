#!/usr/bin/env bash
# A new character made after a withdrawal, in the same run, has every key of `state` that one in a new run has.
set -euo pipefail
drive=$1
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT

state() { "$drive" --data "$folders/$1" - | grep '^{' | tail -n 1; }

fresh=$(printf '%s\n' 'enter newbie' 'state' | state fresh)
again=$(printf '%s\n' 'enter veteran' 'include '"$(dirname "$0")"'/../play/account/withdraw.steps' 'login' 'state' |
    state again)
if [ "$fresh" != "$again" ]; then
    echo "a new run:      $fresh"
    echo "after leaving:  $again"
    exit 1
fi
echo "the same: $again"
