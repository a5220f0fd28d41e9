#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of zelvanor-cli on the same cases and fails unless both write the same bytes to
# standard output and standard error and end with the same status: argument lists good and bad,
# and batches of full-range and small values, bad lines, CR LF line breaks, a byte order mark, a
# byte 0x1A (Ctrl-Z) inside the input, a last line without its line break and lines written as
# lists, with and without the difference scheme, the simpler rule and the well-known sequences,
# as text and as JSON.
# Usage: tests/scripts/compare-cli.sh REFERENCE_CLI COMMAND...
#   COMMAND is the other build with whatever runs it, e.g. tests/runners/wine64-run.sh PREFIX cli.exe
set -euo pipefail
reference=${1:?usage: compare-cli.sh REFERENCE_CLI COMMAND...}
shift
[[ $# -gt 0 ]] || { echo "usage: compare-cli.sh REFERENCE_CLI COMMAND..." >&2; exit 2; }
other=("$@")
# Without the native build there is nothing to compare with: the test is skipped (CTest's skip
# code), not failed, so a cross build alone can still be tested.
[[ -x "$reference" ]] || { echo "no reference zelvanor-cli at $reference: skipped" >&2; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Full-range values in seven and eight fields (the wide arithmetic), small ones (the shortcut for
# small whole numbers), and now and then a bad field.
"$(dirname "$0")/batch-input.sh" 4000 >"$scratch/differential"
# Bad and unusual lines, one of each.
printf '%s\n' \
  $'1\t2\t4\t8\t10\t20\t40' $'1\t2\t4\t8\t10\t20' $'1\t2\t4\t8\t10\t20\t40\t80\t160' '' $'\t\t\t\t\t\t' \
  $'1\t2\t4\tx\t10\t20\t40' $'1\t2\t4\t2147483648\t10\t20\t40' $'-2147483649\t2\t4\t8\t10\t20\t40' \
  $'$7FFFFFFF\t0x10\tx1F\t-$10\t  5\t+6\t7' $'$100000000\t2\t3\t4\t5\t6\t7' $'1 \t2\t3\t4\t5\t6\t7' \
  $'-2147483648\t2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647' \
  $'2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647' \
  $'-\t+\t0x\t$\t5\t6\t7' $'1\t2\t3\t4\t5\t6\t7\t' $'0\t0\t0\t0\t0\t0\t0\t0' >"$scratch/bad"
sed 's/$/\r/' "$scratch/bad" >"$scratch/crlf"
printf '\xEF\xBB\xBF1\t2\t4\t8\t10\t20\t40\n1\t2\t4\t8\t10\t20\t40\t80\n' >"$scratch/bom"
# Text mode would take 0x1A for the end of the input and drop everything after it.
printf '1\t2\t4\t8\t10\t20\t40\n1\t2\x1a\t4\t8\t10\t20\t40\n\x1a\n1\t4\t9\t16\t25\t36\t49\n' >"$scratch/ctrl-z"
printf '1\t2\t4\t8\t10\t20\t40\n1\t4\t9\t16\t25\t36\t49' >"$scratch/no-final-break"
# A rule of every family, fractions, a closed form, full-range values, a near miss and none.
printf '%s\n' \
  $'1\t2\t4\t8\t16\t32\t64' $'1\t3\t7\t15\t31\t63\t127' $'1\t2\t6\t24\t120\t720\t5040' \
  $'1\t1\t2\t3\t5\t8\t13' $'1\t1\t2\t5\t14\t42\t132' $'1\t3\t6\t11\t20\t37\t70' $'1\t1\t1\t3\t5\t9\t17\t31' \
  $'64\t32\t16\t8\t4\t2\t1' $'1\t3\t6\t6\t0\t0\t0' $'1\t-2\t4\t-8\t16\t-32\t64' \
  $'2147483647\t-2147483648\t2147483647\t-2147483646\t2147483647\t-2147483648\t2147483647\t-2147483646' \
  $'1\t2\t4\t8\t16\t32\t63' $'1\t2\t4\t8\t10\t20\t40' $'1\t4\t9\t16\t25\t36\t49' >"$scratch/rules"
# The first seven terms and the last eight within 32 bits of every well-known sequence, so that
# both builds must compute the whole table alike, continuations beyond 32 bits included.
awk '!/^#/ {
  n = 0
  for (i = 3; i <= NF && $i != "|"; ++i) t[++n] = $i
  if (n >= 7) { line = t[1]; for (i = 2; i <= 7; ++i) line = line "\t" t[i]; print line }
  if (n >= 8) { line = t[n - 7]; for (i = n - 6; i <= n; ++i) line = line "\t" t[i]; print line }
}' "$(dirname "$0")/../known/reference-terms.txt" >"$scratch/known"
: >"$scratch/empty"
# Lines without a tab are lists.
printf '%s\n' '1 2 4 8 10 20 40' '1, 4, 9, 16, 25, 36, 49, 64' '-5;-3;-1;1;3;5;7' '  1 2 3  ' '1;;3;4;5;6;7' \
  '1 2 3 4 5 6 7 8 9' '$7FFFFFFF 0x10 x1F -$10 +6 7 8' >"$scratch/lists"
# Blank lines, comments and web pages' minus signs (U+2212, in UTF-8).
printf '%s\n' '# Quadrate' '1 4 9 16 25 36 49 # bis 7' '' '   ' $'1\t4\t9\t16\t25\t36\t49\t# t' \
  $'\xe2\x88\x925 \xe2\x88\x923 \xe2\x88\x921 1 3 5 7' $'  # \xc3\xbcbrig' >"$scratch/comments"

failures=0
# check NAME INPUT ARG...: one run of each build with the same arguments and input.
check() {
  local name=$1 input=$2
  shift 2
  local ref_status=0 other_status=0
  "$reference" "$@" <"$input" >"$scratch/ref.out" 2>"$scratch/ref.err" || ref_status=$?
  "${other[@]}" "$@" <"$input" >"$scratch/other.out" 2>"$scratch/other.err" || other_status=$?
  local problem=""
  [[ $ref_status -eq $other_status ]] || problem="exit status $other_status instead of $ref_status"
  for stream in out err; do
    cmp -s "$scratch/ref.$stream" "$scratch/other.$stream" || problem="$problem${problem:+; }standard ${stream}put differs"
  done
  if [[ -n "$problem" ]]; then
    echo "FAIL $name: $problem" >&2
    for stream in out err; do
      if ! cmp -s "$scratch/ref.$stream" "$scratch/other.$stream"; then
        echo "  std$stream, first difference: $(cmp "$scratch/ref.$stream" "$scratch/other.$stream" 2>&1 | head -n 1)" >&2
        { diff <(od -An -c "$scratch/ref.$stream") <(od -An -c "$scratch/other.$stream") || true; } | head -n 6 | sed 's/^/  /' >&2
      fi
    done
    failures=$((failures + 1))
  fi
}

check "lf-line-breaks" "$scratch/empty" 1 2 4 8 10 20 40
check "eight-fields" "$scratch/empty" 1 2 4 8 10 20 40 80
check "full-range-extremes" "$scratch/empty" -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647
check "bad-field" "$scratch/empty" 1 2 x 8 10 20 40
check "empty-field" "$scratch/empty" 1 2 "" 8 10 20 40
check "blanks-and-hex" "$scratch/empty" " 5" '$10' 0x1F -x2 +7 6 7
check "negative-after-separator" "$scratch/empty" -- -5 -4 -3 -2 -1 0 1
check "nine-fields" "$scratch/empty" 1 2 3 4 5 6 7 8 9
check "no-arguments" "$scratch/empty"
check "unknown-option" "$scratch/empty" --bogus
check "options-stand-alone" "$scratch/empty" --batch 1
check "list-argument" "$scratch/empty" "1, 2, 4, 8, 10, 20, 40"
check "lists-across-arguments" "$scratch/empty" "1 4" 9 "16;25;36" 49
check "typographic-minus-signs" "$scratch/empty" −5 "−3, −1" 1 3 5 7
check "list-left-out" "$scratch/empty" "a(n) = 1, 4, 9, 16, 25, 36, 49, …"
check "list-refused" "$scratch/empty" "1.000 2 3 4 5 6 7"
check "mistyped-option" "$scratch/empty" -x 1 2
check "help" "$scratch/empty" --help
check "version" "$scratch/empty" --version
# The difference scheme's rows are labelled in UTF-8 ("Δ1").
check "differences" "$scratch/empty" -d 1 2 4 8 10 20 40
check "differences-full-range" "$scratch/empty" -d -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647
check "rule" "$scratch/empty" -r 1 2 4 8 16 32 64
check "rule-full-range" "$scratch/empty" --rule 2147483647 -2147483648 2147483647 -2147483646 2147483647 -2147483648 2147483647 -2147483646
check "differences-and-rule" "$scratch/empty" -r -d 1 1 2 5 14 42 132
check "rule-bad-field" "$scratch/empty" -r 1 2 x 8 16 32 64
check "combined-options" "$scratch/empty" -dr 1 1 2 5 14 42 132
check "json" "$scratch/empty" --json -dr 1 2 4 8 16 32 64
check "json-full-range" "$scratch/empty" --json -d -r 2147483647 -2147483648 2147483647 -2147483646 2147483647 -2147483648 2147483647 -2147483646
check "json-bad-field" "$scratch/empty" --json 1 2 x 8 10 20 40
for input in differential bad crlf bom ctrl-z no-final-break empty lists comments; do
  check "batch-$input" "$scratch/$input" --batch
done
check "batch-differences" "$scratch/bad" --batch -d
for input in differential bad rules; do
  check "batch-rule-$input" "$scratch/$input" --batch -r
done
check "batch-differences-rule" "$scratch/rules" -d --batch -r
check "known" "$scratch/empty" -k 1 1 2 5 15 52 203
check "rule-and-known-bad-field" "$scratch/empty" -k -r 1 2 x 8 16 32 64
check "batch-known" "$scratch/known" --batch -k
check "batch-rule-known-differential" "$scratch/differential" -r -k --batch
for input in differential bad lists; do
  check "batch-json-$input" "$scratch/$input" --batch --json
done
check "batch-json-rules" "$scratch/rules" --json -dr --batch

if [[ $failures -ne 0 ]]; then
  echo "$failures cases differ from $reference" >&2
  exit 1
fi
echo "same bytes and status as $reference"
