#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A --batch fanned out over several SSH hosts with GNU parallel, as the
# README describes, on hosts made for the run on this machine: each host is
# a network namespace with a veth link to this one, its own sshd, a key made
# for the run and quorvane-table installed from the build. It runs a batch
# once on this machine and once over the hosts, checks that the outputs are
# byte for byte the same, prints the throughput of each host, and stops and
# removes everything it made. Only the namespaces' own addresses (on their
# links to this machine) are used.
#   bench/batch-hosts.sh [HOSTS] [ROWS] [BUILD]
# HOSTS defaults to 3, ROWS to 1000000, BUILD to build/. Runs as root (it
# makes namespaces); needs iproute2, openssh-server, openssh-client and GNU
# parallel (Debian packages). Not part of ctest: it takes a minute or more
# and changes the machine's network setup while it runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
hosts=${1:-3}
rows=${2:-1000000}
build=${3:-$here/../build}
[ "$(id -u)" -eq 0 ] || { echo "$(basename "$0"): run as root: it makes network namespaces" >&2; exit 2; }
for tool in ip ssh ssh-keygen parallel /usr/sbin/sshd; do
  command -v "$tool" >/dev/null || { echo "$(basename "$0"): needs $tool (iproute2, openssh-server, openssh-client, parallel)" >&2; exit 2; }
done
[ -x "$build/bin/quorvane-table" ] || { echo "$(basename "$0"): no quorvane-table in $build/bin (build first)" >&2; exit 2; }
export LC_ALL=C

work=$(mktemp -d /tmp/quorvane-hosts.XXXXXX)
chmod 755 "$work"
export XDG_CONFIG_HOME="$work/config"
tag="qvh$$"
names=()
cleanup() {
  for name in "${names[@]}"; do
    [ -f "$work/$name/sshd.pid" ] && kill "$(cat "$work/$name/sshd.pid")" 2>/dev/null || true
    ip netns pids "$name" 2>/dev/null | xargs -r kill 2>/dev/null || true
    ip link delete "$name-a" 2>/dev/null || true
    ip netns delete "$name" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg); $(parallel --version | head -n 1)"

# The program as a user installs it, in a prefix of the run's own.
cmake --install "$build" --prefix "$work/prefix" --component Unspecified >/dev/null 2>&1 ||
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
program="$work/prefix/bin/quorvane-table"
[ -x "$program" ] || { echo "$(basename "$0"): the install put no quorvane-table in $work/prefix/bin" >&2; exit 1; }

ssh-keygen -q -t ed25519 -N '' -f "$work/client-key"
ssh-keygen -q -t ed25519 -N '' -f "$work/host-key"
cp "$work/client-key.pub" "$work/authorized_keys"

# Host N: namespace $tag-N, link 10.251.N.1 (here) <-> 10.251.N.2 (there).
addresses=()
for n in $(seq 1 "$hosts"); do
  name="$tag-$n"
  names+=("$name")
  mkdir -p "$work/$name"
  ip netns add "$name"
  ip link add "$name-a" type veth peer name "$name-b"
  ip link set "$name-b" netns "$name"
  ip addr add "10.251.$n.1/30" dev "$name-a"
  ip link set "$name-a" up
  ip -n "$name" addr add "10.251.$n.2/30" dev "$name-b"
  ip -n "$name" link set "$name-b" up
  ip -n "$name" link set lo up
  cat >"$work/$name/sshd_config" <<CONFIG
ListenAddress 10.251.$n.2
Port 22
HostKey $work/host-key
AuthorizedKeysFile $work/authorized_keys
PidFile $work/$name/sshd.pid
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
MaxStartups 100
MaxSessions 100
CONFIG
  mkdir -p /run/sshd
  ip netns exec "$name" /usr/sbin/sshd -f "$work/$name/sshd_config" -E "$work/$name/sshd.log"
  addresses+=("10.251.$n.2")
done

sshCommand="ssh -i $work/client-key -o BatchMode=yes -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR"
for address in "${addresses[@]}"; do
  for _ in $(seq 1 50); do
    $sshCommand "root@$address" true 2>/dev/null && break
    sleep 0.1
  done
  $sshCommand "root@$address" "$program" --version >/dev/null
done

awk -v n="$rows" 'BEGIN {
  print "loan,rate,years"
  for (i = 0; i < n; i++) printf "%d,%.3f,%d\n", 50000 + 250 * (i % 4000), 4 + (i % 48) * 0.125, 10 + (i % 31)
}' >"$work/loans.csv"

cores=$(nproc)
perHost=$(( (cores + hosts - 1) / hosts ))
# The README's recipe, once on this machine and once over the hosts. Each
# block's row numbers count within the block, so both runs cut the same
# blocks: the output must be the same byte for byte.
recipe=(parallel --pipe --keep-order --header 1 --block 1M)
start=$(date +%s.%N)
"${recipe[@]}" "$program" --batch - --format json --jobs 1 <"$work/loans.csv" >"$work/local.ndjson"
localSeconds=$(echo "$(date +%s.%N) - $start" | bc)

hostList=$(printf "$perHost/root@%s," "${addresses[@]}")
start=$(date +%s.%N)
"${recipe[@]}" --ssh "$sshCommand" -S "${hostList%,}" --joblog "$work/joblog" \
  "$program" --batch - --format json --jobs 1 <"$work/loans.csv" >"$work/hosts.ndjson"
hostSeconds=$(echo "$(date +%s.%N) - $start" | bc)

if cmp -s "$work/local.ndjson" "$work/hosts.ndjson"; then
  echo "output over $hosts hosts: byte-identical to the run on this machine ($(wc -l <"$work/hosts.ndjson") tables, $(md5sum <"$work/hosts.ndjson" | cut -c1-12))"
else
  echo "output over $hosts hosts DIFFERS from the run on this machine" >&2
  exit 1
fi
printf '%-34s %8.2f s  %9.0f rows/s\n' "this machine, $cores jobs" "$localSeconds" "$(echo "$rows / $localSeconds" | bc -l)"
printf '%-34s %8.2f s  %9.0f rows/s\n' "$hosts hosts, $perHost jobs each" "$hostSeconds" "$(echo "$rows / $hostSeconds" | bc -l)"
# Per host: the blocks it ran and its share of the input bytes, from the job log.
total=$(awk 'NR > 1 { s += $5 } END { print s }' "$work/joblog")
awk -v rows="$rows" -v total="$total" -v wall="$hostSeconds" 'NR > 1 {
    host = $2; sub(/^root@/, "", host); blocks[host]++; bytes[host] += $5; busy[host] += $4
  }
  END {
    for (h in blocks) {
      share = rows * bytes[h] / total
      printf "  host %-14s %3d blocks  %8.0f rows (by input bytes)  %9.0f rows/s over the run\n", h, blocks[h], share, share / wall
    }
  }' "$work/joblog" | sort
