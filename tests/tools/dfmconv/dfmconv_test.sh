#!/bin/sh
# dfmconv_test.sh DFMCONV FORMS_DIR CORPUS_DIR WORK_DIR
# FORMS_DIR holds the project's own test forms; CORPUS_DIR, when it exists,
# real-world ones.
set -u
tool=$1 forms=$2 corpus=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_exit CODE STDERR_PATTERN ARGS...
expect_exit() {
  code=$1 pattern=$2
  shift 2
  "$tool" "$@" 2>err.txt
  got=$?
  [ "$got" -eq "$code" ] || fail "dfmconv $* exited $got, expected $code"
  [ -z "$pattern" ] || grep -q -e "$pattern" err.txt || fail "dfmconv $*: stderr lacks '$pattern': $(cat err.txt)"
}

# round_trip TEXT_FILE [--lfm]: text -> binary -> text gives the text back
# (line ends aside).
round_trip() {
  name=$(basename "$1") layout=${2:-}
  expect_exit 0 '' text2bin "$1" "$name.bin"
  expect_exit 0 '' bin2text $layout "$name.bin" "$name.txt"
  tr -d '\r' < "$1" > "$name.expected"
  cmp -s "$name.txt" "$name.expected" || fail "text2bin + bin2text $layout changed $name"
}

# form_file FILE: a form file converts to text and back to the same bytes.
form_file() {
  name=$(basename "$1")
  expect_exit 0 '' bin2text "$1" "$name.txt"
  expect_exit 0 '' text2res "$name.txt" "$name.res"
  cmp -s "$name.res" "$1" || fail "bin2text + text2res changed $name"
}

round_trip "$forms/AllValues.dfm"
round_trip "$forms/LongLines.lfm" --lfm
form_file "$forms/FormFile.dfm"
# The long-line layout is asked for, not guessed: without --lfm the classic one.
expect_exit 0 '' bin2text LongLines.lfm.bin classic.txt
cmp -s classic.txt LongLines.lfm.expected && fail "bin2text without --lfm wrote the long-line layout"
grep -q "^      'It'#39's quoted the long-line way.'" classic.txt || fail "bin2text without --lfm did not write the classic layout"

if [ -d "$corpus" ]; then
  for f in "$corpus"/*.lfm; do round_trip "$f" --lfm; done
  round_trip "$corpus/001_Unit2.dfm"
  form_file "$corpus/089_PagesF.dfm"
else
  echo "the form corpus is not beside this checkout ($corpus): only the project's own forms were converted"
fi

# Usage errors.
expect_exit 2 'usage:' 
expect_exit 2 'usage:' text2bin only-one-arg
expect_exit 2 "unknown command 'frob'" frob a b
expect_exit 2 'usage:.*bin2text \[--lfm\]' bin2text --lfm only-one-arg
expect_exit 2 '--lfm goes with bin2text only' text2bin --lfm a b
expect_exit 2 '--lfm goes with bin2text only' bin2text a --lfm b

# Bad input: a clear message, non-zero exit, and OUT neither created nor touched.
printf 'object Form1: TForm1\n  Caption = \n' > broken.txt
expect_exit 1 'on line 3' text2bin broken.txt out.bin
[ ! -e out.bin ] || fail "text2bin left out.bin behind after an error"
printf 'keep' > kept.bin
expect_exit 1 'on line 3' text2bin broken.txt kept.bin
[ "$(cat kept.bin)" = keep ] || fail "text2bin overwrote OUT after an error"
printf 'TPF0\006TForm1' > truncated.bin
expect_exit 1 'end of stream' bin2text truncated.bin out.txt
[ ! -e out.txt ] || fail "bin2text left out.txt behind after an error"
printf 'XXXX' > notaform.bin
expect_exit 1 'Invalid stream format' bin2text notaform.bin out.txt
expect_exit 1 'Cannot open file' bin2text missing.bin out.txt
printf 'object A: TA\nend\nobject B: TB\nend\n' > two.txt
expect_exit 1 'after the end of the form' text2bin two.txt out.bin
ls *.dfmconv-tmp >/dev/null 2>&1 && fail "a temporary file was left behind"

[ "$failures" -eq 0 ] && echo "all dfmconv checks passed"
exit "$failures"
