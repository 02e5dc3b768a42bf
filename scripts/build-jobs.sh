#!/usr/bin/env bash
# Prints how many compiles may run at once: one per core, but no more than memory holds (a unity batch
# takes up to about 2.5 GB to compile, most take under 1.5 GB, and they rarely peak together).
cores=$(nproc)
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
by_memory=$(( mem_kb / 1500000 ))
(( by_memory < 1 )) && by_memory=1
echo $(( cores < by_memory ? cores : by_memory ))
