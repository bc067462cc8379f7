# bash completion for tarvelo-cli
_tarvelo_cli() {
  local cur prev words cword
  _init_completion || return
  local commands="lookup list conjugate info rtf stats translit keys spell --help"
  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    return
  fi
  case "${words[1]}" in
    lookup | list)
      ((cword == 2)) && COMPREPLY=($(compgen -W "tr bg" -- "$cur")) ;;
    keys)
      ((cword == 2)) && COMPREPLY=($(compgen -W "turkish bds" -- "$cur")) ;;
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
          ((cword > 2)) && COMPREPLY=($(compgen -W "--tense --negative --question --ability --compound --rtf" -- "$cur")) ;;
      esac ;;
  esac
}
complete -F _tarvelo_cli tarvelo-cli
