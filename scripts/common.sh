# Shared by the scripts in this folder: moves to the project's root and offers the set-up steps.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(grep -vE '^(#|$)' scripts/packages.txt)
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs the equivalents of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${2:-all}"
}

# start_postgresql [durable]: a PostgreSQL server of its own for the server's shared store, in a temporary folder,
# reached only through a socket there, and stopped when the script ends. Exports SOLITAIRE_TEST_POSTGRESQL with its
# address. Without Debian's postgresql package it says so and leaves the address unset. Only a durable one waits for
# the disk at each commit, as a studio's would.
start_postgresql() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [[ ! -x $bin/initdb ]]; then
    echo "No PostgreSQL here: the server's tests run on SQLite alone." >&2
    return
  fi
  postgresql_folder=$(mktemp -d "${TMPDIR:-/tmp}/solitaire-postgresql.XXXXXX")
  local as=()
  # PostgreSQL refuses to run as root.
  if ((EUID == 0)); then
    chown nobody "$postgresql_folder"
    as=(runuser -u nobody --)
  fi
  "${as[@]}" "$bin/initdb" -D "$postgresql_folder/data" -U solitaire --auth=trust --encoding=UTF8 --no-sync \
    >"$postgresql_folder/initdb.log" 2>&1 || { cat "$postgresql_folder/initdb.log" >&2; return 1; }
  local settings="-c listen_addresses='' -c unix_socket_directories='$postgresql_folder' -c max_connections=400"
  # Room for the predicate locks of many serializable transactions side by side, which would else cover whole tables
  # and make them conflict.
  settings+=" -c max_pred_locks_per_transaction=1024"
  # Tests kill servers, but never the machine.
  [[ ${1:-} == durable ]] || settings+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  "${as[@]}" "$bin/pg_ctl" -D "$postgresql_folder/data" -l "$postgresql_folder/server.log" -w -s -o "$settings" start
  trap stop_postgresql EXIT
  export SOLITAIRE_TEST_POSTGRESQL="postgresql:///postgres?host=$postgresql_folder&user=solitaire"
}

stop_postgresql() {
  [[ -n ${postgresql_folder:-} ]] || return 0
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
  if ((EUID == 0)); then
    runuser -u nobody -- "$bin/pg_ctl" -D "$postgresql_folder/data" -m immediate -s stop || true
  else
    "$bin/pg_ctl" -D "$postgresql_folder/data" -m immediate -s stop || true
  fi
  rm -rf "$postgresql_folder"
  postgresql_folder=
}
