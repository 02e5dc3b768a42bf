#!/bin/sh
# Compiler launcher of the header check: runs the compile it is given as a syntax check only (templates are
# still instantiated, no code is generated), then leaves an empty object file where the build expects one.
# The precompiled header the check's sources use is compiled as given.
out=""
prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
case $out in
  *.pch | *.gch) exec "$@" ;;
esac
"$@" -fsyntax-only || exit $?
[ -n "$out" ] && : >"$out"
