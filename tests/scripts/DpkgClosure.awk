# Reads a dpkg status file and prints, one per line, the installed packages that a set of
# packages brings along without recommendations: the set itself and, recursively, the Depends and
# Pre-Depends of each. Of the alternatives of one dependency the first installed one counts; a
# virtual name counts as its first installed provider.
#   awk -f DpkgClosure.awk -v seeds="name..." /var/lib/dpkg/status
function trim(text) {
  gsub(/^[ \t]+|[ \t]+$/, "", text)
  return text
}

# A dependency's name without its version constraint and architecture qualifier.
function bare_name(text) {
  sub(/\(.*/, "", text)
  sub(/\[.*/, "", text)
  text = trim(text)
  sub(/:.*/, "", text)
  return text
}

function resolve(name) {
  if (name in installed) return name
  if (name in provider) return provider[name]
  return ""
}

BEGIN {
  RS = ""
  FS = "\n"
}

{
  name = ""
  ok = 0
  deps = ""
  provides = ""
  for (i = 1; i <= NF; ++i) {
    line = $i
    if (line ~ /^Package: /) name = substr(line, 10)
    else if (line ~ /^Status: /) ok = (line ~ / installed$/)
    else if (line ~ /^(Pre-)?Depends: /) {
      sub(/^[^:]*: /, "", line)
      deps = deps (deps == "" ? "" : ",") line
    } else if (line ~ /^Provides: /) provides = substr(line, 11)
  }
  if (!ok || name == "") next
  installed[name] = 1
  depends[name] = (name in depends && depends[name] != "") ? depends[name] "," deps : deps
  count = split(provides, names, ",")
  for (j = 1; j <= count; ++j) {
    virtual = bare_name(names[j])
    if (virtual != "" && !(virtual in provider)) provider[virtual] = name
  }
}

END {
  queued = 0
  count = split(seeds, list, /[ \t\n]+/)
  for (i = 1; i <= count; ++i) {
    if (list[i] == "") continue
    found = resolve(list[i])
    if (found != "" && !(found in seen)) {
      seen[found] = 1
      queue[++queued] = found
    }
  }
  for (head = 1; head <= queued; ++head) {
    count = split(depends[queue[head]], dependencies, ",")
    for (i = 1; i <= count; ++i) {
      choices = split(dependencies[i], alternatives, "|")
      for (j = 1; j <= choices; ++j) {
        found = resolve(bare_name(alternatives[j]))
        if (found == "") continue
        if (!(found in seen)) {
          seen[found] = 1
          queue[++queued] = found
        }
        break
      }
    }
  }
  for (head = 1; head <= queued; ++head) print queue[head]
}
