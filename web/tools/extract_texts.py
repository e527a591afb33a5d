#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the texts and the geometry of the program's windows from its own sources, in English and
in each language of the program's catalogues, and writes them as a JavaScript module for the page,
so that the page never holds a copy made by hand.

Usage: extract_texts.py APP_DIR SURFACE_DIR TRANSLATIONS_DIR QT_TRANSLATIONS_DIR LCONVERT OUTPUT

What it reads: the objectNames (through app/drawing/object_names.h), captions, access keys, fonts,
accessible names and descriptions and geometry of the controls of the main window, the About
window and the read-me window, the strokes of the legend, the titles and questions of the message
boxes, the read-me text and the prefix of the time label. The examples' own texts are not here:
the page takes them from the compiled example table, and their translations from here.

Each language has these facts with its texts put through its catalogue
(TRANSLATIONS_DIR/quivrel_LANGUAGE.ts, read as Qt reads the compiled one: a text untranslated stays
English), the translations of the examples' texts, and the captions of Qt's own buttons of its
message boxes, from Qt's catalogue of that language (QT_TRANSLATIONS_DIR/qtbase_LANGUAGE.qm, read
through Qt's lconvert).

How it reads them: a window's controls are made by helpers such as makeButton(parent, name,
geometry, caption, font); the helpers' parameter names, read from their declarations, say which
argument is which. Only the bodies of the window class's own functions are read. A source that no
longer reads as expected stops the build with a message that says where.
"""

import json
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', '\\': '\\', "'": "'"}
STRING = r'"(?:[^"\\]|\\.)*"'
# The parameters of a helper that say what its control gets, and the fact each one gives.
FACTS_OF_PARAMETERS = {'name': 'object', 'title': 'title', 'geometry': 'geometry', 'caption': 'text',
                       'text': 'text', 'font': 'font', 'description': 'description'}
SETTERS = {'setObjectName': 'object', 'setGeometry': 'geometry', 'setFont': 'font',
           'setAccessibleName': 'name', 'setAccessibleDescription': 'description'}
PEN_STYLES = {'DotLine': 'dotted', 'SolidLine': 'solid'}


class SourceError(Exception):
    pass


def fail(where, message):
    raise SourceError(f'{where}: {message}')


def decode(literals):
    """The text of adjacent C++ string literals, as the compiler joins them."""
    return ''.join(re.sub(r'\\(.)', lambda m: ESCAPES[m.group(1)], body)
                   for body in re.findall(r'"((?:[^"\\]|\\.)*)"', literals))


def code_characters(text, start=0):
    """The index and character of each character of `text` from `start` that is code, not string literal."""
    k = start
    while k < len(text):
        if text[k] == '"':
            literal = re.compile(STRING).match(text, k)
            if not literal:
                raise SourceError(f'a string literal without its end: {text[k:k + 60]!r}')
            k = literal.end()
            continue
        yield k, text[k]
        k += 1


def closing(text, start):
    """The index just past the bracket that closes the one at `start`."""
    pairs = {'(': ')', '[': ']', '{': '}'}
    stack = []
    for k, c in code_characters(text, start):
        if c in pairs:
            stack.append(pairs[c])
        elif c in ')]}':
            if not stack or stack.pop() != c:
                break
            if not stack:
                return k + 1
    raise SourceError(f'unbalanced brackets from {text[start:start + 60]!r}')


def split_top(text, separator):
    """`text` cut at each `separator` (one character) that stands outside brackets and string literals."""
    pieces, depth, start = [], 0, 0
    for k, c in code_characters(text):
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif depth == 0 and c == separator:
            pieces.append(text[start:k].strip())
            start = k + 1
    pieces.append(text[start:].strip())
    return pieces


def arguments(text, open_bracket):
    """The arguments of the call whose opening bracket is at `open_bracket`, and where it ends."""
    end = closing(text, open_bracket)
    inner = text[open_bracket + 1:end - 1].strip()
    return (split_top(inner, ',') if inner else []), end


def last_call(expression):
    """(what stands before the name, the name, the arguments' text) when `expression` ends with a
    call, else None: `QStringLiteral("%1").arg(k + 1)` gives ('QStringLiteral("%1").', 'arg', 'k + 1')."""
    depth, opened, last = 0, None, None
    for k, c in code_characters(expression):
        if c in '([{':
            if depth == 0 and c == '(':
                opened = k
            depth += 1
        elif c in ')]}':
            depth -= 1
            last = opened if depth == 0 and c == ')' and k == len(expression) - 1 else None
    if last is None:
        return None
    name = re.search(r'(\w*)$', expression[:last])
    return expression[:name.start()], name.group(1), expression[last + 1:-1].strip()


def calls(text, function):
    """The argument lists of every call of `function` (a plain name: a free function, a member
    function or a class whose constructor is called) in `text`."""
    for match in re.finditer(r'(?<![\w:~])' + re.escape(function) + r'\s*(?:<[^<>()]*>)?\(', text):
        yield arguments(text, match.end() - 1)[0]


class Names:
    """The objectNames of app/drawing/object_names.h, by role."""

    def __init__(self, path):
        self.where = path.name
        source = path.read_text()
        if not re.search(r'namespace quivrel::names\s*\{', source):
            fail(self.where, 'no namespace quivrel::names')
        self.values = {}
        for line in re.findall(r'^\s*inline constexpr .*$', source, re.M):
            single = re.fullmatch(r'\s*inline constexpr char (\w+)\[\] = (' + STRING + r');', line)
            listed = re.fullmatch(r'\s*inline constexpr const char \*(\w+)\[\] = \{(.*)\};', line)
            if single:
                self.values[single.group(1)] = decode(single.group(2))
            elif listed:
                self.values[listed.group(1)] = [decode(s) for s in re.findall(STRING, listed.group(2))]
            else:
                fail(self.where, f'a name this script does not read: {line.strip()}')
        if not self.values:
            fail(self.where, 'no names')

    def __getitem__(self, role):
        if role not in self.values:
            fail(self.where, f'no name names::{role}')
        return self.values[role]


def parameter_names(parameters):
    """The names of a declaration's parameters, or None when the text is not a parameter list."""
    names = []
    for parameter in split_top(parameters, ','):
        parameter = parameter.split('=')[0].strip()
        match = re.fullmatch(r'(?:const\s+)?[\w:]+(?:<[\w:, *]+>)?(?:\s+const)?(?:\s+|\s*[*&]+\s*)([A-Za-z_]\w*)', parameter)
        if not match or re.fullmatch(r'const|int|double|auto|return', match.group(1)):
            return None
        names.append(match.group(1))
    return names


class Helpers:
    """Every function and constructor declared or defined in the sources, with its parameters'
    names, by its plain name (a constructor by its class's)."""

    def __init__(self, folders):
        self.declared = {}  # name: {parameters: the file that declares them first}
        for folder in folders:
            for path in sorted(folder.glob('*.[ch]*')):
                text = path.read_text()
                for match in re.finditer(r'(?<![\w.>])(?:\w+::)?(\w+)\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?(?:= 0\s*)?(?=[{;]|:[^:])', text):
                    parameters = parameter_names(match.group(2)) if match.group(2).strip() else None
                    if parameters:
                        self.declared.setdefault(match.group(1), {}).setdefault(tuple(parameters), path.name)

    def naming(self):
        """The helpers that take the objectName of what they make: a parameter `name`."""
        return [name for name, variants in self.declared.items() if any('name' in v for v in variants)]

    def parameters(self, name, where):
        """The parameters of `name`, which must be declared one way only."""
        variants = self.declared.get(name, {})
        if len(variants) != 1:
            fail(where, f'{name} is declared {len(variants)} ways ({", ".join(sorted(set(variants.values())))}), one expected')
        return list(next(iter(variants)))


class Window:
    """What one window source gives each of the window's controls, keyed by objectName, with its
    texts put through `translate(context, text)`."""

    def __init__(self, path, names, helpers, translate, free_functions=()):
        self.where = path.name
        self.names = names
        self.helpers = helpers
        self.translate = translate
        self.source = path.read_text()
        class_name = ''.join(word.capitalize() for word in path.stem.split('_'))
        # The context of tr() in the class's own functions, as lupdate names it.
        self.context = 'quivrel::' + class_name
        self.body = self.bodies_of(class_name)
        # Functions of other files that build part of the window: (path, name).
        for other, function in free_functions:
            self.body += '\n' + self.function_body(other, function)
        self.arrays = self.local_arrays()
        self.fonts = {m.group(1): m.group(2) for m in re.finditer(r'const QFont (\w+) = (uiFont\([^)]*\));', self.body)}
        self.roles_read = set()
        self.variables = {}   # a variable (m_stopButton, m_exampleButtons[k]) and the objectName(s) it holds
        self.controls = {}
        self.window = {}
        self.read_makers()
        self.read_setters()

    def bodies_of(self, class_name):
        """The bodies of the class's own functions, its constructor's initialisers included."""
        bodies = []
        head = r'^(?:[\w:<>]+[\s*&]+)*' + class_name + r'::~?\w+\([^()]*\)[^{;]*\{'
        for match in re.finditer(head, self.source, re.M):
            head = self.source[match.start():match.end() - 1]
            bodies.append(head[head.index('('):] + self.source[match.end() - 1:closing(self.source, match.end() - 1)])
        if not bodies:
            fail(self.where, f'no function of {class_name}')
        return '\n'.join(bodies)

    @staticmethod
    def function_body(path, function):
        source = path.read_text()
        match = re.search(r'^[\w:<>, *&]+\b' + function + r'\([^()]*\)\s*\{', source, re.M)
        if not match:
            fail(path.name, f'no function {function}')
        head = source[match.start():match.end() - 1]
        return head[head.index('('):] + source[match.end() - 1:closing(source, match.end() - 1)]

    def local_arrays(self):
        arrays = {}
        for match in re.finditer(r'(?:static )?const (?:QRect|char \*const|QString) (\w+)\[\] = \{', self.body):
            elements, _ = arguments(self.body, match.end() - 1)
            arrays[match.group(1)] = elements
        return arrays

    # The values of the expressions the sources give the helpers and setters. `k` is the index of
    # the element when the expression is one of a table's (names::exampleButtons[k]).
    def value(self, expression, k=None):
        e = expression.strip()
        if re.fullmatch(r'(?:' + STRING + r'\s*)+', e):
            return decode(e)
        call = last_call(e)
        if call:
            head, function, inner = call
            given = split_top(inner, ',') if inner else []
            if head == '' and function in ('QLatin1String', 'QStringLiteral', 'QT_TR_NOOP') and len(given) == 1:
                return self.value(inner, k)
            if head == '' and function == 'tr' and len(given) == 1:
                return self.translate(self.context, self.value(inner, k))
            if head == 'QCoreApplication::' and function == 'translate' and len(given) == 2 \
                    and re.fullmatch(STRING, given[0]):
                return self.translate(decode(given[0]), self.value(given[1], k))
            if head == '' and function == 'QString' and not given:
                return ''
            if head == '' and function == 'fromTwips' and all(g.isdigit() for g in given) and len(given) == 4:
                return [int(n) // 15 for n in given]
            if head == '' and function == 'uiFont' and len(given) == 2 and given[1] in ('true', 'false'):
                return {'points': float(given[0]), 'bold': given[1] == 'true'}
            if head.endswith('.') and function == 'arg' and len(given) == 1:
                return self.arg(self.value(head[:-1], k), self.value(inner, k))
        match = re.fullmatch(r'names::(\w+)(?:\[(\w+)\])?', e)
        if match:
            self.roles_read.add(match.group(1))
            value = self.names[match.group(1)]
            if isinstance(value, list) != bool(match.group(2)):
                fail(self.where, f'{e}: names::{match.group(1)} is {"a table" if isinstance(value, list) else "one name"}')
            return value[self.index(match.group(2), k, e)] if match.group(2) else value
        if e in self.fonts:
            return self.value(self.fonts[e])
        match = re.fullmatch(r'(\w+)\[(\w+)\]', e)
        if match and match.group(1) in self.arrays:
            return self.value(self.arrays[match.group(1)][self.index(match.group(2), k, e)], k)
        match = re.fullmatch(r'[A-Za-z_]\w* \+ (\d+)', e)
        if match and k is not None:
            return k + int(match.group(1))
        fail(self.where, f'an expression this script does not read: {e}')

    def index(self, written, k, expression):
        if written.isdigit():
            return int(written)
        if k is None:
            fail(self.where, f'{expression}: an index out of a table')
        return k

    @staticmethod
    def arg(text, value):
        """QString::arg: the lowest-numbered place marker %1 ... %99 takes the value."""
        markers = sorted({int(n) for n in re.findall(r'%(\d\d?)', text)})
        if not markers:
            raise SourceError(f'no place marker in {text!r}')
        return re.sub(r'%' + str(markers[0]) + r'(?!\d)', str(value), text)

    def count_of(self, expressions):
        """How many elements the tables among `expressions` run over, None when there are none."""
        counts = set()
        for e in expressions:
            for role in re.findall(r'names::(\w+)\[[A-Za-z_]\w*\]', e):
                counts.add(len(self.names[role]))
            for array in re.findall(r'\b(\w+)\[[A-Za-z_]\w*\]', e):
                if array in self.arrays:
                    counts.add(len(self.arrays[array]))
        if len(counts) > 1:
            fail(self.where, f'tables of unequal lengths in {", ".join(expressions)}')
        return counts.pop() if counts else None

    def control(self, name):
        return self.controls.setdefault(name, {})

    def give(self, name, fact, value):
        if fact == 'text' and value == '':
            return  # QString(): the control starts without text
        self.control(name)[fact] = value

    def read_makers(self):
        """Every call of a helper that names its control, and the variables the calls are kept in."""
        for helper in self.helpers.naming():
            for match in re.finditer(r'(?<![\w:~])' + helper + r'\(', self.body):
                parameters = self.helpers.parameters(helper, self.where)
                given, _ = arguments(self.body, match.end() - 1)
                if len(given) != len(parameters):
                    fail(self.where, f'{helper}({", ".join(given)}) against its declaration ({", ".join(parameters)})')
                kept = re.search(r'(?:auto \*)?([\w\[\]]+) =\s*$', self.body[max(0, match.start() - 200):match.start()])
                count = self.count_of(given)
                for k in range(count) if count else [None]:
                    facts = {FACTS_OF_PARAMETERS[p]: self.value(e, k) for p, e in zip(parameters, given)
                             if p in FACTS_OF_PARAMETERS}
                    name = facts.pop('object')
                    if 'title' in facts:  # the window itself
                        self.window = {'object': name, **facts}
                        continue
                    for fact, value in facts.items():
                        self.give(name, fact, value)
                    if kept:
                        self.keep(kept.group(1), name, k)

    def keep(self, variable, name, k):
        if k is None:
            self.variables[variable] = name
        else:
            self.variables.setdefault(variable, []).append(name)

    def read_setters(self):
        """What the window's functions set on the controls kept in variables: first the
        objectNames, then geometry, fonts and accessible names and descriptions."""
        made = {m.group(1): (m.group(2), m.end() - 1)
                for m in re.finditer(r'(?:auto \*)?(\w+) =\s*new (\w+)\(', self.body)}
        setters = [(m.group(1), m.group(2), arguments(self.body, m.end() - 1)[0])
                   for m in re.finditer(r'(?<![\w)>])([\w\[\]]+)->(' + '|'.join(SETTERS) + r')\(', self.body)]
        for variable, setter, given in setters:
            if setter == 'setObjectName':
                self.variables[variable] = self.value(given[0])
        for variable, (class_name, open_bracket) in made.items():
            if variable not in self.variables:
                continue
            if class_name not in self.helpers.declared:
                continue  # a Qt class: its geometry is set apart, if at all
            parameters = self.helpers.parameters(class_name, self.where)
            given, _ = arguments(self.body, open_bracket)
            for p, e in zip(parameters, given):
                if p == 'geometry':
                    self.give(self.variables[variable], 'geometry', self.value(e))
        for variable, setter, given in setters:
            if setter == 'setObjectName':
                continue
            # What the set-up of an example sets (a caption's own text as its description) is no
            # text of the sources.
            if not re.search(r'QStringLiteral|QLatin1String|fromTwips|uiFont|"', given[0]):
                continue
            table = re.fullmatch(r'\w+\[[A-Za-z_]\w*\]', variable)
            if variable not in self.variables:
                fail(self.where, f'{variable}->{setter}(...) on a control whose objectName this script did not find')
            held = self.variables[variable]
            for k, name in enumerate(held) if table else [(None, held)]:
                self.give(name, SETTERS[setter], self.value(given[0], k))

    def facts(self):
        """The window's objectName, title and geometry and its controls, once every objectName its
        functions use has been read."""
        if set(self.window) != {'object', 'title', 'geometry'}:
            fail(self.where, f'no window set up with a name, a title and a geometry ({self.window})')
        self.check_names_read()
        controls = {name: facts for name, facts in self.controls.items() if facts}
        for name, facts in controls.items():
            if 'geometry' not in facts:
                fail(self.where, f'no place for the control {name}')
        return {**self.window, 'controls': controls}

    def check_names_read(self):
        for role in sorted(set(re.findall(r'names::(\w+)', self.body)) - self.roles_read):
            fail(self.where, f'names::{role} is used in a way this script does not read')


def message(source, where, helpers, function):
    """The arguments of the one call of MessageBoxes::`function` in `source`, by parameter name."""
    parameters = helpers.parameters(function, where)
    found = [given for given in calls(source, function) if len(given) == len(parameters)]
    if len(found) != 1:
        fail(where, f'{len(found)} calls of {function}(...), one expected')
    return dict(zip(parameters, found[0]))


def main_window(app, surface, names, known, translate):
    window = Window(app / 'windows' / 'main_window.cpp', names, known, translate,
                    [(app / 'drawing' / 'surface_content.cpp', 'addSurfaceLabels')])
    body = window.body

    strokes = {}
    parameters = known.parameters('LineWidget', window.where)
    if parameters != ['parent', 'from', 'length', 'colour', 'width', 'style']:
        fail('line_widget.h', f'LineWidget({parameters}): the parameters this script reads are parent, from, length, colour, width, style')
    for match in re.finditer(r'auto \*(\w+) =\s*new LineWidget\(', body):
        given = dict(zip(parameters, arguments(body, match.end() - 1)[0]))
        name = window.variables.get(match.group(1))
        point = re.fullmatch(r'QPoint\((\d+) / 15, (\d+) / 15\)', given['from'])
        length = re.fullmatch(r'(\d+) / 15', given['length'])
        rgb = re.fullmatch(r'QColor\((\d+), (\d+), (\d+)\)', given['colour'])
        named = re.fullmatch(r'Qt::(\w+)', given['colour'])
        style = re.fullmatch(r'Qt::(\w+)', given['style'])
        if not (name and point and length and (rgb or named) and given['width'].isdigit()
                and style and style.group(1) in PEN_STYLES):
            fail(window.where, f'a stroke of the legend this script does not read: {", ".join(given.values())}')
        x, y, width = int(point.group(1)) // 15, int(point.group(2)) // 15, int(given['width'])
        strokes[name] = {
            # As LineWidget places itself: centred on the line, as high as its width.
            'geometry': [x, y - (width - 1) // 2, int(length.group(1)) // 15, width],
            'colour': '#%02x%02x%02x' % tuple(int(c) for c in rgb.groups()) if rgb else named.group(1),
            'style': PEN_STYLES[style.group(1)],
        }
    if not re.search(r'findChild<QWidget \*>\(QLatin1String\((\w+)\.name\)\)->setAccessibleName\(tr\(\1\.text\)\)', body):
        fail(window.where, 'the strokes\' accessible names are no longer set from a table of names and texts')
    # One table names the strokes and the labels lying on the surface.
    for name, text in re.findall(r'\{(names::\w+(?:\[\d+\])?), QT_TR_NOOP\((' + STRING + r')\)\}', body):
        control = window.value(name)
        if control in strokes:
            strokes[control]['name'] = translate(window.context, decode(text))
        elif control in window.controls:
            window.give(control, 'name', translate(window.context, decode(text)))
        else:
            fail(window.where, f'an accessible name for {name}, which is neither a stroke nor a control')
    for name, stroke in strokes.items():
        if 'name' not in stroke:
            fail(window.where, f'no accessible name for the stroke {name}')

    inform = message(body, window.where, known, 'inform')
    title = re.fullmatch(r'((?:QStringLiteral|tr)\(.*\))\.arg\(example\.number\)', inform['title'], re.S)
    text = split_top(inform['text'], '+')
    if not (title and len(text) == 3 and text[0] in ('exampleText(example.messageIntro)', 'exampleText(example.messageIntro, example.number)') and text[2] == 'caption2'
            and re.search(r'const QString caption2 = exampleText\(example\.caption2\);', body)):
        fail(window.where, f'the explanation is no longer the example\'s title number, its introduction and its second caption: {inform}')
    ask = message(body, window.where, known, 'ask')
    if ask['question'] != 'exampleText(example.question)':
        fail(window.where, f'the set-up\'s question is no longer the example\'s: {ask["question"]}')

    # The surface's description follows what it shows; the page starts, as the window does, empty.
    empty = re.search(r'QString MainWindow::describeSurface\(\) const\s*\{\s*if \(m_currentExample < 0\)\s*'
                      r'return ((?:QStringLiteral|tr)\(' + STRING + r'\));', window.source)
    if not empty:
        fail(window.where, 'the surface\'s description before any set-up is no longer read from describeSurface()')
    window.give(names['surface'], 'description', window.value(empty.group(1)))

    facts = window.facts()
    for name in strokes:
        facts['controls'].pop(name, None)

    time_source = surface / 'drawing_surface.cpp'
    prefix = re.search(r'(?:const QString text = |->setText\()(QStringLiteral\(' + STRING + r'\)) \+ QString::number\(\w+\)',
                       time_source.read_text())
    if not prefix:
        fail(time_source.name, 'the time label\'s text is no longer a prefix and the frame number')
    return {
        **facts,
        'strokes': strokes,
        'explanationTitle': window.value(title.group(1)),
        'explanationBreak': window.value(text[1]),
        'questionTitle': window.value(ask['title']),
        'timePrefix': window.value(prefix.group(1)),
    }


def quit_question(app, names, known, translate):
    path = app / 'windows' / 'startup_quit.cpp'
    window = Window(path, names, known, translate)
    ask = message(window.body, path.name, known, 'ask')
    return {'title': window.value(ask['title']), 'question': window.value(ask['question'])}


def about_window(app, names, known, translate):
    return Window(app / 'windows' / 'about_window.cpp', names, known, translate).facts()


def readme_window(app, names, known, translate):
    path = app / 'windows' / 'readme_window.cpp'
    window = Window(path, names, known, translate)
    facts = window.facts()
    compose = re.search(r'QString ReadmeWindow::composeText\(\)\n\{(.*?)\n\}', window.source, re.S)
    if not compose:
        fail(path.name, 'no ReadmeWindow::composeText()')
    compose = compose.group(1)
    # The paragraphs in the order they are declared, which is the order they are joined in; the
    # items of the list are one paragraph of lines.
    blocks = []
    declared = list(re.finditer(r'const QString (\w+)(\[\])? = (.*?);\n', compose, re.S))
    if not declared:
        fail(path.name, 'no paragraphs in composeText()')
    joining = compose[declared[-1].end():]
    order = []
    for match in declared:
        name, array, body = match.groups()
        if name in ('lineBreak', 'paragraphBreak'):
            continue
        lines = [window.value(l) for l in re.findall(r'(?:QStringLiteral|tr)\((?:\s*' + STRING + r')+\)', body)]
        if not lines:
            fail(path.name, f'no text in the read-me paragraph {name}')
        blocks.append(lines if array else [''.join(lines)])
        at = re.search(r'\b' + name + r'\b', joining)
        if not at:
            fail(path.name, f'the read-me paragraph {name} is not joined to the text')
        order.append(at.start())
    if order != sorted(order):
        fail(path.name, 'the read-me paragraphs are no longer joined in the order they are declared')
    return {**facts, 'text': '\n\n'.join('\n'.join(lines) for lines in blocks)}


# Qt's own captions of the buttons of its message boxes: its context and texts.
QT_BUTTONS = ('QPlatformTheme', {'ok': 'OK', 'yes': '&Yes', 'no': '&No'})


def read_catalogue(path):
    """The translations of a Qt Linguist file, {(context, source): translation}: the finished
    ones, as lrelease compiles them (a numerus text by its first form)."""
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise SourceError(f'{path.name}: {error}')
    translations = {}
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
                continue
            # A text one example says its own way (a note such as "example 4"): the page shows the
            # shared one.
            if message.findtext('comment'):
                continue
            forms = [form.text or '' for form in translation.iter('numerusform')]
            text = forms[0] if forms else translation.text or ''
            if text:
                translations[(name, message.findtext('source'))] = text
    return translations


def read_qt_catalogue(lconvert, path):
    """Qt's own compiled catalogue, through lconvert."""
    with tempfile.TemporaryDirectory() as work:
        written = Path(work) / 'qt.ts'
        done = subprocess.run([str(lconvert), '-i', str(path), '-of', 'ts', '-o', str(written)],
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise SourceError(f'{path.name}: lconvert: {done.stderr.strip()}')
        return read_catalogue(written)


def texts_in(app, surface, names, known, translations, qt_translations):
    def translate(context, text):
        return translations.get((context, text), text)
    context, buttons = QT_BUTTONS
    return {
        'main': main_window(app, surface, names, known, translate),
        'quit': quit_question(app, names, known, translate),
        'about': about_window(app, names, known, translate),
        'readme': readme_window(app, names, known, translate),
        # The texts of the example table, English and translated.
        'examples': {source: text for (where, source), text in translations.items() if where == 'quivrel::Examples'},
        'buttons': {role: qt_translations.get((context, text), text) for role, text in buttons.items()},
    }


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    app, surface, catalogues, qt_catalogues, lconvert, output = (Path(a) for a in sys.argv[1:])
    try:
        names = Names(app / 'drawing' / 'object_names.h')
        known = Helpers([*sorted(p for p in app.iterdir() if p.is_dir()), surface])
        languages = {'en': texts_in(app, surface, names, known, {}, {})}
        for catalogue in sorted(catalogues.glob('quivrel_*.ts')):
            language = catalogue.stem.removeprefix('quivrel_')
            # English's own catalogue holds only the plural forms of texts counted with %n, which
            # none of the page's texts is.
            if language == 'en':
                continue
            qt = qt_catalogues / f'qtbase_{language}.qm'
            if not qt.exists():
                raise SourceError(f'{qt}: Qt\'s own texts in {language} are missing (qt6-translations-l10n)')
            languages[language] = texts_in(app, surface, names, known, read_catalogue(catalogue),
                                           read_qt_catalogue(lconvert, qt))
    except (SourceError, OSError) as error:
        sys.exit(f'extract_texts.py: {error}')
    module = ('// Written by web/tools/extract_texts.py from the program\'s sources and catalogues at build time.\n'
              'export default ' + json.dumps(languages, ensure_ascii=False) + ';\n')
    output.write_text(module)


if __name__ == '__main__':
    main()
