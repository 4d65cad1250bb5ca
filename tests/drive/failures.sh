#!/usr/bin/env bash
# A driver that passed everything would make every play script worthless: these scripts must fail, and say why.
set -u
drive=$1

fails() {
    local reason=$1 output
    shift
    if output=$(printf '%s\n' "$@" | "$drive" - 2>&1) || [[ $output != *"$reason"* ]]; then
        printf 'no failure with "%s" from: %s\n%s\n' "$reason" "$*" "$output"
        exit 1
    fi
}

fails 'no such command' 'launch' 'juggle 3'
fails 'not a number' 'launch' 'tap 10 ten'
fails '2: expect top == 3' 'launch' 'expect top == 3'
fails 'no visible label' 'launch' 'see "이런 글은 없습니다"'
fails 'stays visible' 'launch' 'see "Ver 1"' 'see not "Ver 1"'
fails 'has ended' 'launch' 'until popup == 24' 'repeat 3 back'
fails 'no text field' 'launch' 'type "abc"'
