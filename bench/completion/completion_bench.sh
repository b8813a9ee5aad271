#!/usr/bin/env bash
# How long bash completion takes to answer, measured inside one shell as a
# user meets it: "vxrt route KS<Tab>" (identifiers from the library in use,
# through vxrt identifiers), "vxrt set pr<Tab>", "vxrt --set d<Tab>" and
# "vxrt ex<Tab>". The first completion of a shell also reads vxrt --help
# once; it is shown apart. Each figure: median and largest of RUNS, in
# milliseconds, beside the mark of 50 ms.
#   bench/completion/completion_bench.sh [BIN_FOLDER] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:-$top/build/bin}" && pwd)
runs=${2:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own: the per-user folder the bundled library is used from.
export HOME=$work XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config PATH=$bin:$PATH
cd "$work"
vxrt route KSEA KSFO
bash --norc --noprofile -s "$top" "$runs" <<'SH'
top=$1 runs=$2
source /usr/share/bash-completion/bash_completion
source "$top/packaging/flightplanner.bash-completion"
compopt() { :; }  # outside a real completion there is no line to set options on
# complete WORDS...: what Tab offers on the last word; the time it took in ms.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    local start=$EPOCHREALTIME
    _vxrt vxrt "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local end=$EPOCHREALTIME
    elapsed_ms=$(((${end/./} - ${start/./}) / 1000))
}
complete_words vxrt route KS
echo "first completion of the shell (reads vxrt --help): ${elapsed_ms} ms, ${#COMPREPLY[@]} offered"
for line in "vxrt route KS" "vxrt route KSEA SF" "vxrt set pr" "vxrt --set d" "vxrt ex"; do
    times=()
    for ((i = 0; i < runs; i++)); do
        complete_words $line
        times+=("$elapsed_ms")
    done
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    printf '%-22s median %3d ms, largest %3d ms (mark 50 ms), %d offered\n' "\"$line\"" \
        "${sorted[$((runs / 2))]}" "${sorted[$((runs - 1))]}" "${#COMPREPLY[@]}"
done
SH
