# bash completion for tarvelo-cli
_tarvelo_cli() {
  local cur prev words cword
  _init_completion || return
  local commands="lookup list forms gloss conjugate info rtf stats translit keys spell say wordbook export --help"
  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    return
  fi
  case "${words[1]}" in
    lookup)
      if [[ $prev == lookup ]]; then
        COMPREPLY=($(compgen -W "tr bg --json" -- "$cur"))
      elif [[ $prev == --json ]]; then
        COMPREPLY=($(compgen -W "tr bg" -- "$cur"))
      fi ;;
    list)
      ((cword == 2)) && COMPREPLY=($(compgen -W "tr bg" -- "$cur")) ;;
    export)
      if ((cword == 2)); then
        COMPREPLY=($(compgen -W "stardict" -- "$cur"))
      elif ((cword == 3)); then
        _filedir -d
      fi ;;
    forms)
      if ((cword == 2)); then
        COMPREPLY=($(compgen -W "tr bg" -- "$cur"))
      elif ((cword == 3)); then
        COMPREPLY=($(compgen -W "--all" -- "$cur"))
      fi ;;
    gloss)
      if ((cword == 2)); then
        COMPREPLY=($(compgen -W "tr bg" -- "$cur"))
      elif ((cword == 3)); then
        _filedir
      fi ;;
    say)
      if ((cword == 2)); then
        COMPREPLY=($(compgen -W "tr bg" -- "$cur"))
      elif [[ $prev == --wav ]]; then
        _filedir wav
      elif ((cword > 3)); then
        COMPREPLY=($(compgen -W "--wav" -- "$cur"))
      fi ;;
    wordbook)
      if ((cword == 2)); then
        COMPREPLY=($(compgen -W "list export add" -- "$cur"))
      elif ((cword == 3)) && [[ ${words[2]} == export ]]; then
        _filedir
      elif ((cword == 3)) && [[ ${words[2]} == add ]]; then
        COMPREPLY=($(compgen -W "tr bg" -- "$cur"))
      fi ;;
    keys)
      ((cword == 2)) && COMPREPLY=($(compgen -W "turkish bds phonetic" -- "$cur")) ;;
    rtf)
      if ((cword == 2)); then
        _filedir rtf
      else
        COMPREPLY=($(compgen -W "--roundtrip" -- "$cur"))
      fi ;;
    conjugate)
      case "$prev" in
        --tense)
          COMPREPLY=($(compgen -W "present past reported aorist future conditional optative imperative necessitative" -- "$cur")) ;;
        --compound)
          COMPREPLY=($(compgen -W "di mis se" -- "$cur")) ;;
        *)
          ((cword > 2)) && COMPREPLY=($(compgen -W "--tense --all --negative --question --ability --compound --rtf" -- "$cur")) ;;
      esac ;;
  esac
}
complete -F _tarvelo_cli tarvelo-cli
