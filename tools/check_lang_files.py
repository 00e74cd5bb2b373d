#!/usr/bin/env python3
"""Checks the language files: the text table's (src/shared/lang/*.txt) and
the program's own sentences' (src/shared/lang/frasi/*.txt).

Usage: check_lang_files.py [LANG_DIR] [KEPT_LIST]

LANG_DIR defaults to src/shared/lang next to this script's parent folder,
KEPT_LIST to tools/lang_kept_entries.md. Prints every error and warning and
exits with 1 when there is an error.

What is checked in the text table's files:
  - every line is a comment, empty, or `index "text"`; indexes ascend and
    each one appears once; only \\n and \\\\ are escapes in a text;
  - each file holds exactly its language's set of indexes;
  - ita.txt: the multi-line entries and a few texts the windows rely on;
  - 159 is empty everywhere, 47 is empty in Italian and one blank elsewhere;
    no other translation is empty when the Italian text is not;
  - every translation has the Italian entry's number of line breaks (Spanish
    and German 53: at least one), and, line by line, the Italian line's
    leading and trailing blanks (a different count with the same total width,
    as in a padded column, is only a warning);
  - a translation equal to the Italian text is listed in the kept list, and
    every entry in the kept list is still equal to the Italian text.

In the sentences' files (frasi/), the same form, and:
  - every number is 1000 or more, and each language has exactly the numbers
    of the Italian file;
  - no text is empty; each translation has the Italian sentence's line
    breaks, blanks at the ends of its lines and places (%1, %2 ...);
  - a translation equal to the Italian sentence is in the kept list (its
    rows with numbers from 1000 up), as in the table's files.
"""
import os
import re
import sys


def ranges(listing):
    out = set()
    for part in listing.split(','):
        lo, _, hi = part.strip().partition('-')
        out.update(range(int(lo), int(hi or lo) + 1))
    return out


INDEX_SETS = {
    'ita': ranges('1-5, 23-65, 70-88, 90-93, 100-104, 107-167, 199-344, 346-542,'
                  ' 544-552, 555-559'),
    'fra': ranges('1-5, 23-37, 40-52, 54-65, 70-85, 87, 90-92, 100-104, 107-162,'
                  ' 200-214, 216, 218-305, 307-341, 343-344, 346-463, 491-519,'
                  ' 535-536, 555-556'),
    'spa': ranges('1-5, 23-53, 55-65, 70-86, 90-93, 100-104, 107-126, 128-167,'
                  ' 200-344, 346-483, 535, 555-556'),
    'ted': ranges('39-65, 70-85, 90-93, 100-104, 107-126, 128-141, 143-148,'
                  ' 150-165, 200-220, 224-229, 231'),
}
EXPECTED_COUNTS = {'ita': 494, 'fra': 418, 'spa': 419, 'ted': 136}
ITALIAN_MULTILINE = {43, 52, 91, 92, 115, 116, 120, 139, 140}
FIRST_SENTENCE = 1000
ITALIAN_ANCHORS = {
    35: 'ON_LINE  su comm   ',
    36: 'OFF_LINE ',
    38: "Per eseguire test sull' impianto occorre essere ''ON-LINE''",
    46: '     Creazione progetto',
    47: '',
    120: 'Questo collegamento esiste già  \r\nLo vuoi aggiornare?',
    115: 'Non è stato selezionato chi imposta  il livello di intervento\r\n\r\n'
         'Seleziona una periferica utente per la regolazione',
    140: '    \r\nPrima di poter collegare devi selezionare un modo di funzionamento'
         ' tra quelli elencati ',
    159: '',
    519: 'GESTURE ',
}
# Entries whose translation must be split over two lines although the
# Italian text is one line.
EXTRA_BREAKS = {('spa', 53), ('ted', 53)}

ENTRY = re.compile(r'^(\d+) "(.*)"$')


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, msg):
        self.errors.append('%s: %s' % (where, msg))

    def warn(self, where, msg):
        self.warnings.append('%s: %s' % (where, msg))


def decode(raw, where, rep):
    """Turns the file form of a text into the stored text (CR LF breaks)."""
    out = []
    i = 0
    while i < len(raw):
        c = raw[i]
        if c == '\\':
            nxt = raw[i + 1] if i + 1 < len(raw) else ''
            if nxt == 'n':
                out.append('\r\n')
            elif nxt == '\\':
                out.append('\\')
            else:
                rep.error(where, 'lone backslash (write \\\\ for a backslash)')
                out.append(c)
                i += 1
                continue
            i += 2
            continue
        if c in '\t\r' or ord(c) < 32:
            rep.error(where, 'control character %r in the text' % c)
        out.append(c)
        i += 1
    return ''.join(out)


def read_file(path, rep):
    name = os.path.basename(path)
    entries = {}
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except OSError as e:
        rep.error(name, 'cannot read: %s' % e)
        return entries
    if data.startswith(b'\xef\xbb\xbf'):
        rep.error(name, 'starts with a byte order mark')
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        rep.error(name, 'not UTF-8: %s' % e)
        return entries
    if text and not text.endswith('\n'):
        rep.error(name, 'last line has no line end')
    last = -1
    for lineno, line in enumerate(text.split('\n'), 1):
        where = '%s:%d' % (name, lineno)
        if line.endswith('\r'):
            rep.error(where, 'line ends with CR')
            line = line[:-1]
        if not line or line.startswith('#'):
            continue
        m = ENTRY.match(line)
        if not m:
            rep.error(where, 'not of the form: index "text"')
            continue
        index = int(m.group(1))
        if m.group(1) != str(index):
            rep.error(where, 'index with leading zeros')
        if index in entries:
            rep.error(where, 'index %d appears twice' % index)
        elif index < last:
            rep.error(where, 'index %d out of order (after %d)' % (index, last))
        last = max(last, index)
        entries[index] = decode(m.group(2), where, rep)
    return entries


def blanks(line):
    """Leading and trailing blank counts of one line of a text."""
    if line.strip(' ') == '':
        return len(line), len(line)
    return len(line) - len(line.lstrip(' ')), len(line) - len(line.rstrip(' '))


def compare_blanks(where, ita, tr, rep):
    ita_lines = ita.split('\r\n')
    tr_lines = tr.split('\r\n')
    if len(ita_lines) != len(tr_lines):
        return  # reported by the line-break check
    for k, (a, b) in enumerate(zip(ita_lines, tr_lines), 1):
        lw = where if len(ita_lines) == 1 else '%s line %d' % (where, k)
        if a.strip(' ') == '':
            if b != a:
                rep.error(lw, 'must be %d blanks like the Italian line, is %r' % (len(a), b))
            continue
        (al, at), (bl, bt) = blanks(a), blanks(b)
        for what, ia, ib in (('leading', al, bl), ('trailing', at, bt)):
            if ia == ib:
                continue
            if ia == 0:
                rep.warn(lw, '%d %s blank(s) where the Italian text has none' % (ib, what))
            elif len(a) == len(b):
                rep.warn(lw, '%s blanks %d instead of %d, same total width %d'
                         % (what, ib, ia, len(a)))
            else:
                rep.error(lw, '%s blanks %d instead of %d (Italian %r)' % (what, ib, ia, a))


def read_kept(path, rep):
    """Table rows `| index | languages | reason |` of the kept list."""
    kept = set()
    try:
        with open(path, encoding='utf-8') as f:
            for line in f:
                cells = [c.strip() for c in line.strip().strip('|').split('|')]
                if len(cells) >= 3 and re.fullmatch(r'\d+(, *\d+)*', cells[0]):
                    for n in cells[0].split(','):
                        for lang in cells[1].split():
                            kept.add((lang, int(n)))
    except OSError as e:
        rep.error(os.path.basename(path), 'cannot read: %s' % e)
    return kept


def check(lang_dir, kept_path):
    rep = Report()
    files = {lang: read_file(os.path.join(lang_dir, lang + '.txt'), rep)
             for lang in INDEX_SETS}
    kept = read_kept(kept_path, rep)
    ita = files['ita']

    for lang, entries in files.items():
        name = lang + '.txt'
        got, want = set(entries), INDEX_SETS[lang]
        assert len(want) == EXPECTED_COUNTS[lang], lang
        if got - want:
            rep.error(name, 'indexes not in its set: %s' % sorted(got - want))
        if want - got:
            rep.error(name, 'missing indexes: %s' % sorted(want - got))

    multiline = {n for n, t in ita.items() if '\r\n' in t}
    if multiline != ITALIAN_MULTILINE:
        rep.error('ita.txt', 'multi-line entries are %s, expected %s'
                  % (sorted(multiline), sorted(ITALIAN_MULTILINE)))
    for n, text in ITALIAN_ANCHORS.items():
        if ita.get(n) != text:
            rep.error('ita.txt:%d' % n, 'is %r, expected %r' % (ita.get(n), text))

    for lang in ('fra', 'spa', 'ted'):
        for n, tr in sorted(files[lang].items()):
            where = '%s.txt entry %d' % (lang, n)
            if n not in ita:
                continue  # reported by the index-set check
            it = ita[n]
            if n == 159 or n == 47:
                want = '' if n == 159 else ' '
                if tr != want:
                    rep.error(where, 'must be %r, is %r' % (want, tr))
                continue
            if tr == '' and it != '':
                rep.error(where, 'empty text (Italian is %r)' % it)
                continue
            ib, tb = it.count('\r\n'), tr.count('\r\n')
            if (lang, n) in EXTRA_BREAKS:
                if tb < 1:
                    rep.error(where, 'needs at least one line break')
                continue
            if ib != tb:
                rep.error(where, '%d line break(s), Italian has %d' % (tb, ib))
                continue
            compare_blanks(where, it, tr, rep)
            if tr == it and (lang, n) not in kept:
                rep.error(where, 'same as Italian %r but not in the kept list' % it)
        for lang_k, n in sorted(kept):
            if lang_k == lang and n < FIRST_SENTENCE and files[lang].get(n) != ita.get(n):
                rep.error('%s.txt entry %d' % (lang, n),
                          'in the kept list but differs from the Italian text')
    check_sentences(os.path.join(lang_dir, 'frasi'), kept, rep)
    return rep


PLACE = re.compile(r'%[1-9]')


def check_sentences(frasi_dir, kept, rep):
    """The program's own sentences: the same numbers, breaks, blanks and
    places in every language as in Italian."""
    files = {lang: read_file(os.path.join(frasi_dir, lang + '.txt'), rep)
             for lang in INDEX_SETS}
    ita = files['ita']
    for n in sorted(ita):
        if n < FIRST_SENTENCE:
            rep.error('frasi/ita.txt entry %d' % n, 'numbers start at %d' % FIRST_SENTENCE)
        if ita[n] == '':
            rep.error('frasi/ita.txt entry %d' % n, 'empty text')
    for lang in ('fra', 'spa', 'ted'):
        tr_all = files[lang]
        name = 'frasi/%s.txt' % lang
        if set(tr_all) - set(ita):
            rep.error(name, 'numbers not in the Italian file: %s' % sorted(set(tr_all) - set(ita)))
        if set(ita) - set(tr_all):
            rep.error(name, 'missing numbers: %s' % sorted(set(ita) - set(tr_all)))
        for n, tr in sorted(tr_all.items()):
            if n not in ita:
                continue
            where = '%s entry %d' % (name, n)
            it = ita[n]
            if tr == '':
                rep.error(where, 'empty text (Italian is %r)' % it)
                continue
            ib, tb = it.count('\r\n'), tr.count('\r\n')
            if ib != tb:
                rep.error(where, '%d line break(s), Italian has %d' % (tb, ib))
                continue
            compare_blanks(where, it, tr, rep)
            if sorted(PLACE.findall(tr)) != sorted(PLACE.findall(it)):
                rep.error(where, 'places %s, Italian has %s'
                          % (sorted(PLACE.findall(tr)), sorted(PLACE.findall(it))))
            if tr == it and (lang, n) not in kept:
                rep.error(where, 'same as Italian %r but not in the kept list' % it)
        for lang_k, n in sorted(kept):
            if lang_k == lang and n >= FIRST_SENTENCE and tr_all.get(n) != ita.get(n):
                rep.error('%s entry %d' % (name, n), 'in the kept list but differs from the Italian text')


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    lang_dir = argv[1] if len(argv) > 1 else os.path.join(root, 'src', 'shared', 'lang')
    kept = argv[2] if len(argv) > 2 else os.path.join(here, 'lang_kept_entries.md')
    rep = check(lang_dir, kept)
    for w in rep.warnings:
        print('warning: ' + w)
    for e in rep.errors:
        print('error: ' + e)
    print('%d error(s), %d warning(s)' % (len(rep.errors), len(rep.warnings)))
    return 1 if rep.errors else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
