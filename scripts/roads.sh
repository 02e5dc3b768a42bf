#!/usr/bin/env bash
# Plays every bundled road of content/input/roads.list in turn, each in its own data folder, and prints a
# line per road (its outcome, milestones, frames, wall time, checksum) and the component types the roads
# made together. Exits non-zero when a road fails. Options: --seed N (all roads), --keep DIR (keep each
# road's log, type report and data there), --runner PATH (default build/default/apps/orvane/orvane).
set -euo pipefail
cd "$(dirname "$0")/.."
runner=build/default/apps/orvane/orvane
seed=0
keep=
while (($#)); do
  case $1 in
    --seed) seed=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --runner) runner=$2; shift 2 ;;
    *) echo "roads: unknown option $1 (--seed N, --keep DIR, --runner PATH)" >&2; exit 2 ;;
  esac
done
[[ $seed =~ ^[0-9]+$ ]] || { echo "roads: --seed takes a whole number" >&2; exit 2; }
[[ -x $runner ]] || { echo "roads: the runner $runner is not built" >&2; exit 2; }
list=content/input/roads.list
if [[ -n $keep ]]; then
  mkdir -p "$keep"
  work=$(cd "$keep" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# Every script is on the list, and every road on the list has its script.
failed=0
declare -A listed=()
roads=()
declare -A options=()
while read -r line; do
  line=${line%%#*}
  [[ -z ${line// /} ]] && continue
  # ROAD [after OTHER] [-- runner options]
  extra=
  if [[ $line == *" -- "* ]]; then extra=${line#* -- }; line=${line%% -- *}; fi
  read -r name word after rest <<<"$line"
  if [[ -n $word && ( $word != after || -z $after || -n $rest ) ]]; then
    echo "roads: $list: '$line' is not 'ROAD [after OTHER] [-- runner options]'" >&2; exit 2
  fi
  options[$name]=$extra
  [[ -f content/input/$name.txt ]] || { echo "roads: $list names $name, which has no content/input/$name.txt" >&2; exit 2; }
  [[ -z $after || -n ${listed[$after]:-} ]] || { echo "roads: $name comes after $after, which is not listed before it" >&2; exit 2; }
  listed[$name]=1
  roads+=("$name:$after")
done < "$list"
for script in content/input/*.txt; do
  name=$(basename "$script" .txt)
  [[ -n ${listed[$name]:-} ]] || { echo "roads: content/input/$name.txt is not in $list" >&2; exit 2; }
done

field() { sed -n "s/^$1: //p" "$2" | tail -n 1; }
for road in "${roads[@]}"; do
  name=${road%%:*}
  after=${road#*:}
  data=$work/$name.data
  rm -rf "$data"
  if [[ -n $after ]]; then cp -r "$work/$after.data" "$data"; else mkdir -p "$data"; fi
  start=$(date +%s%N)
  status=0
  # shellcheck disable=SC2086 # the list's runner options are words
  "$runner" --log-level warning --seed "$seed" --input "content/input/$name.txt" --data-dir "$data" \
    --report-types "$work/$name.types" ${options[$name]} >"$work/$name.log" 2>&1 || status=$?
  end=$(date +%s%N)
  seconds=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.2f", ns / 1e9 }')
  log=$work/$name.log
  milestones=$(field milestones "$log")
  if ((status != 0)); then
    failed=1
    reason=$(grep '^orvane: ' "$log" | tail -n 1 || true)
    echo "road $name: FAILED (exit $status) after $seconds s: ${reason:-see its log}"
    continue
  fi
  echo "road $name: $(field outcome "$log"); milestones ${milestones:-none listed}; frames $(field frames "$log");" \
    "$seconds s; errors logged $(field "errors logged" "$log"); checksum $(field checksum "$log")"
done

# A type counts as made when any road made it; a reason (base, unused by the game) sets it apart.
shopt -s nullglob
reports=("$work"/*.types)
if ((${#reports[@]})); then
  awk -F'\t' '
    { if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 }
      if ($2 > 0) made[$1] = 1
      if ($3 != "content" && $3 != "code" && $3 != "none") apart[$1] = $3 }
    END {
      total = 0; count = 0; base = 0; unused = 0
      for (i = 1; i <= n; ++i) {
        t = order[i]
        if (t in apart && !(t in made)) { if (apart[t] == "base") ++base; else ++unused; continue }
        ++total; if (t in made) ++count
      }
      printf "component types made by the roads: %d of %d (%.1f %%; apart: %d base, %d unused by the game)\n",
             count, total, total ? 100 * count / total : 0, base, unused
    }' "${reports[@]}"
fi
exit "$failed"
