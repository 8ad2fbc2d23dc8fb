#!/usr/bin/env bash
# Extracts every player-facing text from the sources into po/rockroll.pot and merges it into each
# language's po/<code>.po, where new texts arrive untranslated and changed ones marked fuzzy.
# Usage: scripts/extract_texts.sh [--pot-only OUT.pot]
set -euo pipefail
cd "$(dirname "$0")/.."

# The translation calls, and the text argument of the widget tables' and factories' makers.
keywords=(
  --keyword=Tr --keyword=TrC:1c,2 --keyword=TrN:1,2 --keyword=TrFormat:1 --keyword=TrNFormat:1,2 --keyword=TrMark
  --keyword=Text:2 --keyword=Label:2 --keyword=OutlinedLabel:2 --keyword=LightLabel:2 --keyword=Button:2
  --keyword=WideButton:2 --keyword=Window:2 --keyword=ScreenWindow:2 --keyword=Dialog:2 --keyword=Ribbon:1
  --keyword=SwitchRow:1 --keyword=CaptionSwitchRow:1 --keyword=SetLocalizedText:1
  --keyword=CreateText:4 --keyword=CreateButton:4 --keyword=CreateWindowShell:4 --keyword=CreateOutlinedLabel:4
  --keyword=CreateInputField:5 --keyword=PlacedButton:4 --keyword=Sign:4
  --flag=Tr:1:no-c-format --flag=TrMark:1:no-c-format --flag=TrFormat:1:no-c-format --flag=TrNFormat:1:no-c-format
  --flag=TrNFormat:2:no-c-format --flag=TrN:1:no-c-format --flag=TrN:2:no-c-format
  --keyword=TipRow:3 --keyword=Notice:2 --keyword=StatPill:3 --keyword=CaptionedButton:4 --keyword=NumberField:4
)

pot=po/rockroll.pot
if [ "${1:-}" = "--pot-only" ]; then pot=$2; fi

git ls-files -- 'engine/*.cpp' 'engine/*.h' 'game/*.cpp' 'game/*.h' 'app/*.cpp' 2>/dev/null | LC_ALL=C sort > "$pot.files" ||
  find engine game app -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$pot.files"
xgettext --language=C++ --from-code=UTF-8 --no-wrap --sort-by-file --add-comments=Translators: \
  --package-name=rockroll --msgid-bugs-address=games@pebbleforge.invalid \
  "${keywords[@]}" --files-from="$pot.files" --output="$pot" 2> >(grep -v -e 'Empty msgid' -e 'gettext("") returns' -e 'meta information' >&2)
rm -f "$pot.files"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot"
# The header collects the places that show an empty text; it needs none.
awk 'header && /^#: / { next } /^msgid ""$/ { header = 0 } { print }' header=1 "$pot" > "$pot.tmp" && mv "$pot.tmp" "$pot"
# Texts without a letter ("+0", "1") are numbers the code fills in, not words, unless a comment tells
# translators what to do with them (a clock's format).
msggrep --no-wrap --msgid --regexp='[[:alpha:]]' --extracted-comment --regexp='Translators' "$pot" --output-file="$pot"
msgcat --no-wrap --sort-by-file "$pot" --output-file="$pot"

if [ "${1:-}" = "--pot-only" ]; then exit 0; fi
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap "$po" "$pot"
done
