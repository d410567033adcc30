#!/usr/bin/env bash
# End-to-end proof of live scanning on a real kernel. Boots Debian's kernel in
# qemu (software emulation: /dev/kvm hangs stock kernels on some hosts) with an
# initramfs holding mac80211_hwsim, hostapd access points of several kinds and
# a station joined to one of them by wpa_supplicant, beside a second station
# radio that is down and later up but idle; our scan program runs in the VM,
# once as root (it triggers a scan) and once as an unprivileged user (it reads
# the kernel's cached results), six passes each: the air as it starts; then
# with one access point switched off and one moved to another channel; then
# with the station joined by name to a hidden network after a wildcard scan;
# the unprivileged pass right after the root run's own scan; the joined access
# point's transmit power lowered, and the root run's trigger meeting a scan of
# a second interface of the radio; every radio switched off. Its records are
# checked here.
#
#   run-hwsim-test.sh PROGRAM EXPECTED WORKDIR CACHEDIR
#
# Exit 0 passed, 1 failed, 77 skipped (qemu cannot run on this machine).
# The kernel package is downloaded once into CACHEDIR with apt-get download;
# the other tools come from scripts/install-deps.
set -euo pipefail

program=$1 expected=$2 work=$3 cache=$4
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed (scripts/install-deps installs it)"
qemu-system-x86_64 -accel help 2>/dev/null | grep -qx tcg || skip "qemu-system-x86_64 cannot emulate here (no TCG)"
for tool in busybox hostapd hostapd_cli iw wpa_supplicant wpa_cli cpio depmod modprobe xz dpkg-deb apt-get apt-cache; do
  command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin:/sbin command -v "$tool" >/dev/null ||
    fail "$tool is missing (scripts/install-deps installs it)"
done
export PATH=$PATH:/usr/sbin:/sbin
busybox=$(command -v busybox)
if ldd "$busybox" >/dev/null 2>&1; then fail "$busybox is not the static busybox (package busybox-static)"; fi
[[ -f /lib/firmware/regulatory.db ]] || fail "no regulatory database (package wireless-regdb)"

# 1. The kernel, unpacked from Debian's package (no initramfs-tools, no /boot).
mkdir -p "$cache"
kernel_package() { apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/{print $2; exit}'; }
download_kernel() {
  [[ -n $package ]] || return 1
  kernel=$cache/$package
  [[ -d $kernel/lib/modules ]] && return 0
  rm -rf "$kernel" "$kernel.tmp" "$cache"/*.deb
  (cd "$cache" && apt-get download -q "$package" >/dev/null 2>&1) || return 1
  dpkg-deb -x "$cache/$package"_*.deb "$kernel.tmp" && mv "$kernel.tmp" "$kernel"
  rm -f "$cache/$package"_*.deb
}
package=$(kernel_package)
if ! download_kernel; then
  # Missing or stale package lists (the archive has moved on to a newer kernel): refresh them once.
  [[ $(id -u) -eq 0 ]] && apt-get update -q >/dev/null 2>&1 && package=$(kernel_package)
  [[ -n $package ]] || fail "apt-cache knows no linux-image-amd64 (run apt-get update)"
  download_kernel || fail "apt-get download $package failed"
fi
version=$(ls "$kernel/lib/modules")
[[ -f $kernel/lib/modules/$version/modules.dep ]] || depmod -b "$kernel" "$version"

# 2. The initramfs.
rm -rf "$work"; mkdir -p "$work"
root=$work/root
mkdir -p "$root"/{bin,sbin,dev,proc,sys,tmp,run,var,lib/firmware,lib64,usr/bin,usr/sbin,etc/hostapd}
ln -s /run "$root/var/run"
cp "$busybox" "$root/bin/busybox"
for module in mac80211_hwsim ctr ccm gcm cmac ghash-generic; do
  modprobe -d "$kernel" -S "$version" --show-depends "$module" | awk '$1=="insmod"{print $2}'
done | awk '!seen[$0]++' | while read -r ko; do
  rel=${ko#*/lib/modules/$version/}
  mkdir -p "$root/lib/modules/$version/${rel%/*}"
  case $ko in
    *.xz) xz -dc "$ko" >"$root/lib/modules/$version/${rel%.xz}"; rel=${rel%.xz} ;;
    *) cp "$ko" "$root/lib/modules/$version/$rel" ;;
  esac
  echo "$rel" >>"$root/modules.order"
done
cp -L /lib/firmware/regulatory.db /lib/firmware/regulatory.db.p7s "$root/lib/firmware/"
binaries=()
for tool in hostapd hostapd_cli iw wpa_supplicant wpa_cli; do binaries+=("$(command -v "$tool")"); done
cp "${binaries[@]}" "$root/usr/sbin/"
cp "$program" "$root/usr/bin/orvanescope_hwsim_scan"
# Dynamic programs carry their libraries and the loader.
for lib in $(ldd "${binaries[@]}" "$program" | awk '/=>/{print $3} /^[ \t]*\/lib64\//{print $1}' | sort -u); do
  mkdir -p "$root${lib%/*}"; cp -L "$lib" "$root$lib"
done

country=CA  # one regulatory domain for all radios; CA allows 6 GHz access points, US does not
common="driver=nl80211
ctrl_interface=/run/hostapd
country_code=$country
ieee80211d=1
wmm_enabled=1"
passphrase="correct horse battery"
cat >"$root/etc/hostapd/wlan0.conf" <<EOF
interface=wlan0
$common
hw_mode=g
channel=1
ssid=e2e-2g-wpa2
ieee80211n=1
ht_capab=[HT40+][SHORT-GI-20][SHORT-GI-40]
wpa=2
wpa_key_mgmt=WPA-PSK
rsn_pairwise=CCMP
wpa_passphrase=$passphrase
bss=wlan0_1
bssid=18:e8:29:00:00:11
ssid=e2e-2g-open
EOF
cat >"$root/etc/hostapd/wlan1.conf" <<EOF
interface=wlan1
$common
hw_mode=a
channel=36
ssid=e2e-5g-sae
ieee80211n=1
ht_capab=[HT40+][SHORT-GI-20][SHORT-GI-40]
ieee80211ac=1
vht_capab=[SHORT-GI-80]
vht_oper_chwidth=1
vht_oper_centr_freq_seg0_idx=42
wpa=2
wpa_key_mgmt=SAE
rsn_pairwise=CCMP
sae_password=$passphrase
ieee80211w=2
sae_pwe=2
EOF
cat >"$root/etc/hostapd/wlan2.conf" <<EOF
interface=wlan2
$common
hw_mode=a
channel=149
ssid=e2e-5g-he
ieee80211n=1
ht_capab=[HT40+]
ieee80211ac=1
vht_oper_chwidth=1
vht_oper_centr_freq_seg0_idx=155
ieee80211ax=1
he_oper_chwidth=1
he_oper_centr_freq_seg0_idx=155
he_bss_color=7
wpa=2
wpa_key_mgmt=WPA-PSK SAE
rsn_pairwise=CCMP
wpa_passphrase=$passphrase
ieee80211w=1
EOF
cat >"$root/etc/hostapd/wlan3.conf" <<EOF
interface=wlan3
$common
hw_mode=a
op_class=133
channel=5
ssid=e2e-6g-he
ieee80211ax=1
he_oper_chwidth=1
he_oper_centr_freq_seg0_idx=7
wpa=2
wpa_key_mgmt=SAE
rsn_pairwise=CCMP
sae_password=$passphrase
ieee80211w=2
sae_pwe=1
EOF
cat >"$root/etc/hostapd/wlan6.conf" <<EOF
interface=wlan6
$common
hw_mode=g
channel=11
ssid=e2e-hidden
ignore_broadcast_ssid=1
EOF
cat >"$root/etc/station.conf" <<EOF
ctrl_interface=/run/wpa_supplicant
network={
  ssid="e2e-5g-he"
  key_mgmt=WPA-PSK
  psk="$passphrase"
  ieee80211w=1
  scan_freq=5745
}
network={
  ssid="e2e-hidden"
  scan_ssid=1
  key_mgmt=NONE
  scan_freq=2462
  disabled=1
}
EOF
cat >"$root/init" <<EOF
#!/bin/busybox sh
/bin/busybox --install -s /bin; export PATH=/usr/bin:/usr/sbin:/sbin:/bin
mount -t proc p /proc; mount -t sysfs s /sys; mount -t devtmpfs d /dev
mount -t tmpfs t /tmp; mount -t tmpfs r /run; chmod 1777 /tmp
exec </dev/console >/dev/console 2>&1
for m in \$(cat /modules.order); do
  case \$m in *hwsim*) a=radios=7;; *) a=;; esac
  insmod /lib/modules/$version/\$m \$a || echo "@@ insmod \$m failed"
done
iw reg set $country; sleep 0.5
# Two radios get addresses of known makers, so the vendor lookup has something to find.
ip link set wlan0 address 18:e8:29:00:00:10; ip link set wlan3 address f4:f2:6d:00:00:30
aps="wlan0 wlan1 wlan2 wlan3"
for w in \$aps; do hostapd -B -f /tmp/\$w.log /etc/hostapd/\$w.conf || { echo "@@ hostapd \$w failed"; cat /tmp/\$w.log; }; done
for i in \$(seq 60); do
  n=0; for w in \$aps; do hostapd_cli -i \$w status 2>/dev/null | grep -q state=ENABLED && n=\$((n+1)); done
  [ \$n = 4 ] && break; sleep 0.5
done
for w in \$aps; do echo "@@ ap \$w \$(hostapd_cli -i \$w status | grep -E '^(state|freq|bssid\[[0-9]\])=' | tr '\n' ' ')"; done
wpa_supplicant -B -i wlan4 -c /etc/station.conf -f /tmp/station.log
for i in \$(seq 60); do wpa_cli -i wlan4 status 2>/dev/null | grep -q wpa_state=COMPLETED && break; sleep 0.5; done
echo "@@ station \$(wpa_cli -i wlan4 status | grep -E '^(wpa_state|bssid|freq)=' | tr '\n' ' ')"
# The program of each run, between its passes, waits for the go of the next.
waitfor() { for i in \$(seq 600); do [ -e "\$1" ] && return 0; sleep 0.2; done; echo "@@ no \$1"; }
# What the system's own scans do for an ordinary user: keep the kernel's results fresh, here on the given
# channels only, so it takes a second.
refresh() { iw dev wlan4 scan freq "\$@" >/dev/null 2>&1 || echo "@@ refresh scan failed"; }
echo "@@ stations as the kernel lists them: \$(iw dev | awk '\$1=="Interface"{i=\$2} \$1=="type"&&\$2=="managed"{printf "%s ", i}')"

# Pass 1, the air as it starts; the second station radio, wlan5, is down. The unprivileged run goes first,
# on results fresh from the system's scan; the root run's own full scan follows.
echo "@@ pass 1 \$(cut -d' ' -f1 /proc/uptime)"
refresh 2412 5180 5745 5975
orvanescope_hwsim_scan user --unprivileged --passes 6 >/tmp/user.out 2>&1 & userpid=\$!
waitfor /tmp/user.ready2
orvanescope_hwsim_scan root --passes 6 >/tmp/root.out 2>&1 & rootpid=\$!
waitfor /tmp/root.ready2

# Pass 2: wlan5 up but idle; e2e-6g-he (heard late in the root run's scan, so the kernel still lists it)
# switched off; the 2.4 GHz radio, heard on channel 1 a moment ago, moved to channel 6.
refresh 2412
ip link set wlan5 up
hostapd_cli -i wlan3 disable >/dev/null
hostapd_cli -i wlan0 chan_switch 5 2437 center_freq1=2447 sec_channel_offset=1 bandwidth=40 ht >/dev/null
for i in \$(seq 40); do hostapd_cli -i wlan0 status 2>/dev/null | grep -q '^freq=2437' && break; sleep 0.25; done
echo "@@ pass 2 \$(cut -d' ' -f1 /proc/uptime) \$(hostapd_cli -i wlan0 status | grep -E '^(state|freq)=' | tr '\n' ' ')"
touch /tmp/root.go2; waitfor /tmp/root.ready3
refresh 2437 5745
touch /tmp/user.go2; waitfor /tmp/user.ready3

# Pass 3: a hidden network. A wildcard scan sees its beacon without a name, the station joins it by name
# (a probe response with the name), and a desktop's wildcard scan refreshes the nameless entry after that.
hostapd -B -f /tmp/wlan6.log /etc/hostapd/wlan6.conf || { echo "@@ hostapd wlan6 failed"; cat /tmp/wlan6.log; }
for i in \$(seq 40); do hostapd_cli -i wlan6 status 2>/dev/null | grep -q state=ENABLED && break; sleep 0.25; done
refresh 2462
wpa_cli -i wlan4 select_network 1 >/dev/null
for i in \$(seq 60); do wpa_cli -i wlan4 status 2>/dev/null | grep -q '^ssid=e2e-hidden' && break; sleep 0.5; done
for i in \$(seq 60); do wpa_cli -i wlan4 status 2>/dev/null | grep -q wpa_state=COMPLETED && break; sleep 0.5; done
refresh 2462
echo "@@ pass 3 \$(cut -d' ' -f1 /proc/uptime) \$(wpa_cli -i wlan4 status | grep -E '^(wpa_state|bssid|ssid|freq)=' | tr '\n' ' ')"
touch /tmp/root.go3; waitfor /tmp/root.ready4
refresh 2437 2462 5745
touch /tmp/user.go3; waitfor /tmp/user.ready4

# Pass 4: the unprivileged pass right after the root run's own full scan, with no scan in between. The
# kernel refreshed every entry's age but kept the boot time of its first sighting, long ago for most.
echo "@@ pass 4 \$(cut -d' ' -f1 /proc/uptime)"
touch /tmp/root.go4; waitfor /tmp/root.ready5
iw dev wlan4 scan dump | awk '/^BSS/{b=substr(\$2,1,17)} /last seen/{sub(/^[ \t]*/,""); print "@@ stamp", b, \$0}'
touch /tmp/user.go4; waitfor /tmp/user.ready5

# Pass 5: the joined access point's transmit power lowered, and no scan since, so its scan entry keeps the
# old signal while the station hears the new one. The unprivileged pass goes first; then the root run's
# trigger finds the radio busy with a scan of a second interface of it, and waits for that scan's end.
iw dev wlan4 station dump | grep -E 'signal' | tr -d '\t' | tr '\n' ' ' | sed 's/^/@@ station before: /'; echo
iw dev wlan6 set txpower fixed 500
for i in \$(seq 80); do
  s=\$(iw dev wlan4 station dump | awk '\$1=="signal"&&\$2=="avg:"{print \$3}')
  [ -n "\$s" ] && [ "\$s" -le -40 ] && break; sleep 0.25
done
echo "@@ pass 5 \$(cut -d' ' -f1 /proc/uptime) station signal average: \$s"
touch /tmp/user.go5; waitfor /tmp/user.ready6
iw dev wlan4 interface add wlan4b type managed && ip link set wlan4b address 02:00:00:00:04:01 &&
  ip link set wlan4b up || echo "@@ no second interface"
iw dev wlan4b scan trigger >/dev/null || echo "@@ the second interface's scan failed"
echo "@@ pass 5 root \$(cut -d' ' -f1 /proc/uptime), wlan4b scanning"
touch /tmp/root.go5; waitfor /tmp/root.ready6
echo "@@ pass 5 root done \$(cut -d' ' -f1 /proc/uptime)"

# Pass 6: every radio switched off (what rfkill block wifi does).
for f in /sys/class/rfkill/rfkill*/soft; do echo 1 >"\$f"; done
for i in \$(seq 40); do ip link show wlan4 | grep -q 'state DOWN' && break; sleep 0.25; done
echo "@@ pass 6 \$(cut -d' ' -f1 /proc/uptime) \$(cat /sys/class/rfkill/rfkill*/soft | tr '\n' ' ')"
touch /tmp/root.go6; wait \$rootpid
touch /tmp/user.go6; wait \$userpid
cat /tmp/root.out /tmp/user.out
echo "@@ done \$(cut -d' ' -f1 /proc/uptime)"
poweroff -f
EOF
chmod +x "$root/init"
(cd "$root" && find . | cpio -o -H newc --quiet) >"$work/initramfs.cpio"

# 3. Boot; one retry when the guest did not finish in time.
boot() {
  timeout 240 qemu-system-x86_64 -accel tcg,thread=multi -cpu max -smp 2 -m 768 \
    -nographic -nic none -no-reboot -monitor none -serial stdio \
    -kernel "$kernel/boot/vmlinuz-$version" -initrd "$work/initramfs.cpio" \
    -append "console=ttyS0 quiet loglevel=3 panic=-1" </dev/null | tr -d '\r' >"$work/console.log" || true
  grep -q '^@@ done' "$work/console.log"
}
if ! boot; then
  echo "the guest did not finish; retrying once"
  cp "$work/console.log" "$work/console-first.log"
  boot || { cat "$work/console.log"; fail "the guest did not finish twice"; }
fi
cat "$work/console.log"

# 4. Check the records.
"$(dirname "$0")/check-records.sh" "$work/console.log" "$expected" || fail "records differ from $expected"
