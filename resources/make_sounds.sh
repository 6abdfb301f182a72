#!/usr/bin/env bash
# Synthesises the game's seven sounds and writes them as WAV images into
# resources/sounds/101.wav .. 107.wav. Needs sox and ffmpeg (with libmp3lame).
#
#   101 warning          MPEG Layer-3 in WAV, 160 kbit/s, 44.1 kHz stereo, ~1.3 s
#   102 start of a game  MPEG Layer-3 in WAV, 160 kbit/s, 44.1 kHz stereo, ~1.2 s
#   103 lost game        16-bit PCM, 44.1 kHz stereo, ~0.9 s
#   104 wrong character  16-bit PCM, 44.1 kHz stereo, ~0.5 s
#   105 game won         16-bit PCM, 44.1 kHz stereo, ~1.6 s
#   106 right character  MPEG Layer-3 in WAV, 160 kbit/s, 44.1 kHz stereo, ~0.8 s
#   107 (loaded only)    16-bit PCM, 16 kHz mono, ~0.9 s
#
# The WAVs are committed; the build does not run this script.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every sox call is repeatable (-R: no random dither) and 16-bit. The sounds
# are built in mono and spread to both channels at the end.
SOX=(sox -R -V1)
ST=(-r 44100 -c 1 -b 16)

# note FILE SECONDS FREQ [extra sox effects...]: one plucked tone with a soft
# attack and an exponential-like tail, mixed with a quiet octave for body.
note() {
    local f=$1 len=$2 freq=$3; shift 3
    "${SOX[@]}" -n "${ST[@]}" "$tmp/a.wav" synth "$len" pluck "$freq"
    "${SOX[@]}" -n "${ST[@]}" "$tmp/b.wav" synth "$len" sine "$(awk "BEGIN{print $freq*2}")" gain -14
    "${SOX[@]}" -m "$tmp/a.wav" "$tmp/b.wav" "$f" fade q 0.005 "$len" "$(awk "BEGIN{print $len*0.6}")" "$@"
}

# beep FILE SECONDS FREQ: a rounded square-ish beep (square through a low-pass).
beep() {
    local f=$1 len=$2 freq=$3; shift 3
    "${SOX[@]}" -n "${ST[@]}" "$f" synth "$len" square "$freq" synth "$len" sine mix "$(awk "BEGIN{print $freq*1.5}")" \
        lowpass 2500 gain -12 fade h 0.01 "$len" 0.04 "$@"
}

silence() { "${SOX[@]}" -n "${ST[@]}" "$1" trim 0 "$2"; }

# MPEG Layer-3 at 160 kbit/s inside a WAV container (format tag 0x0055).
to_mp3_wav() {
    ffmpeg -hide_banner -loglevel error -y -i "$1" -map_metadata -1 -fflags +bitexact \
        -c:a libmp3lame -b:a 160k -ar 44100 -ac 2 -f wav "$2"
}

# Pad or cut a sound to an exact length, with a short fade at the end, as
# 16-bit 44.1 kHz stereo, its peak brought to LEVEL dB (default -4) so that the
# sounds sit at about the same loudness and stay clear of clipping.
fit() { "${SOX[@]}" "$1" -r 44100 -c 2 -b 16 "$2" pad 0 5 trim 0 "$3" fade q 0 "$3" 0.03 norm "${4:--4}"; }

# ---- 101: warning. Three urgent two-tone beeps, high-low, growing louder.
beep "$tmp/w1.wav" 0.16 988
beep "$tmp/w2.wav" 0.16 740
silence "$tmp/gap.wav" 0.07
"${SOX[@]}" "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/gap.wav" "$tmp/w_pair.wav"
"${SOX[@]}" "$tmp/w_pair.wav" "$tmp/w_p1.wav" gain -6
"${SOX[@]}" "$tmp/w_pair.wav" "$tmp/w_p2.wav" gain -3
"${SOX[@]}" "$tmp/w_p1.wav" "$tmp/w_p2.wav" "$tmp/w_pair.wav" "$tmp/w_raw.wav" reverb 20 50 30
fit "$tmp/w_raw.wav" "$tmp/101.wav" 1.3
to_mp3_wav "$tmp/101.wav" "$out/101.wav"

# ---- 102: start of a game. A bright rising arpeggio C5 E5 G5 ending on a held C6.
note "$tmp/s1.wav" 0.14 523.25
note "$tmp/s2.wav" 0.14 659.25
note "$tmp/s3.wav" 0.14 783.99
note "$tmp/s4.wav" 0.78 1046.5
"${SOX[@]}" "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/s3.wav" "$tmp/s4.wav" "$tmp/s_raw.wav" gain -3 reverb 30 50 40
fit "$tmp/s_raw.wav" "$tmp/102.wav" 1.2 -3
to_mp3_wav "$tmp/102.wav" "$out/102.wav"

# ---- 103: lost game. A sad falling "wah-wah": two descending slides with vibrato.
"${SOX[@]}" -n "${ST[@]}" "$tmp/l1.wav" synth 0.36 sawtooth 392-349 lowpass 1400 tremolo 6 40 gain -8 fade q 0.02 0.36 0.08
"${SOX[@]}" -n "${ST[@]}" "$tmp/l2.wav" synth 0.54 sawtooth 330-196 lowpass 1100 tremolo 5 50 gain -8 fade q 0.02 0.54 0.30
"${SOX[@]}" "$tmp/l1.wav" "$tmp/l2.wav" "$tmp/l_raw.wav" reverb 25 50 40
fit "$tmp/l_raw.wav" "$out/103.wav" 0.9

# ---- 104: wrong character. A short low double buzz.
"${SOX[@]}" -n "${ST[@]}" "$tmp/x1.wav" synth 0.17 square 155 synth 0.17 square mix 147 lowpass 900 gain -12 fade h 0.005 0.17 0.05
silence "$tmp/xgap.wav" 0.05
"${SOX[@]}" -n "${ST[@]}" "$tmp/x2.wav" synth 0.26 square 131 synth 0.26 square mix 124 lowpass 800 gain -12 fade h 0.005 0.26 0.14
"${SOX[@]}" "$tmp/x1.wav" "$tmp/xgap.wav" "$tmp/x2.wav" "$tmp/x_raw.wav"
fit "$tmp/x_raw.wav" "$out/104.wav" 0.5 -9

# ---- 105: game won. A little fanfare G4 C5 E5 G5, then a held C major chord.
note "$tmp/f1.wav" 0.13 392.00
note "$tmp/f2.wav" 0.13 523.25
note "$tmp/f3.wav" 0.13 659.25
note "$tmp/f4.wav" 0.22 783.99
"${SOX[@]}" -n "${ST[@]}" "$tmp/fc.wav" synth 1.0 pluck C5 synth 1.0 pluck mix E5 synth 1.0 pluck mix G5 synth 1.0 sine mix C6 \
    gain -4 tremolo 5 15 fade q 0.01 1.0 0.7
"${SOX[@]}" "$tmp/f1.wav" "$tmp/f2.wav" "$tmp/f3.wav" "$tmp/f4.wav" "$tmp/fc.wav" "$tmp/f_raw.wav" gain -2 reverb 35 50 50
fit "$tmp/f_raw.wav" "$out/105.wav" 1.6 -3

# ---- 106: right character. A clear two-note chime E6 then B6, ringing out.
"${SOX[@]}" -n "${ST[@]}" "$tmp/c1.wav" synth 0.12 sine 1318.5 synth 0.12 sine mix 2637 gain -10 fade q 0.003 0.12 0.06
"${SOX[@]}" -n "${ST[@]}" "$tmp/c2a.wav" synth 0.68 sine 1975.5 gain -9 fade q 0.003 0.68 0.6
"${SOX[@]}" -n "${ST[@]}" "$tmp/c2b.wav" synth 0.68 sine 3951 gain -20 fade q 0.003 0.68 0.66
"${SOX[@]}" -m "$tmp/c2a.wav" "$tmp/c2b.wav" "$tmp/c2.wav"
"${SOX[@]}" "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c_raw.wav" reverb 20 50 30
fit "$tmp/c_raw.wav" "$tmp/106.wav" 0.8
to_mp3_wav "$tmp/106.wav" "$out/106.wav"

# ---- 107: never played; a soft mono two-note tone at 16 kHz.
"${SOX[@]}" -n -r 16000 -c 1 -b 16 "$tmp/m1.wav" synth 0.45 sine 587.33 gain -10 fade q 0.01 0.45 0.2
"${SOX[@]}" -n -r 16000 -c 1 -b 16 "$tmp/m2.wav" synth 0.45 sine 440 gain -10 fade q 0.01 0.45 0.3
"${SOX[@]}" "$tmp/m1.wav" "$tmp/m2.wav" "$tmp/m_raw.wav"
"${SOX[@]}" "$tmp/m_raw.wav" -r 16000 -c 1 -b 16 "$out/107.wav" pad 0 1 trim 0 0.9 fade q 0 0.9 0.03

for n in 101 102 103 104 105 106 107; do
    printf '%s.wav: ' "$n"
    ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,duration -of csv=p=0 "$out/$n.wav" || echo
done
