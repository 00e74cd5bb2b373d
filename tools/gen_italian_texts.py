#!/usr/bin/env python3
"""Writes the Italian language file (src/shared/lang/ita.txt).

Reads the Italian text list from the given markdown file: the list items of
the section headed "Italian texts" (up to the first bold paragraph heading
after the list), one per entry, in the form

    - `MSG(n)` "text"
    - `MSG(n)` "line one", a line break, "line two"
    - `MSG(n)` "line one", two line breaks, "line two"
    - `MSG(n)` the empty text

Output format, one entry per line: the index, one blank, the text in double
quotes; a line break is written as the two characters \\n, a backslash as \\\\.

Usage: gen_italian_texts.py TEXTS.md [OUTPUT]   (OUTPUT defaults to stdout)
"""
import re
import sys

ITEM = re.compile(r'^- `MSG\((\d+)\)` (.*)$')
QUOTED = re.compile(r'"([^"]*)"')
SEPARATORS = {', a line break, ': '\r\n', ', two line breaks, ': '\r\n\r\n'}


def parse_text(rest, index):
    """Turns the right-hand side of one list item into the stored text."""
    if rest == 'the empty text':
        return ''
    text = ''
    pos = 0
    while True:
        m = QUOTED.match(rest, pos)
        if not m:
            raise ValueError('entry %d: expected a quoted text at %r' % (index, rest[pos:]))
        text += m.group(1)
        pos = m.end()
        if pos == len(rest):
            return text
        for sep, breaks in SEPARATORS.items():
            if rest.startswith(sep, pos):
                text += breaks
                pos += len(sep)
                break
        else:
            raise ValueError('entry %d: unexpected text %r' % (index, rest[pos:]))


def read_entries(path):
    entries = {}
    in_section = False
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line.startswith('# '):
                in_section = line.rstrip().endswith('Italian texts')
                continue
            if not in_section:
                continue
            if line.startswith('**') and entries:
                # the list is over; later paragraphs only quote entries
                in_section = False
                continue
            m = ITEM.match(line)
            if not m:
                continue
            index = int(m.group(1))
            if index in entries:
                raise ValueError('entry %d listed twice' % index)
            entries[index] = parse_text(m.group(2), index)
    if not entries:
        raise ValueError('no Italian texts found in ' + path)
    return entries


def encode(text):
    return text.replace('\\', '\\\\').replace('\r\n', '\\n')


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    entries = read_entries(argv[1])
    out = ['# Italian texts of the language table (MSG), one entry per line.',
           '# Written by tools/gen_italian_texts.py; do not edit by hand.',
           '# Format: index, one blank, the text in double quotes;',
           '# \\n is a line break (CR LF), \\\\ a backslash.',
           '']
    out += ['%d "%s"' % (i, encode(entries[i])) for i in sorted(entries)]
    data = '\n'.join(out) + '\n'
    if len(argv) == 3:
        with open(argv[2], 'w', encoding='utf-8', newline='\n') as f:
            f.write(data)
    else:
        sys.stdout.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
