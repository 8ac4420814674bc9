# Shared by ./play and ./check, which set $root before they source it.

install_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' "$root/packages.txt"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]; $JOBS limits how many compilers run at once.
build() {
  local folder=$1 target=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
  cmake --build "$folder" --target "$target" --parallel "$jobs"
}

jobs=${JOBS:-$(nproc)}
