#!/bin/sh
# Checks that no folder's library defines a member of a class that a folder before it
# declares: such a member (a window's constructor, a virtual override) runs code of the
# later folder wherever the earlier one reaches the object, and the layer check's link does
# not see that when the call goes through the object's virtual table. The classes below are
# the listed exceptions, each with its reason; one that no longer needs it fails the check.
# It reads the libraries' strong definitions (nm; an inline definition is in every library
# that uses it and is not read) and the classes and namespaces that the sources of each
# folder of src/ declare; a definition whose scope it cannot place fails it.
# Usage: definition_order.sh [--without-exceptions] SOURCE_ROOT NM LIBRARY...
#   (each LIBRARY the archive libfacetrix_<folder>.a of a folder's library)
set -eu
exceptions='
facetrix::Splash_Screen      made by src/app for lower folders
facetrix::frmImage           made by src/app for lower folders
facetrix::FrmLabCombi        made by src/app for lower folders
facetrix::ReportForm         made by src/app for lower folders
facetrix::frmlimit_sym       made by src/app for lower folders
facetrix::FrmAbout           a window that only src/app names
facetrix::FrmDiamViewer      a window that only src/app names
facetrix::FrmLimit           a window that only src/borderline names
facetrix::frmPrinterSetting  a window that only src/reports and src/app name
facetrix::BorderlineState    a state that lower folders read, made by the folder that fills it
facetrix::GradingState       a state that lower folders read, made by the folder that fills it
facetrix::RecutState         a state that lower folders read, made by the folder that fills it
facetrix::SymmetryState      a state that lower folders read, made by the folder that fills it
'
if [ "$1" = --without-exceptions ]; then
  exceptions=
  shift
fi
root=$1
nm=$2
shift 2

# The declarations, as "class FOLDER NAME" and "namespace NAME" lines: each file's
# namespaces are followed by their braces; a class is named with its namespaces (not
# with a class around it). Strings, characters and comments are taken out first;
# declarations in an unnamed namespace name nothing the other files can use.
declarations=$(
  cd "$root"
  find src -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) | sort | xargs awk '
    FNR == 1 { split(FILENAME, parts, "/"); folder = parts[2]; depth = 0; open = 0; comment = 0 }
    {
      line = $0
      if (comment) { if (!sub(/^([^*]|\*+[^*\/])*\*+\//, "", line)) next; comment = 0 }
      gsub(/"([^"\\]|\\.)*"/, "\"\"", line); gsub(/\x27([^\x27\\]|\\.)*\x27/, "0", line)
      gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", line)
      sub(/\/\/.*/, "", line)
      if (sub(/\/\*.*/, "", line)) comment = 1
      if (match(line, /^[ \t]*(inline[ \t]+)?namespace[ \t]*[A-Za-z_0-9:]*[ \t]*\{/)) {
        name = substr(line, RSTART, RLENGTH)
        sub(/^[ \t]*(inline[ \t]+)?namespace[ \t]*/, "", name); sub(/[ \t]*\{$/, "", name)
        open++; at[open] = depth; ns[open] = (name == "" ? "-" : name)
        for (p = path(); p != ""; sub(/(::)?[^:]*$/, "", p)) print "namespace " p
      }
      if (match(line, /(^|[^A-Za-z_0-9])(class|struct)[ \t]+[A-Za-z_][A-Za-z_0-9]*([ \t]+final)?[ \t]*(\{|:[^:]|$)/) &&
          substr(line, 1, RSTART) !~ /(enum|friend)[ \t]*$/ && !unnamed()) {
        name = substr(line, RSTART, RLENGTH)
        sub(/^[^A-Za-z_]*(class|struct)[ \t]+/, "", name); sub(/[^A-Za-z_0-9].*$/, "", name)
        print "class " folder " " path() "::" name
      }
      n = split(line, chars, "")
      for (i = 1; i <= n; i++) {
        if (chars[i] == "{") depth++
        else if (chars[i] == "}") { depth--; while (open > 0 && depth <= at[open]) open-- }
      }
    }
    function path(   p, i) { p = ""; for (i = 1; i <= open; i++) p = p (p == "" ? "" : "::") ns[i]; return p }
    function unnamed(   i) { for (i = 1; i <= open; i++) if (ns[i] == "-") return 1; return 0 }
  ' | sort -u
)

found=$(
  for library in "$@"; do
    folder=$(basename "$library" .a)
    folder=${folder#libfacetrix_}
    "$nm" -C --defined-only "$library" | sed -n "s/^[0-9a-f]* [TDBR] /$folder /p"
  done | {
    printf '%s\n' "$declarations"
    echo "@definitions"
    cat
  } | awk -v exceptions="$exceptions" '
    BEGIN { n = split(exceptions, list, "\n"); for (i = 1; i <= n; i++) if (split(list[i], word, " ")) excepted[word[1]] = 0 }
    !seen && /^@definitions$/ { seen = 1; next }
    !seen && $1 == "namespace" { namespace[$2] = 1; next }
    !seen && $1 == "class" { declared[$3] = declared[$3] " " $2 " "; next }
    {
      folder = $1; symbol = substr($0, length(folder) + 2); name = symbol
      whole = sub(/^(vtable|VTT|typeinfo|typeinfo name|construction vtable) for /, "", name)
      sub(/^((non-virtual |virtual |covariant return )?thunk to |guard variable for )/, "", name)
      k = scope(name, whole)
      if (k == 0 || !((part[1] in namespace) || (part[1] in declared))) next
      prefix = ""; class = ""
      for (i = 1; i <= k; i++) {
        key = (prefix == "" ? "" : prefix "::") part[i]
        if (key in declared) {
          if (class == "") class = key
          if (index(declared[key], " " folder " ") == 0) {
            if (class in excepted) excepted[class]++
            else { d = declared[key]; gsub(/^ +| +$/, "", d); gsub(/ +/, ", ", d); print folder "\t" symbol "\tdeclared in " d }
          }
          continue
        }
        if (class == "" && (key in namespace)) { prefix = key; continue }
        print folder "\t" symbol "\t" part[i] " is no class or namespace that a folder declares"
        break
      }
    }
    END { for (c in excepted) if (excepted[c] == 0) print "-\t" c }
    # Splits the scope of a symbol into part[1..k]: the names before its own name (all of
    # them when whole is set), without template arguments; stops at the parameters.
    function scope(name, whole,   n, i, c, d, start, k, piece) {
      n = length(name); d = 0; start = 1; k = 0
      for (i = 1; i <= n; i++) {
        c = substr(name, i, 1)
        if (c == "<" || c == "{" || c == "[") d++
        else if (c == ">" || c == "}" || c == "]") d--
        else if (d == 0 && c == "(") break
        else if (d == 0 && substr(name, i, 2) == "::") {
          if (substr(name, i + 2, 8) == "operator") { i = n + 1; break }
          piece = substr(name, start, i - start); gsub(/<.*>/, "", piece); part[++k] = piece
          start = i + 2; i++
        }
      }
      if (whole) { piece = substr(name, start, i - start); gsub(/<.*>/, "", piece); part[++k] = piece }
      return k
    }
  ' | sort -u
)
if [ -n "$found" ]; then
  printf '%s\n' "$found" | awk -F '\t' '
    $1 == "-" { print "listed, but defined where it is declared: " $2; next }
    { print "defined in " $1 ": " $2 " (" $3 ")" }'
  exit 1
fi
echo "every member is defined in the folder that declares its class"
