#!/usr/bin/env bash
# Every event the code logs (engine::LogEvent("name", ...) and the engine's own Log("name", ...))
# has its row in docs/event-log.md, so the page stays what tests and tools can rely on.
set -euo pipefail
cd "$(dirname "$0")/.."
logged=$(grep -rhoE '(LogEvent|\.Log)\(\s*"[a-z_0-9]+"' src | sed -E 's/.*"([a-z_0-9]+)"/\1/' | sort -u)
# The first column of the events table: "| `pause` / `resume` | ..." documents both.
documented=$(grep -E '^\| `' docs/event-log.md | cut -d'|' -f2 | grep -oE '`[a-z_0-9]+`' | tr -d '`' | sort -u)
missing=$(comm -23 <(echo "$logged") <(echo "$documented"))
if [ -n "$missing" ]; then
    echo "events logged but not in docs/event-log.md:" $missing >&2
    exit 1
fi
