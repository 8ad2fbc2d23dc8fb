#!/usr/bin/env bash
# Refuses a test run that looks green but is not: any test skipped or not run, or no screenshot (gl)
# case run at all, or fewer than CTest knows of. Reads the JUnit report `make test` writes.
set -euo pipefail
report=${1:-build/release/test-report.xml}
preset=${2:-release}
if [[ ! -f $report ]]; then
  echo "check_test_report: no test report at $report" >&2
  exit 1
fi
skipped=$(grep -o '<testcase name="[^"]*"[^>]*status="\(notrun\|disabled\)"' "$report" | sed 's/<testcase name="\([^"]*\)".*/\1/' || true)
skipped+=$'\n'$(grep -B1 '<skipped' "$report" | grep -o '<testcase name="[^"]*"' | sed 's/<testcase name="\([^"]*\)"/\1/' || true)
skipped=$(printf '%s\n' "$skipped" | sed '/^$/d' | sort -u)
if [[ -n $skipped ]]; then
  echo "check_test_report: tests skipped or not run:" >&2
  printf '  %s\n' $skipped >&2
  exit 1
fi
# Every test labelled gl that CTest knows of must have run.
mapfile -t known < <(ctest --preset "$preset" -N -L gl | sed -n 's/^ *Test *#[0-9]*: //p')
ran=0
for name in "${known[@]}"; do
  if grep -qF "<testcase name=\"$name\"" "$report" && grep -F "<testcase name=\"$name\"" "$report" | grep -q 'status="run"'; then
    ran=$((ran + 1))
  else
    echo "check_test_report: the screenshot case $name did not run" >&2
  fi
done
if [[ ${#known[@]} -eq 0 || $ran -lt ${#known[@]} ]]; then
  echo "check_test_report: $ran of ${#known[@]} screenshot (gl) cases ran" >&2
  exit 1
fi
echo "check_test_report: every test ran, $ran screenshot cases among them"
