# Bash completion for ballast: its options, the words of the options that
# take one of a few words, the catalogue's part numbers and materials, and
# file names for --plot and --catalogue. Everything is asked of the program
# when a completion is asked for, so a new option, word, core or material
# needs no change here:
# the options from --help, a word option's words from the message that refuses
# a wrong one ("is not table, csv or json"), the catalogue from its csv
# listings (the first column).

# The program to ask: the one on the command line when it runs from there,
# else ballast on PATH.
_ballast_program() {
    local program=${COMP_WORDS[0]}
    [[ $program == \~/* ]] && program=$HOME/${program#\~/}
    if [[ $program == */* && -x $program ]] || command -v "$program" >/dev/null 2>&1; then
        printf '%s\n' "$program"
    else
        printf '%s\n' ballast
    fi
}

# The options of --help, one a line: "--format=" for one that takes a value,
# "--search" for one that does not, "-V" for a short one.
_ballast_options() {
    local line re_short='^  (-[A-Za-z]), ' re_long='^(  -[A-Za-z], |      )(--[a-z0-9-]+)(=?)'
    while IFS= read -r line; do
        [[ $line =~ $re_short ]] && printf '%s\n' "${BASH_REMATCH[1]}"
        [[ $line =~ $re_long ]] && printf '%s%s\n' "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}"
    done < <("$1" --help </dev/null 2>/dev/null)
}

# The words option $2 takes, from its refusal of a word it does not take:
# "option '--rank': '?' is not loss, volume, rise or copper".
_ballast_words() {
    local told words list
    told=$("$1" "$2=?" </dev/null 2>&1 >/dev/null)
    told=${told%%$'\n'*}
    [[ $told == *" is not "* ]] || return
    words=${told##*" is not "}
    words=${words//, / }
    words=${words//" or "/ }
    read -ra list <<<"$words"
    printf '%s\n' "${list[@]}"
}

# The first column of a csv listing ($2: --list-cores or --list-materials),
# its header left out.
_ballast_names() {
    "$1" "$2" --format=csv </dev/null 2>/dev/null | {
        local line
        IFS= read -r line
        while IFS= read -r line; do
            line=${line%$'\r'}
            printf '%s\n' "${line%%,*}"
        done
    }
}

# COMPREPLY: the lines of standard input that begin with $1, any case, each
# quoted for the shell.
_ballast_reply_matching() {
    local name quoted prefix=${1,,}
    COMPREPLY=()
    while IFS= read -r name; do
        [[ -n $name && ${name,,} == "$prefix"* ]] || continue
        printf -v quoted '%q' "$name"
        COMPREPLY+=("$quoted")
    done
}

_ballast() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev='' option='' joined=''
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program
    program=$(_ballast_program)

    # The option whose value is being typed: "--format=cs" as one word, or
    # split at the "=" by bash ("--format" "=" "cs"), or "--format cs".
    if [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        cur=${cur#*=}
        # Bash replaces the whole word when "=" does not break words.
        [[ $COMP_WORDBREAKS == *=* ]] || joined=$option=
    elif [[ $cur == "=" ]]; then
        option=$prev
        cur=
    elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $prev == -* ]]; then
        # A value only after an option that takes one. (Read to the end: a
        # reader that stops early kills the writer by SIGPIPE, and bash then
        # puts the terminal back as it was before readline had it.)
        local options
        options=$'\n'$(_ballast_options "$program")$'\n'
        [[ $options == *$'\n'"$prev="$'\n'* ]] && option=$prev
    fi
    # What the user typed may be quoted: match on the bare text.
    cur=${cur//\\/}
    cur=${cur#[\"\']}

    case $option in
        --format | --insulation | --rank | --family)
            _ballast_reply_matching "$cur" < <(_ballast_words "$program" "$option") ;;
        --core | --list-cores)
            _ballast_reply_matching "$cur" < <(_ballast_names "$program" --list-cores) ;;
        --material | --list-materials)
            _ballast_reply_matching "$cur" < <(_ballast_names "$program" --list-materials) ;;
        --plot | --catalogue)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
        "")
            if [[ $cur == -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "$(_ballast_options "$program")" -- "$cur")
                # "--format=" waits for its value right after the "=".
                [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
            fi ;;
        *)
            COMPREPLY=() ;;
    esac
    [[ -n $joined ]] && COMPREPLY=("${COMPREPLY[@]/#/$joined}")
    return 0
}

complete -F _ballast ballast
