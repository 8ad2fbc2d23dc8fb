#!/usr/bin/env bash
# Fails when a text in the sources lacks a translation in any language: a new text, one whose English
# changed, or one marked fuzzy. Lists what is missing per language.
# --new-texts-warn: texts not yet extracted into po/rockroll.pot are listed but do not fail (a local
# look at what the next extraction brings; the test runs without it).
set -euo pipefail
lenient=0
if [ "${1:-}" = "--new-texts-warn" ]; then lenient=1; fi
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
scripts/extract_texts.sh --pot-only "$tmp/texts.pot"
if [ "$lenient" -eq 1 ]; then
  # Only what po/rockroll.pot already holds must be translated; the rest is reported.
  fresh=$(msgcomm --no-wrap --less-than=2 --unique "$tmp/texts.pot" po/rockroll.pot 2>/dev/null | msgattrib --no-wrap --no-obsolete | grep -c '^msgid' || true)
  if [ "$fresh" -gt 1 ]; then
    echo "texts not yet extracted (run scripts/extract_texts.sh and translate them):"
    msgcomm --no-wrap --less-than=2 --unique "$tmp/texts.pot" po/rockroll.pot | msgcomm --no-wrap --more-than=1 - "$tmp/texts.pot" 2>/dev/null |
      grep '^msgid' | grep -v '^msgid ""$' | sed 's/^/  new: /' || true
  fi
  msgcomm --no-wrap --more-than=1 "$tmp/texts.pot" po/rockroll.pot --output-file="$tmp/known.pot"
  mv "$tmp/known.pot" "$tmp/texts.pot"
fi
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
