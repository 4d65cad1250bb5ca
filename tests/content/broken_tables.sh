#!/usr/bin/env bash
# A mistake in a table fails the build, with its file and line.
set -euo pipefail
make_tables=$1
sources=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

refuses() {
    local table=$1 edit=$2 reason=$3 output
    cp -r "$sources/tables" "$copy"
    sed -i -E "$edit" "$copy/tables/$table"
    if output=$("$make_tables" "$copy" tables "$copy/bundle" 2>&1) || [[ $output != *$table:[0-9]*"$reason"* ]]; then
        printf 'no failure with "%s" after %s on %s\n%s\n' "$reason" "$edit" "$table" "$output"
        exit 1
    fi
}

refuses characters.txt '/^7 /d' 'the ids must count up by one'
refuses interior.txt '/^70112 /p' 'the number is taken'
refuses gifts.txt 's/\| *gold [0-9]+/| character 9999/' 'there is no character 9999'
refuses ai_weights.txt '/^0 /d' 'do not add up to 100'
refuses quests.txt '/^0 +\| 0 +\|/ s/gold 100/-/' 'the quest shows no reward'
