#!/usr/bin/env bash
# The balance simulator's command line: --help lists every option and exits 0, a value out of
# range or an unknown option is refused with a line that names it (and nothing is simulated),
# and a short run still prints its table.
set -uo pipefail
bin="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help=$("$bin" --help 2>&1); status=$?
[ "$status" -eq 0 ] || fail "--help exited with $status"
for option in --casts --seed --locations --bait --hook --float --line --reel --rod \
              --strike --greed --reaction --content --fights --policy --tackle --let-go --take-up \
              --cast-x --check --waive --floor-speed --judge-holder --weak-reel --progression --seeds --session; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done
grep -q "landed" <<<"$help" && fail "--help ran a simulation"

# arguments | what the refusal must mention
refusals=(
  "--reaction 0|--reaction"
  "--reaction -0.5|--reaction"
  "--reaction 2.5|--reaction"
  "--reaction fast|--reaction"
  "--strike 0|--strike"
  "--strike 1.5|--strike"
  "--greed 0|--greed"
  "--casts 0|--casts"
  "--casts many|--casts"
  "--seed -3|--seed"
  "--content /nonexistent/quillmere|--content"
  "--locations Location_0,Nowhere|Nowhere"
  "--rod Rod_Nope|Rod_Nope"
  "--frobnicate 3|--frobnicate"
  "--casts|--casts"
  "--policy sloppy|--policy"
  "--tackle rented|--tackle"
  "--waive luck|--waive"
  "--cast-x 3|--cast-x"
  "--fights 0|--fights"
  "--floor-speed 0|--floor-speed"
  "--floor-speed -0.05|--floor-speed"
  "--floor-speed 2.5|--floor-speed"
  "--floor-speed slow|--floor-speed"
  "--judge-holder lucky|--judge-holder"
  "--weak-reel 0|--weak-reel"
  "--weak-reel 1.6|--weak-reel"
  "--progression 0|--progression"
  "--progression long|--progression"
  "--seeds 0|--seeds"
  "--session 0|--session"
)
for case in "${refusals[@]}"; do
  args="${case%%|*}"
  expect="${case#*|}"
  # shellcheck disable=SC2086
  out=$("$bin" $args 2>&1); status=$?
  [ "$status" -ne 0 ] || fail "'$args' was accepted"
  grep -q -- "$expect" <<<"$out" || fail "'$args': the message does not name $expect: $out"
  grep -q "casts per location" <<<"$out" && fail "'$args' ran a simulation anyway"
done

out=$("$bin" --casts 20 --locations Location_0 --reaction 0.05 2>&1); status=$?
[ "$status" -eq 0 ] || fail "a short run exited with $status: $out"
grep -q "^Location_0 " <<<"$out" || fail "a short run printed no row for Location_0: $out"
grep -q "after 0.05 s" <<<"$out" || fail "a short run does not report its reaction time: $out"

# Every hand plays, one row each, and the store tackle is named water by water.
out=$("$bin" --fights 30 --locations Location_2 --policy all --tackle store 2>&1); status=$?
[ "$status" -eq 0 ] || fail "a store-tackle run exited with $status: $out"
for hand in current holder careful careless; do
  grep -q "^Location_2 .* $hand " <<<"$out" || fail "no row for the $hand hand: $out"
done
grep -q "Location_2 .*Fline_" <<<"$out" || fail "the store tackle is not named: $out"

grep -q "WHAT-IF" <<<"$out" && fail "a run with the game's rules calls itself a what-if: $out"

# The what-ifs reach the fights and are named: at a floor of 1.9 every bar rises at the top
# speed, so no bars are apart and the holder lands nothing; the holder's landable share is
# printed (no fight is short enough) and both what-ifs are named.
out=$("$bin" --fights 30 --locations Location_2 --policy holder --tackle store --floor-speed 1.9 \
      --judge-holder landable 2>&1); status=$?
[ "$status" -eq 0 ] || fail "a what-if run exited with $status: $out"
grep -q "^Location_2 .* holder .* 0.0%.* 0% " <<<"$out" || fail "a floor of 1.9 did not make every bar rise alike: $out"
grep -q "^Location_2 .* holder\* .*of the 0 fights a held reel can land," <<<"$out" ||
  fail "the holder's landable share is not printed: $out"
grep -q "WHAT-IF.*slowest bar rise speed is 1.9" <<<"$out" || fail "the floor-speed what-if is not named: $out"
grep -q "WHAT-IF.*held reel can land" <<<"$out" || fail "the judge-holder what-if is not named: $out"

# A reel that holds half the heaviest fish sets the store set's reel apart from its line and rod.
out=$("$bin" --fights 30 --locations Location_2 --policy careful --tackle store --weak-reel 0.5 2>&1); status=$?
[ "$status" -eq 0 ] || fail "a weak-reel run exited with $status: $out"
grep -q "WHAT-IF.*reel holds 0.50 of its water's heaviest fish" <<<"$out" || fail "the weak-reel what-if is not named: $out"

# A short progression prints the median seed's timeline from a new profile, where the silver
# came from, and the economy's targets (reported, not held, without --check).
out=$("$bin" --progression 30 --seeds 3 2>&1); status=$?
[ "$status" -eq 0 ] || fail "a short progression exited with $status: $out"
grep -q "^progression: 3 seeds from 7, 30 minutes each in sessions of 20" <<<"$out" ||
  fail "the progression does not say what it played: $out"
grep -q "^    0   1     1000 " <<<"$out" || fail "the timeline does not start from a new profile: $out"
grep -q "^   30 " <<<"$out" || fail "the timeline has no row at minute 30: $out"
grep -Eq "where the silver came from, all [0-9]+ minutes: fish " <<<"$out" || fail "the sources are not printed: $out"
grep -q "fish bring at least 60 % of the first hour's silver" <<<"$out" || fail "the targets are not reported: $out"
grep -q "economy targets" <<<"$out" && fail "a progression without --check judged the targets: $out"

[ "$failures" -eq 0 ] && echo "balance command line: all checks passed"
exit $((failures > 0))
