#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The French catalogue follows French typography and speaks in one register.

Usage: check_french_typography.py CATALOGUE.ts

Every finished translation (each plural form too) is read, and each rule it breaks is printed with
its English source; the status is 1 when any is broken. The rules: a no-break space (U+00A0, or the
narrow U+202F) before : ; ? ! and inside « », never a plain space or none; no straight double
quotes, « » instead; an ellipsis "…", not three dots; no space before a comma or a full stop;
"Fig." and a percent sign joined to their number by a no-break space; and the questions asked in
the infinitive ("Lancer le mouvement ?"), never as "On lance … ?".
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

NO_BREAK = '\u00a0\u202f'

RULES = [
    # A colon between two characters that are not spaces is notation: "A:B", "30:99".
    (re.compile(r'(?<=[^' + NO_BREAK + r'])[;?!]|(?<=[^' + NO_BREAK + r']):(?=\s|$)'),
     'no no-break space before : ; ? or !'),
    (re.compile(r'«(?=[^' + NO_BREAK + r'])|(?<=[^' + NO_BREAK + r'])»'), 'no no-break space inside « »'),
    (re.compile(r'"'), 'straight double quotes, not « »'),
    (re.compile(r'\.\.\.'), 'three dots, not an ellipsis'),
    (re.compile(r' ,| \.(?=\s|$)'), 'a space before a comma or a full stop'),
    (re.compile(r'Fig\.(?=[^' + NO_BREAK + r'])'), '"Fig." without a no-break space'),
    (re.compile(r'(?<=[0-9p])%'), 'a percent sign without a no-break space'),
    (re.compile(r'(^|\n)\s*[Oo]n [^?\n]*\?'), 'a question as "On … ?", not in the infinitive'),
]


def translations(path):
    """(source, translation) of every finished message, each plural form apart."""
    root = ElementTree.parse(path).getroot()
    for message in root.iter('message'):
        translation = message.find('translation')
        if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
            continue
        forms = [form.text or '' for form in translation.iter('numerusform')] or [translation.text or '']
        for form in forms:
            yield message.findtext('source'), form


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    broken = 0
    for source, text in translations(sys.argv[1]):
        for pattern, rule in RULES:
            if pattern.search(text):
                print(f'{rule}: {text!r} (for {source!r})')
                broken += 1
    print(f'{broken} broken' if broken else 'French typography and register kept throughout')
    return 1 if broken else 0


if __name__ == '__main__':
    sys.exit(main())
