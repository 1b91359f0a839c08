# Compares two files line by line: numbers within `tolerance`, all else exactly but for blanks. Empty files fail.

function same(a, b,    number, as, bs, a_value) {
  number = "-?[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?"
  while (match(a, number)) {
    as = as substr(a, 1, RSTART - 1) "#"
    a_value = substr(a, RSTART, RLENGTH)
    a = substr(a, RSTART + RLENGTH)
    if (!match(b, number)) return 0
    # The factor lets two values that were rounded to neighbouring last digits pass.
    if ((a_value - substr(b, RSTART, RLENGTH)) ^ 2 > (1.000001 * tolerance) ^ 2) return 0
    bs = bs substr(b, 1, RSTART - 1) "#"
    b = substr(b, RSTART + RLENGTH)
  }
  return without_blanks(as a) == without_blanks(bs b)
}

function without_blanks(text) {
  gsub(/ /, "", text)
  return text
}

FILENAME == ARGV[1] { expected[++expected_lines] = $0; next }

!same(expected[++lines], $0) {
  printf "%s:%d: %s\n%s:%d: %s\n", ARGV[1], lines, expected[lines], ARGV[2], lines, $0
  failed = 1
}

END {
  if (lines == 0 || lines != expected_lines) {
    printf "%s has %d lines, %s has %d.\n", ARGV[1], expected_lines, ARGV[2], lines
    failed = 1
  }
  exit failed
}
