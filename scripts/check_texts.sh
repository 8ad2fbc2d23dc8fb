#!/usr/bin/env bash
# Fails when a text in the sources lacks a translation in any language: a new text, one whose English
# changed, or one marked fuzzy. Lists what is missing per language.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
scripts/extract_texts.sh --pot-only "$tmp/texts.pot"
status=0
for po in po/*.po; do
  msgmerge --quiet --no-wrap --no-fuzzy-matching "$po" "$tmp/texts.pot" --output-file="$tmp/merged.po"
  stats=$(msgfmt --statistics --output-file=/dev/null "$tmp/merged.po" 2>&1)
  if echo "$stats" | grep -q -e untranslated -e fuzzy; then
    echo "$po: $stats"
    msgattrib --no-wrap --no-obsolete --untranslated "$tmp/merged.po" | grep '^msgid' | grep -v '^msgid ""$' | sed 's/^/  untranslated: /' || true
    msgattrib --no-wrap --no-obsolete --only-fuzzy "$tmp/merged.po" | grep '^msgid' | grep -v '^msgid ""$' | sed 's/^/  fuzzy: /' || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "every text is translated in $(ls po/*.po | wc -l) languages"
exit "$status"
