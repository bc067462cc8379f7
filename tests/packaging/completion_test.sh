#!/usr/bin/env bash
# What pressing Tab after a partial tarvelo-cli command line offers.
#   completion_test.sh COMPLETION_SCRIPT
source /usr/share/bash-completion/bash_completion || { echo "FAIL bash-completion missing"; exit 1; }
source "$1"
fail=0
# line (the cursor at its end) | the words offered
cases=(
  "tarvelo-cli |lookup list forms gloss conjugate info rtf stats translit keys spell say wordbook export --help"
  "tarvelo-cli l|lookup list"
  "tarvelo-cli lookup |tr bg --json"
  "tarvelo-cli lookup --json |tr bg"
  "tarvelo-cli export |stardict"
  "tarvelo-cli list b|bg"
  "tarvelo-cli lookup tr |"
  "tarvelo-cli keys |turkish bds phonetic"
  "tarvelo-cli conjugate gelmek --tense f|future"
  "tarvelo-cli conjugate gelmek --compound |di mis se"
  "tarvelo-cli conjugate gelmek --n|--negative"
  "tarvelo-cli conjugate |"
  "tarvelo-cli rtf doc.rtf --r|--roundtrip"
  "tarvelo-cli conjugate gelmek --a|--all --ability"
  "tarvelo-cli say |tr bg"
  "tarvelo-cli gloss |tr bg"
  "tarvelo-cli g|gloss"
  "tarvelo-cli say tr merhaba --|--wav"
  "tarvelo-cli wordbook |list export add"
  "tarvelo-cli wordbook add |tr bg"
  "tarvelo-cli forms |tr bg"
  "tarvelo-cli forms tr -|--all"
)
for c in "${cases[@]}"; do
  line=${c%%|*}
  want=${c#*|}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _tarvelo_cli
  got="${COMPREPLY[*]}"
  [[ $got == "$want" ]] || { echo "FAIL '$line': offered '$got', wanted '$want'"; fail=1; }
done
exit $fail
