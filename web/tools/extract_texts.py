#!/usr/bin/env python3
"""Reads the texts and the geometry of the program's windows from its own sources and writes them
as a JavaScript module for the page, so that the page never holds a copy made by hand.

Usage: extract_texts.py APP_DIR SURFACE_DIR OUTPUT

What it reads: the captions, access keys, accessible names and descriptions and geometry of the
main window, the About window and the read-me window, the titles and questions of the message
boxes, and the prefix of the time label. The examples' own texts are not here: the page takes them
from the compiled example table. A source that no longer reads as expected stops the build.
"""

import json
import re
import sys
from pathlib import Path

# One or more adjacent C++ string literals, as the compiler joins them.
LITERALS = r'((?:\s*"(?:[^"\\]|\\.)*")+)'
ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', '\\': '\\', "'": "'"}


def decode(literals):
    text = ''
    for body in re.findall(r'"((?:[^"\\]|\\.)*)"', literals):
        text += re.sub(r'\\(.)', lambda m: ESCAPES[m.group(1)], body)
    return text


def one(pattern, source, what):
    match = re.search(pattern, source, re.S)
    if not match:
        sys.exit(f'extract_texts.py: {what} not found (pattern {pattern!r})')
    return match


def qstring(pattern, source, what):
    """The decoded text of QStringLiteral(...) where `pattern` holds the placeholder {}."""
    return decode(one(pattern.format(r'QStringLiteral\(' + LITERALS + r'\)'), source, what).group(1))


def twips(numbers):
    left, top, width, height = (int(n) for n in numbers.split(','))
    return [left // 15, top // 15, width // 15, height // 15]


def controls_of(source):
    """Every control of a window source: its objectName, and what the source gives it of text,
    geometry, accessible name and description."""
    controls = {}
    variables = {}

    def control(name):
        return controls.setdefault(name, {})

    made = r'(?:(?:auto \*)?([\w\[\]]+) = )?make\w+\(\w+, "(\w+)", fromTwips\(([\d, ]+)\),\s*(?:QString\(\)|QStringLiteral\(' + LITERALS + r'\))'
    for variable, name, geometry, literals in re.findall(made, source):
        if variable:
            variables[variable] = name
        control(name)['geometry'] = twips(geometry)
        if literals:
            control(name)['text'] = decode(literals)
    for variable, name in re.findall(r'(\w+)->setObjectName\(QStringLiteral\("(\w+)"\)\)', source):
        variables[variable] = name
        control(name)
    for variable, literals in re.findall(r'(\w+) = new QPushButton\(QStringLiteral\(' + LITERALS + r'\)', source):
        control(variables[variable])['text'] = decode(literals)
    for variable, geometry in re.findall(r'(\w+)->setGeometry\(fromTwips\(([\d, ]+)\)\)', source):
        control(variables[variable])['geometry'] = twips(geometry)
    for variable, geometry in re.findall(r'auto \*(\w+) = new RoundedFrame\(this, fromTwips\(([\d, ]+)\)', source):
        control(variables[variable])['geometry'] = twips(geometry)
    for variable, kind, literals in re.findall(r'([\w\[\]]+)->setAccessible(Name|Description)\(QStringLiteral\(' + LITERALS + r'\)\)', source):
        if variable in variables:
            control(variables[variable])[kind.lower()] = decode(literals)
    return {name: facts for name, facts in controls.items() if facts}


def main_window(app, surface):
    source = (app / 'main_window.cpp').read_text()
    controls = controls_of(source)
    strokes = {}
    for variable, x, y, length, colour, width, style in re.findall(
            r'auto \*(\w+) = new LineWidget\(dessin, QPoint\((\d+) / 15, (\d+) / 15\), (\d+) / 15, ([^,]+(?:, \d+, \d+\))?), (\d+), Qt::(\w+)\)', source):
        name = one(variable + r'->setObjectName\(QStringLiteral\("(\w+)"\)\)', source, 'stroke name').group(1)
        rgb = re.match(r'QColor\((\d+), (\d+), (\d+)\)', colour)
        strokes[name] = {
            'geometry': [int(x) // 15, int(y) // 15 - (int(width) - 1) // 2, int(length) // 15, int(width)],
            'colour': '#%02x%02x%02x' % tuple(int(c) for c in rgb.groups()) if rgb else colour.replace('Qt::', ''),
            'style': {'DotLine': 'dotted', 'SolidLine': 'solid'}[style],
        }
    for name, text in re.findall(r'\{"(Ligne\d)", "([^"]*)"\}', source):
        strokes[name]['name'] = text
    subjects = [decode(s) for s in re.findall(r'"[^"]*"', one(r'subjects\[\] = \{(.*?)\};', source, 'subjects').group(1))]
    described = qstring(r'exo\[k\]->setAccessibleDescription\({}', source, 'example description')
    for k, subject in enumerate(subjects):
        controls[f'exo{k + 1}']['description'] = described.replace('%1', str(k + 1)).replace('%2', subject)
    window = one(r'\n    setGeometry\(fromTwips\(([\d, ]+)\)\)', source, 'window geometry').group(1)
    return {
        'object': one(r'\n    setObjectName\(QStringLiteral\("(\w+)"\)\)', source, 'window name').group(1),
        'title': qstring(r'setWindowTitle\({}\)', source, 'window title'),
        'geometry': twips(window),
        'controls': controls,
        'strokes': strokes,
        'explanationTitle': qstring(r'boxes\.inform\(this, {}\.arg', source, 'explanation title'),
        'explanationBreak': qstring(r'example\.messageIntro\) \+ {} \+ caption2', source, 'explanation break'),
        'questionTitle': qstring(r'boxes\.ask\(this, {}, QString::fromUtf8\(example\.question\)', source, 'question title'),
        'timePrefix': qstring(r'const QString text = {} \+ QString::number', (surface / 'drawing_surface.cpp').read_text(), 'time prefix'),
    }


def quit_question(app):
    source = (app / 'startup_quit.cpp').read_text()
    match = one(r'boxes\.ask\(&mainWindow, QStringLiteral\(' + LITERALS + r'\), QStringLiteral\(' + LITERALS + r'\)\)', source, 'quit question')
    return {'title': decode(match.group(1)), 'question': decode(match.group(2))}


def about_window(app):
    source = (app / 'about_window.cpp').read_text()
    controls = controls_of(source)
    for name, literals, size, bold in re.findall(r'makeCentredLabel\(this, "(\w+)", fromTwips\([\d, ]+\),\s*QStringLiteral\(' + LITERALS + r'\),\s*uiFont\(([\d.]+), (\w+)\)\)', source):
        controls[name].update(text=decode(literals), font={'points': float(size), 'bold': bold == 'true'})
    return {
        'object': one(r'\n    setObjectName\(QStringLiteral\("(\w+)"\)\)', source, 'window name').group(1),
        'title': qstring(r'setWindowTitle\({}\)', source, 'window title'),
        'geometry': twips(one(r'\n    setGeometry\(fromTwips\(([\d, ]+)\)\)', source, 'window geometry').group(1)),
        'controls': controls,
    }


def readme_window(app):
    source = (app / 'readme_window.cpp').read_text()
    compose = one(r'QString ReadmeWindow::composeText\(\)\n\{(.*?)\n\}', source, 'composeText').group(1)
    # The paragraphs in the order they are declared, which is the order they are joined in; the
    # items of the list are one paragraph of lines.
    blocks = []
    for name, array, body in re.findall(r'const QString (\w+)(\[\])? = (.*?);\n', compose, re.S):
        if name in ('lineBreak', 'paragraphBreak'):
            continue
        lines = [decode(l) for l in re.findall(r'QStringLiteral\(' + LITERALS + r'\)', body)]
        if not lines:
            sys.exit(f'extract_texts.py: no text in the read-me paragraph {name}')
        blocks.append(lines if array else [''.join(lines)])
    return {
        'object': one(r'\n    setObjectName\(QStringLiteral\("(\w+)"\)\)', source, 'window name').group(1),
        'title': qstring(r'setWindowTitle\({}\)', source, 'window title'),
        'geometry': twips(one(r'\n    setGeometry\(fromTwips\(([\d, ]+)\)\)', source, 'window geometry').group(1)),
        'controls': controls_of(source),
        'text': '\n\n'.join('\n'.join(lines) for lines in blocks),
    }


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    app, surface, output = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    texts = {
        'main': main_window(app, surface),
        'quit': quit_question(app),
        'about': about_window(app),
        'readme': readme_window(app),
    }
    module = ('// Written by web/tools/extract_texts.py from the program\'s sources at build time.\n'
              'export default ' + json.dumps(texts, ensure_ascii=False) + ';\n')
    output.write_text(module)


if __name__ == '__main__':
    main()
