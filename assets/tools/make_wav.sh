#!/usr/bin/env bash
# Records the broadcaster's voice clips into the folder given as the only argument.
# Speech comes from espeak-ng's Mandarin voice (fed pinyin with tone numbers, which it speaks
# far more reliably than characters), then sox makes every clip 22.05 kHz mono 16-bit PCM.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUTPUT_DIR" >&2
    exit 2
fi
out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

VOICE=cmn-latn-pinyin

# clip name | pinyin spoken | the Chinese it stands for
CLIPS=(
    "0|ling2|零"
    "1|yi1|一"
    "2|er4|二"
    "3|san1|三"
    "4|si4|四"
    "5|wu3|五"
    "6|liu4|六"
    "7|qi1|七"
    "8|ba1|八"
    "9|jiu3|九"
    "d|di4|第"
    "q|qi1|期"
    "dian|dian3|点"
    "shi|shi2|十"
    "fen|fen1|分"
    "kjhms|kai1 jiang3 hao4 ma3 shi4|开奖号码是"
    "kjsjs|kai1 jiang3 shi2 jian1 shi4|开奖时间是"
    "lmkjtxn|lu4 mo4 la1 ke1 ji4 ti2 xing3 nin2|Lumora科技提醒您"
)

for entry in "${CLIPS[@]}"; do
    IFS='|' read -r name pinyin _ <<<"$entry"
    espeak-ng -v "$VOICE" -s 150 -w "$work/$name.raw.wav" "$pinyin"
    sox "$work/$name.raw.wav" -r 22050 -c 1 -b 16 -e signed-integer "$out/$name.wav" norm -1
done

# The prompt tone before each announcement: two short rising chimes.
sox -n -r 22050 -c 1 -b 16 -e signed-integer "$work/tone1.wav" synth 0.18 sine 880 fade q 0.01 0.18 0.06
sox -n -r 22050 -c 1 -b 16 -e signed-integer "$work/tone2.wav" synth 0.30 sine 1320 fade q 0.01 0.30 0.12
sox "$work/tone1.wav" "$work/tone2.wav" "$out/tsy.wav" norm -3
