#!/usr/bin/env bash
# The game, with its backend, is killed at random moments: while it downloads and unpacks its resources, saves, and
# plays. After each kill the next start must work and agree with the backend, in the same data folder.
# Usage: kills.sh DRIVE [KILLS [SEED]]
set -euo pipefail
drive=$1
kills=${2:-3}
RANDOM=${3:-1}
data=$(mktemp -d)
trap 'rm -rf "$data" "$data".log' EXIT

fresh_every=3  # kills; a new folder downloads everything again
longest_life=1500  # milliseconds

# Each takes longer than the longest life, even when its folder has all its downloads already.
works=(
    'enter veteran|wait 300|agree|restart|wait 60|agree'
    'enter veteran|monkey 2500|agree'
    'enter newcomer|wait 1500|agree'
)

run() { tr '|' '\n' <<<"$1" | "$drive" --data "$data" --seed "$2" - >"$data.log" 2>&1; }

landed=0  # kills that met the run still going
for ((kill = 0; kill < kills; ++kill)); do
    if ((kill % fresh_every == 0)); then
        rm -rf "$data"
        mkdir -p "$data"
    fi
    work=${works[RANDOM % ${#works[@]}]}
    life=$((RANDOM % longest_life))
    setsid bash -c 'tr "|" "\n" <<<"$1" | "$2" --data "$3" --seed "$4" - >/dev/null 2>&1' _ "$work" "$drive" "$data" \
        "$kill" &
    leader=$!
    sleep "$(printf '%d.%03d' $((life / 1000)) $((life % 1000)))"
    if kill -KILL -- "-$leader" 2>/dev/null; then ((++landed)); fi
    wait "$leader" 2>/dev/null || true
    # What was killed may still be winding down in another process of the group.
    while pgrep -g "$leader" >/dev/null; do sleep 0.05; done

    if ! run 'enter veteran|agree|restart|agree' "$kill"; then
        echo "the start after kill $kill (${life} ms into \"$work\") fails:"
        cat "$data.log"
        exit 1
    fi
done
echo "$kills kills, $landed of them while the run was going, each followed by a start that works"
