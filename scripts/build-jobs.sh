#!/usr/bin/env bash
# Prints how many compiles may run at once: one per core, but no more than memory holds (a unity batch
# of tests takes up to about 2.5 GB to compile).
cores=$(nproc)
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
by_memory=$(( mem_kb / 2600000 ))
(( by_memory < 1 )) && by_memory=1
echo $(( cores < by_memory ? cores : by_memory ))
