#!/usr/bin/env bash
# Checks the records a hwsim VM run printed against the expected lines.
#
#   check-records.sh CONSOLE EXPECTED
#
# Every expected line names a record by its run and pass (root, user, or * for
# both; root.2, user.2 or *.2 for their second pass), kind and first field;
# each further field key=value must appear in that record as it stands, and
# key~regex must match the record's value of key; ␣ stands for a space inside
# a value. A line whose run starts with "!" names a record that must not be
# there.
awk -F'\t' -v expected="$2" '
  /^(root|user)(\.[0-9]+)?\t/ { records[$1 FS $2 FS $3] = $0 }
  function check(run, want, n,    key, m, have, value, i, eq, k, ok, failed) {
    key = run FS want[2] FS want[3]
    if (absent) {
      if (key in records) { print "unexpected record: " records[key]; return 1 }
      return 0
    }
    if (!(key in records)) { print "missing record: " run " " want[2] " " want[3]; return 1 }
    m = split(records[key], have, FS)
    for (i = 4; i <= m; i++) { eq = index(have[i], "="); value[substr(have[i], 1, eq - 1)] = substr(have[i], eq + 1) }
    failed = 0
    for (i = 4; i <= n; i++) {
      gsub(/␣/, " ", want[i])  # a space inside a value
      eq = index(want[i], "=")
      if (eq == 0) {
        eq = index(want[i], "~"); k = substr(want[i], 1, eq - 1)
        ok = (k in value) && value[k] ~ substr(want[i], eq + 1)
      } else {
        k = substr(want[i], 1, eq - 1)
        ok = (k in value) && value[k] == substr(want[i], eq + 1)
      }
      if (!ok) { print "expected " want[i] " in: " records[key]; failed++ }
    }
    return failed
  }
  END {
    failures = 0
    while ((getline line < expected) > 0) {
      if (line ~ /^[ \t]*(#|$)/) continue
      n = split(line, want, /[ ]+/)
      absent = sub(/^!/, "", want[1])
      if (want[1] ~ /^\*/) {
        pass = substr(want[1], 2)
        failures += check("root" pass, want, n) + check("user" pass, want, n)
      } else failures += check(want[1], want, n)
    }
    if (failures) { print failures " mismatches"; exit 1 }
    print "all expected records match"
  }' "$1"
