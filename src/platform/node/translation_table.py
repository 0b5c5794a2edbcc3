#!/usr/bin/env python3
"""Writes the program's translations (Qt Linguist .ts files) as a C++ table, for the builds that
have no Qt to read the compiled ones: translation_table.py OUTPUT.cpp hxr4c_de.ts ..."""

import sys
import xml.etree.ElementTree as ET


def literal(text):
    # Octal escapes end after three digits, so a digit that follows cannot join them.
    out = []
    for byte in text.encode('utf-8'):
        c = chr(byte)
        if c in '"\\?' or byte < 0x20 or byte >= 0x7f:
            out.append('\\%03o' % byte)
        else:
            out.append(c)
    return '"' + ''.join(out) + '"'


def main():
    output, sources = sys.argv[1], sys.argv[2:]
    rows = []
    for source in sources:
        language = source.rsplit('_', 1)[1].split('.')[0]
        for context in ET.parse(source).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                translation = message.find('translation')
                kind = translation.get('type')
                # What lrelease leaves out: texts gone from the program, and empty translations.
                if kind in ('vanished', 'obsolete') or not translation.text:
                    continue
                rows.append((language, name, message.findtext('source'), translation.text))
    rows.sort()
    with open(output, 'w', encoding='utf-8') as out:
        out.write('// Written by translation_table.py from the .ts files; not kept in the repository.\n')
        out.write('#include "platform/node/plain_translation.h"\n\n')
        out.write('namespace hxr4c {\n\n')
        out.write('const TranslatedText kTranslatedTexts[] = {\n')
        for row in rows:
            out.write('    {%s},\n' % ', '.join(literal(part) for part in row))
        out.write('};\n\n')
        out.write('const std::size_t kTranslatedTextCount = %d;\n\n' % len(rows))
        out.write('}  // namespace hxr4c\n')


main()
