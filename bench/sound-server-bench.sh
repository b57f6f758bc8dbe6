#!/usr/bin/env bash
# Plays test tones through ofSoundPlayer on a private PulseAudio server with a null sink,
# records the sink's monitor and compares each play with libsndfile's decoding of its file:
# frames lost at the start and at the end, gaps of silence inside, the level (RMS ratio) and
# the stream's latency as pactl shows it. First idle, then with six busy loops. CI does not
# run it. Usage: bench/sound-server-bench.sh [IDLE_PLAYS_PER_FORMAT] [LOADED_PLAYS_PER_FORMAT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
idle_plays="${1:-2}"
loaded_plays="${2:-6}"
seconds=5
busy_loops=6

if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    pulseaudio pulseaudio-utils
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j 6 --target sound_server_play sound_tone_files \
  sound_recording_check >/dev/null
bin="$root/build/bench"

# A server of our own, in a private runtime folder, so no other program finds it.
work="$(mktemp -d)"
server="" recorder="" busy=()
cleanup() {
  for pid in $recorder "${busy[@]}" $server; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse"
export PULSE_CLIENTCONFIG="$work/client.conf" SDL_AUDIODRIVER=pulseaudio LC_ALL=C
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
cat >"$work/server.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=nullsink format=float32le rate=48000 channels=2 norewinds=1
set-default-sink nullsink
PA
pulseaudio --system=false --daemonize=no --exit-idle-time=-1 -n -F "$work/server.pa" \
  --use-pid-file=no --log-level=debug 2>"$work/server.log" &
server=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null

"$bin/sound_tone_files" "$work" "$seconds"
formats=(wav flac ogg opus mp3)

# One play: the check's line and the stream's latency in ms (buffer + sink).
play() {
  local file="$work/tone.$1"
  parec -d nullsink.monitor --format=float32le --rate=48000 --channels=2 --raw \
    >"$work/recording.raw" &
  recorder=$!
  sleep 0.3
  "$bin/sound_server_play" "$file" &
  local player=$!
  sleep 1
  local latency
  latency="$(pactl list sink-inputs | awk '/Buffer Latency/ {b = $3} /Sink Latency/ {s = $3}
    END {printf "latency %.1f ms (buffer %.1f + sink %.1f)", (b + s) / 1000, b / 1000, s / 1000}')"
  wait "$player"
  sleep 0.3
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  recorder=""
  echo "$2 $1: $("$bin/sound_recording_check" "$file" "$work/recording.raw"); $latency"
}

run() {
  local label="$1" plays="$2"
  for _ in $(seq "$plays"); do
    for format in "${formats[@]}"; do play "$format" "$label"; done
  done
}

summary() {
  awk -v label="$1" '$1 == label {
      n++; split($0, a, /at end /); split(a[2], e, /;/); if (e[1] + 0 != 0) ends++
      split($0, b, /gaps /); split(b[2], g, / /); if (g[1] + 0 > 0) gapped++
      split($0, c, /latency /); split(c[2], l, / /); if (l[1] + 0 > worst) worst = l[1] + 0
    }
    END {printf "%s: %d plays, %d losing frames at the end, %d with gaps, latency at most %.1f ms\n",
      label, n, ends, gapped, worst}' "$work/results"
}

echo "device: SDL $SDL_AUDIODRIVER driver, $seconds s tones; load before: $(uptime)"
run idle "$idle_plays" | tee "$work/results"
for _ in $(seq "$busy_loops"); do (while :; do :; done) & busy+=($!); done
sleep 1
echo "with $busy_loops busy loops: $(uptime)"
run loaded "$loaded_plays" | tee -a "$work/results"
echo "after: $(uptime)"
summary idle
summary loaded
# A stream also runs empty once at its end.
underruns="$(grep -c 'Implicit underrun' "$work/server.log" || true)"
echo "underruns the server logged besides each play's end: $((underruns - $(wc -l <"$work/results")))"
