#!/usr/bin/env bash
# The compiler launcher of every layer library (hd_layer_guard in cmake/Layers.cmake). It runs
# the real compile, then reads the list of headers the preprocessor actually opened (the
# compiler's depfile) and fails the compile, removing the object, when one of them breaks the
# layer's rules. Reading what was opened rather than the text catches every spelling: relative
# and absolute paths, macros, comments inside the directive, headers included from headers, .inl
# files and any other name an include can give.
#
# layer-guard.sh --layer=NAME --source-dir=DIR --binary-dir=DIR --includes=L1,L2 --libraries=F1,F2
#                [--order=LAYER:F1,F2,... --order-exceptions=FILE] -- COMPILER ARGS...
#
# The rules, for every header the compile opened:
#   - a header of ours (under the source or binary directory) is reached through the include
#     root of a layer this one may include (BINARY/layers/<layer>/...), or lies in the folder
#     of the source being compiled (a bare "Foo.h" beside it, or included from such a file);
#   - no path of ours is spelled with "..";
#   - a system header of a library family (SDL2, X11, SQLite, JSON) only where the layer may use it;
#   - within a layer given an --order (its folders from the bottom), a file of one folder includes
#     headers of its own folder and those below, unless "FILE -> FOLDER" is a line of the
#     exceptions file. Who included whom comes from the compile's own tree of includes (-H).
set -u

layer='' sourceDir='' binaryDir='' includes='' libraries='' orders='' orderExceptions=''
while [[ $# -gt 0 && $1 != -- ]]; do
    case $1 in
    --layer=*) layer=${1#*=} ;;
    --source-dir=*) sourceDir=${1#*=} ;;
    --binary-dir=*) binaryDir=${1#*=} ;;
    --includes=*) includes=${1#*=} ;;
    --libraries=*) libraries=${1#*=} ;;
    --order=*) orders+=${1#*=}\; ;;
    --order-exceptions=*) orderExceptions=${1#*=} ;;
    *)
        echo "layer guard: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift
done
[[ $# -gt 0 ]] && shift
if [[ $# -eq 0 || -z $layer || -z $sourceDir || -z $binaryDir ]]; then
    echo "layer guard: usage: layer-guard.sh --layer=NAME --source-dir=DIR --binary-dir=DIR --includes=... --libraries=... -- COMPILER ARGS..." >&2
    exit 2
fi

object='' depfile='' source=''
args=("$@")
for ((i = 0; i < ${#args[@]}; ++i)); do
    case ${args[i]} in
    -o) object=${args[i + 1]:-} ;;
    -MF) depfile=${args[i + 1]:-} ;;
    -MF?*) depfile=${args[i]#-MF} ;;
    -c) source=${args[i + 1]:-} ;;
    esac
done

# A generator that asks for no depfile gets one of ours, read and removed again.
ownDepfile=0
if [[ -z $depfile ]]; then
    depfile=${object:-layer-guard.$$}.layers.d
    ownDepfile=1
    set -- "$@" -MD -MF "$depfile"
fi

fail() {
    [[ -n $object ]] && rm -f -- "$object"
    rm -f -- "$depfile"
    exit 1
}

orderBreaches=''
if [[ -z $orders ]]; then
    "$@" || exit $?
else
    # The compile prints its tree of includes on its error stream, which costs it next to
    # nothing; the tree is read here and the compiler's own messages are passed on.
    treeFile=${object:-layer-guard.$$}.layers.H
    "$@" -H 2>"$treeFile"
    status=$?
    orderBreaches=$(awk -v orders="$orders" -v exceptions="$orderExceptions" -v sourceDir="$sourceDir" \
        -v binaryDir="$binaryDir" -v pwd="$PWD" -v source="$source" -v ok="$status" -v exceptionsShown="${orderExceptions#"$sourceDir"/}" '
        # The file as the exceptions name it ("main/dungeon/Hero.cpp") and its ordered layer and
        # folder, or "" for a file of no ordered folder.
        function place(path,   rest, i, top) {
            if (index(path, binaryDir "/layers/") == 1) rest = substr(path, length(binaryDir "/layers/") + 1)
            else if (index(path, sourceDir "/") == 1) rest = substr(path, length(sourceDir "/") + 1)
            else return ""
            i = index(rest, "/")
            if (i == 0) return ""
            top = substr(rest, 1, i - 1)
            rest = substr(rest, i + 1)
            i = index(rest, "/")
            if (!(top in ordered) || i == 0 || !((top SUBSEP substr(rest, 1, i - 1)) in rank)) return ""
            named = top "/" rest
            folder = substr(rest, 1, i - 1)
            return top
        }
        function absolute(path) {
            if (substr(path, 1, 1) != "/") path = pwd "/" path
            while (sub(/\/\.\//, "/", path)) {}
            return path
        }
        BEGIN {
            count = split(orders, layers, ";")
            for (l = 1; l <= count; ++l) {
                if (layers[l] == "") continue
                colon = index(layers[l], ":")
                top = substr(layers[l], 1, colon - 1)
                ordered[top] = 1
                n = split(substr(layers[l], colon + 1), folders, ",")
                for (f = 1; f <= n; ++f) { rank[top, folders[f]] = f; list[top] = list[top] (f > 1 ? ", " : "") folders[f] }
            }
            while (exceptions != "" && (getline line < exceptions) > 0)
                if (split(line, word, " ") >= 3 && word[2] == "->" && substr(word[1], 1, 1) != "#") allowed[word[1], word[3]] = 1
            stack[0] = absolute(source)
            guards = 0
        }
        /^\.+ / {
            depth = index($0, " ") - 1
            header = absolute(substr($0, depth + 2))
            stack[depth] = header
            if (ok != 0) next
            above = place(header)
            if (above == "") next
            includedFolder = folder; includedName = named
            if (place(stack[depth - 1]) != above || rank[above, includedFolder] <= rank[above, folder]) next
            if ((named SUBSEP includedFolder) in allowed) next
            printf "%s\t%s\t%s\n", includedName, named, includedFolder " stands above " folder " in the order inside " above \
                " (from the bottom: " list[above] "); a file includes its own folder and those below, unless its line " \
                "\"" named " -> " includedFolder "\" stands in " exceptionsShown
            next
        }
        # GCC closes its tree with the headers that lack a guard, one path a line.
        /^Multiple include guards may be useful for:$/ { guards = 1; next }
        guards && /^[^ :]+$/ { next }
        { guards = 0; print > "/dev/stderr" }
    ' "$treeFile")
    rm -f -- "$treeFile"
    [[ $status -ne 0 ]] && exit $status
fi

if [[ ! -r $depfile ]]; then
    echo "layer guard: the compiler wrote no list of the headers it opened ($depfile), so $source cannot be checked" >&2
    fail
fi

# The depfile's first rule: "object: source header header ...", continued by backslash-newlines;
# a space within a name is written "\ ".
text=$(<"$depfile")
[[ $ownDepfile == 1 ]] && rm -f -- "$depfile"
text=${text//\\$'\n'/ }
text=${text%%$'\n'*}
text=${text#*: }
text=${text//\\ /$'\x01'}
read -r -a opened <<<"$text"

ours() { [[ $1 == "$sourceDir"/* || $1 == "$binaryDir"/* ]]; }
listed() { [[ ,$2, == *,$1,* ]]; }
shown() {
    if [[ $1 == "$sourceDir"/* ]]; then printf '%s' "${1#"$sourceDir"/}"; else printf '%s' "$1"; fi
}

sourcePath=$source
[[ $sourcePath != /* ]] && sourcePath=$PWD/$sourcePath
sourceFolder=${sourcePath%/*}

breaches=()
seenFamilies=,
for ((i = 1; i < ${#opened[@]}; ++i)); do
    path=${opened[i]//$'\x01'/ }
    [[ $path != /* ]] && path=$PWD/$path
    if ours "$path"; then
        if [[ $path == *"/../"* ]]; then
            breaches+=("$path"$'\t'"a path of ours climbs with '..'; include it through its layer's root (\"core/Foo.h\") or by its bare name beside the file")
        elif [[ $path == "$binaryDir"/layers/* ]]; then
            root=${path#"$binaryDir"/layers/}
            root=${root%%/*}
            listed "$root" "$includes" ||
                breaches+=("$path"$'\t'"a header of the $root layer; $layer may include only ${includes//,/, }")
        elif [[ ${path%/*} != "$sourceFolder" ]]; then
            breaches+=("$path"$'\t'"a header of ours reached outside every include root (an absolute or roundabout path); include it as \"folder/Name.h\" through the root of a layer $layer may include (${includes//,/, })")
        fi
        continue
    fi
    case $path in
    */SDL2/*) family=SDL2 ;;
    */X11/*) family=X11 ;;
    */sqlite3.h | */sqlite3ext.h) family=SQLite ;;
    */nlohmann/*) family=JSON ;;
    *) continue ;;
    esac
    # The first header of a family is the one our code named; the rest are its own includes.
    listed "$family" "$seenFamilies" && continue
    seenFamilies+=$family,
    listed "$family" "$libraries" ||
        breaches+=("$path"$'\t'"$family is not for the $layer layer (libraries it may use: ${libraries:-none})")
done

if [[ -n $orderBreaches ]]; then
    while IFS=$'\t' read -r header includedBy rule; do
        echo "layer guard: $(shown "$sourcePath") (layer $layer) opened $header" >&2
        echo "  included by $includedBy" >&2
        echo "  rule: $rule" >&2
    done <<<"$orderBreaches"
    [[ ${#breaches[@]} -eq 0 ]] && fail
fi

[[ ${#breaches[@]} -eq 0 ]] && exit 0

# Who included each refused header, from the preprocessor's own tree of includes (-H), asked
# only when something is refused.
declare -A includer=()
tree=()
for ((i = 0; i < ${#args[@]}; ++i)); do
    case ${args[i]} in
    -o | -MF | -MT | -MQ) ((++i)) ;;
    -MD | -MMD | -c | -MF?* | -MT?* | -MQ?*) ;;
    *) tree+=("${args[i]}") ;;
    esac
done
stack=("$sourcePath")
while IFS= read -r line; do
    [[ $line =~ ^(\.+)\ (.*)$ ]] || continue
    depth=${#BASH_REMATCH[1]}
    header=${BASH_REMATCH[2]}
    [[ $header != /* ]] && header=$PWD/$header
    [[ -z ${includer[$header]:-} ]] && includer[$header]=${stack[depth - 1]:-$sourcePath}
    stack[depth]=$header
done < <("${tree[@]}" -E -H -o /dev/null 2>&1 >/dev/null)

for breach in "${breaches[@]}"; do
    path=${breach%%$'\t'*}
    echo "layer guard: $(shown "$sourcePath") (layer $layer) opened $(shown "$path")" >&2
    [[ -n ${includer[$path]:-} ]] && echo "  included by $(shown "${includer[$path]}")" >&2
    echo "  rule: ${breach#*$'\t'}" >&2
done
fail
