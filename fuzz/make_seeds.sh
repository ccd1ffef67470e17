#!/bin/sh
# make_seeds.sh DFMCONV SEEDS_DIR FOLDER...
# Text seeds: the text form files of the folders. Binary seeds: their binary
# form files and the binary streams of the text files. A folder that is
# absent (the corpus beside a checkout) is passed over.
set -eu
tool=$1 seeds=$2
shift 2
mkdir -p "$seeds/TextToBinaryFuzzer" "$seeds/BinaryToTextFuzzer" "$seeds/ReaderFuzzer"
for folder in "$@"; do
  if [ ! -d "$folder" ]; then
    echo "make_seeds.sh: $folder is absent, passed over"
    continue
  fi
  for f in "$folder"/*.dfm "$folder"/*.lfm; do
    [ -e "$f" ] || continue
    name=$(basename "$(dirname "$f")")_$(basename "$f")
    if [ "$(head -c 1 "$f" | od -An -tx1 | tr -d ' ')" = ff ]; then
      cp "$f" "$seeds/BinaryToTextFuzzer/$name"
    else
      cp "$f" "$seeds/TextToBinaryFuzzer/$name"
      "$tool" text2bin "$f" "$seeds/BinaryToTextFuzzer/$name.bin" || true
    fi
  done
done
