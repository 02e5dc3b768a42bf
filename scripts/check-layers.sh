#!/usr/bin/env bash
# Checks the include order of the src/ folders (docs/architecture.md, "Folder order"). Every
# `#include "folder/..."` in src/ that names a header under src/ of a higher level than the including file's
# folder is an include against the order. Each must be on the known list, scripts/layers-known.txt (one
# `file -> included header` per line, sorted); a new one fails the check. Known ones that are gone are named
# so the list can shrink. Option: --write rewrites the known list from the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
known=scripts/layers-known.txt
write=0
case ${1:-} in
  --write) write=1 ;;
  "") ;;
  *) echo "check-layers: unknown option $1 (--write)" >&2; exit 2 ;;
esac

python3 - "$known" "$write" <<'EOF'
import os, re, sys

known_path, write = sys.argv[1], sys.argv[2] == "1"

# Lowest first; folders on one line stand side by side and may include each other.
LEVELS = [
    ["foundation", "masterdata", "save"],
    ["rendering"],
    ["input"],
    ["presentation", "boot"],
    ["motor"],
    ["gameplay"],
    ["character"],
    ["states"],
    ["field", "event"],
    ["flow"],
    ["ui/menu", "ui/hud", "ui/info"],
]
level = {folder: i for i, names in enumerate(LEVELS) for folder in names}

def folder_of(path):
    parts = path.split("/")
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
found = set()
unknown_folders = set()
for root, _, files in os.walk("src"):
    for name in files:
        if not name.endswith((".h", ".hpp", ".cpp")):
            continue
        path = os.path.join(root, name)
        rel = os.path.relpath(path, "src")
        src_folder = folder_of(rel)
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = include.match(line)
                if not m or "/" not in m.group(1):
                    continue
                header = m.group(1)
                if not os.path.isfile(os.path.join("src", header)):
                    continue  # a platform header or one beside the file
                to_folder = folder_of(header)
                for folder in (src_folder, to_folder):
                    if folder not in level:
                        unknown_folders.add(folder)
                if src_folder in level and to_folder in level and level[to_folder] > level[src_folder]:
                    found.add(f"src/{rel} -> {header}")

if unknown_folders:
    print("check-layers: folders without a place in the order: " + ", ".join(sorted(unknown_folders)))
    print("  give each a level in scripts/check-layers.sh and in docs/architecture.md")
    sys.exit(1)

if write:
    with open(known_path, "w") as f:
        f.writelines(line + "\n" for line in sorted(found))
    print(f"check-layers: wrote {len(found)} known includes against the order to {known_path}")
    sys.exit(0)

known = set()
if os.path.exists(known_path):
    with open(known_path) as f:
        known = {line.strip() for line in f if line.strip()}
new = sorted(found - known)
gone = sorted(known - found)
if gone:
    print(f"check-layers: {len(gone)} known include(s) against the order are gone; "
          f"remove them from {known_path} (scripts/check-layers.sh --write):")
    for line in gone:
        print("  " + line)
if new:
    print(f"check-layers: {len(new)} new include(s) against the folder order (docs/architecture.md, "
          "\"Folder order\"):")
    for line in new:
        print("  " + line)
    print("  a lower folder must not include a higher one: give the lower folder an interface, event or "
          "registry that the higher folder implements and registers at start-up, or move the type up")
    sys.exit(1)
print(f"check-layers: {len(found)} includes against the folder order, all known")
EOF
