#!/usr/bin/env bash
# Two friends at two homes, in network namespaces this script makes and removes: the host's home
# (zi-home-*), its router (zi-router-*, Debian's miniupnpd on nftables with NAT masquerading) and the
# internet beyond it (zi-net-*, the friend). The outside addresses are an ordinary-looking range that
# exists only inside these namespaces; nothing is routed out of them and nothing is started outside.
#   tests/internet/home-network.sh BIN_DIR [CASE...]
# Cases: mapped deal renew kill silent cgnat ipv6 (all by default). ZELMOR_SCREENSHOTS=DIR with a DISPLAY
# saves the dialog of each window case there. Exit 77 when it cannot run here (not root,
# no network namespaces, miniupnpd or nft missing).
set -uo pipefail

bin=${1:?usage: home-network.sh BIN_DIR [CASE...]}
bin=$(cd "$bin" && pwd)
shift
cases=("$@")
[[ ${#cases[@]} -eq 0 ]] && cases=(mapped deal renew kill silent cgnat ipv6)

skip() {
    echo "home-network: skipped: $*"
    exit 77
}
[[ $(id -u) -eq 0 ]] || skip "needs root to make network namespaces"
for tool in ip nft miniupnpd upnpc; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (tools/install-deps.sh --internet)"
done

tag=$$
home=zi-home-$tag
router=zi-router-$tag
net=zi-net-$tag
ip netns add "$home" 2>/dev/null || skip "network namespaces cannot be made here"
ip netns add "$router" && ip netns add "$net" || skip "network namespaces cannot be made here"

work=$(mktemp -d /tmp/zi-home-network.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    ip netns del "$home" 2>/dev/null
    ip netns del "$router" 2>/dev/null
    ip netns del "$net" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

failures=0
fail() {
    echo "home-network: FAIL: $*"
    failures=$((failures + 1))
}
inside() { # inside NAMESPACE COMMAND...
    local ns=$1
    shift
    ip netns exec "$ns" "$@"
}
# Waits until the command succeeds, at most the given seconds; polled, since the events come from
# other processes.
await() { # await SECONDS COMMAND...
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.05
    done
}

lan_router=192.168.77.1
lan_host=192.168.77.2
outside_prefix=${ZELMOR_TEST_OUTSIDE:-44.10.20}
friend_octet=2 # the friend is .2 of the outside subnet, the router .1

# The wires: home <-> router (the LAN), router <-> internet (the outside).
ip link add zi-h$tag netns "$home" type veth peer name zi-rl$tag netns "$router"
ip link add zi-ro$tag netns "$router" type veth peer name zi-n$tag netns "$net"
for ns in "$home" "$router" "$net"; do inside "$ns" ip link set lo up; done
inside "$home" ip addr add $lan_host/24 dev zi-h$tag
inside "$home" ip link set zi-h$tag up
inside "$home" ip route add default via $lan_router
inside "$router" ip addr add $lan_router/24 dev zi-rl$tag
inside "$router" ip link set zi-rl$tag up
inside "$router" ip link set zi-ro$tag up
inside "$router" sysctl -qw net.ipv4.ip_forward=1
inside "$net" ip link set zi-n$tag up

# The outside addresses: the router's and the friend's, in one subnet of the given prefix.
set_outside() { # set_outside PREFIX
    inside "$router" ip addr flush dev zi-ro$tag
    inside "$net" ip addr flush dev zi-n$tag
    inside "$router" ip addr add "$1.1/24" dev zi-ro$tag
    inside "$net" ip addr add "$1.$friend_octet/24" dev zi-n$tag
    outside_router=$1.1
    outside_friend=$1.$friend_octet
}

# The router's rules: masquerading out, forwarding what miniupnpd opens, answering its LAN.
inside "$router" nft -f - <<NFT
table inet filter {
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "zi-rl$tag" oifname "zi-ro$tag" accept
        jump miniupnpd
    }
    chain miniupnpd {
    }
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        oifname "zi-ro$tag" masquerade
        jump postrouting_miniupnpd
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
NFT

cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=zi-ro$tag
listening_ip=zi-rl$tag
port=0
enable_natpmp=yes
enable_upnp=yes
secure_mode=yes
system_uptime=yes
uuid=3b9f2a3c-5d7e-4f60-8a1b-2c3d4e5f6a7b
lease_file=$work/upnp.leases
allow 1-65535 192.168.77.0/24 1-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
miniupnpd_pid=
start_router() {
    # Started straight through ip netns exec (which execs it), so that the PID is miniupnpd's own.
    ip netns exec "$router" miniupnpd -f "$work/miniupnpd.conf" -P "$work/miniupnpd.pid" -d \
        >>"$work/miniupnpd.log" 2>&1 &
    miniupnpd_pid=$!
    pids+=("$miniupnpd_pid")
    # Ready once it answers UPnP on its LAN.
    await 10 inside "$home" upnpc -s >/dev/null 2>&1
}
stop_router() {
    [[ -n $miniupnpd_pid ]] || return 0
    kill "$miniupnpd_pid" 2>/dev/null
    wait "$miniupnpd_pid" 2>/dev/null
    miniupnpd_pid=
}
# The router's list of mappings, as the host's machine reads it over UPnP.
mappings() {
    inside "$home" upnpc -l 2>/dev/null | grep -E '^ *[0-9]+ TCP' || true
}
has_mapping() { mappings | grep -q "TCP *$1->$lan_host:$1 "; }
no_mapping() { ! has_mapping "$1"; }

port=998
lease=${ZELMOR_TEST_LEASE:-12}
bot=$bin/zelmor-bot
dialog=$bin/home_router_tests
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The texts looked for are the Russian ones: the programs speak Russian under the C locale.
export LC_ALL=C.UTF-8

# The window in the home namespace hosts; its dialog must come to say the text given.
window_case() { # window_case CASE TEXT [SCREENSHOT]
    local screenshot=${3:-}
    [[ -n ${ZELMOR_SCREENSHOTS:-} ]] && screenshot=$ZELMOR_SCREENSHOTS/connect-internet-$1.png
    inside "$home" env ZELMOR_HOME_ROUTER="$1" ZELMOR_EXPECT_TEXT="$2" ZELMOR_TEST_PORT=$port \
        ZELMOR_LAN_ADDRESS=$lan_host ZELMOR_MAPPING_LEASE=$lease ZELMOR_SCREENSHOT="$screenshot" \
        "$dialog" --gtest_brief=1 >"$work/window-$1.log" 2>&1
    local status=$?
    grep '^home-network:' "$work/window-$1.log"
    if [[ $status -ne 0 ]]; then
        cat "$work/window-$1.log"
        fail "$1: the dialog did not say «$2»"
    fi
}

# The host: zelmor-bot in the home namespace, its mapping leased for the given seconds.
start_host() { # start_host LOG [OPTIONS...]
    local log=$1
    shift
    ip netns exec "$home" "$bot" --serve --port $port --think-ms 0 --seed 7 --mapping-lease $lease "$@" \
        >"$log" 2>&1 &
    host_pid=$!
    pids+=("$host_pid")
}

case_mapped() {
    window_case mapped "Адрес для партнера: $outside_router, порт $port"
    await 3 no_mapping $port || fail "mapped: the window left the mapping behind at its end"
}

case_deal() {
    # Both leave after the deal: a host that dealt again at the moment the friend left could see the
    # friend's goodbye cut off by its close, and end as with a lost partner.
    start_host "$work/host.log" --deals 1
    await 10 grep -q "Адрес для партнера: $outside_router, порт $port" "$work/host.log" ||
        fail "deal: the host did not report the mapping"
    has_mapping $port || fail "deal: the router lists no mapping for port $port"
    # The friend knows only the router's outside address.
    if ! inside "$net" timeout 60 "$bot" --connect "$outside_router" --port $port --think-ms 0 --seed 8 \
        --deals 1 --journal >"$work/friend.log" 2>&1; then
        cat "$work/friend.log"
        fail "deal: the friend could not play a deal through the router"
    fi
    grep -q . "$work/friend.log" || fail "deal: the friend's journal is empty"
    wait "$host_pid" || { status=$?; cat "$work/host.log"; fail "deal: the host ended with status $status"; }
    await 3 no_mapping $port || fail "deal: the mapping is still there after the match"
}

# A host that keeps listening keeps its mapping past the first lease: it is renewed in time.
case_renew() {
    start_host "$work/renewed.log"
    await 10 has_mapping $port || fail "renew: no mapping was made"
    sleep $((lease + 4))
    has_mapping $port || fail "renew: the mapping lapsed although the host still listens"
    kill -TERM "$host_pid"
    wait "$host_pid" 2>/dev/null
    await 3 no_mapping $port || fail "renew: the mapping is still there after the host ended"
}

case_kill() {
    start_host "$work/killed.log"
    await 10 has_mapping $port || fail "kill: no mapping was made"
    kill -KILL "$host_pid"
    wait "$host_pid" 2>/dev/null
    has_mapping $port || fail "kill: the mapping went before its lease ended"
    # Gone once the lease ends (the router removes it; a little slack for its own timer).
    await $((lease + 10)) no_mapping $port || fail "kill: the mapping outlived its lease"
}

case_silent() {
    stop_router
    window_case silent "Роутер не ответил на запрос проброса порта"
    start_router
}

case_cgnat() {
    stop_router
    set_outside 100.64.0
    start_router
    window_case cgnat "CGNAT"
    stop_router
    set_outside "$outside_prefix"
    start_router
}

# IPv6: the home gets a global address of the documentation range; no router is needed for it.
case_ipv6() {
    inside "$home" ip -6 addr add 2001:db8:77::2/64 dev zi-h$tag nodad
    window_case ipv6 "Адрес IPv6 для партнера: 2001:db8:77::2, порт $port"
    inside "$home" ip -6 addr del 2001:db8:77::2/64 dev zi-h$tag
}

set_outside "$outside_prefix"
start_router || { cat "$work/miniupnpd.log"; skip "miniupnpd does not start here"; }
for c in "${cases[@]}"; do
    echo "home-network: case $c"
    "case_$c"
done
if ((failures > 0)); then
    echo "home-network: $failures failed; miniupnpd said:"
    tail -20 "$work/miniupnpd.log"
    exit 1
fi
echo "home-network: all cases passed"
