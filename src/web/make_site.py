#!/usr/bin/env python3
"""Puts the page together in OUT: the site's own files, the calculator's module and WebAssembly
from BUILD, the window's pictures, icon and help pages, and its translations turned from Qt
Linguist's .ts files into the JSON the page reads; the page's modules are then made one script.
Every path in it is relative, so the folder can be copied to any static web host as it is.

usage: make_site.py SOURCE_ROOT BUILD_DIR OUT
"""

import hashlib
import json
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def translations(ts_file):
    """{context: {English: translation}} of the finished translations of one language."""
    texts = {}
    for context in ElementTree.parse(ts_file).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
                continue
            numerus = translation.findall('numerusform')
            text = numerus[0].text if numerus else translation.text
            if text:
                texts.setdefault(name, {})[message.findtext('source')] = text
    return texts


def bundle(out):
    """The page's modules, the calculator's JavaScript and the page's own texts made one module,
    app.js, by Debian's esbuild: a first visit then waits for one script instead of eight before
    the calculator can start. The 3D view's module stays a file of its own, fetched once the page
    has drawn. What went into app.js leaves the site."""
    esbuild = shutil.which('esbuild')
    if not esbuild:
        sys.exit('make_site.py: esbuild is missing (Debian package esbuild)')
    subprocess.run([esbuild, 'app.js', '--bundle', '--format=esm', '--charset=utf8',
                    '--external:./view3d.js', '--log-level=warning', '--outfile=app.bundle.js',
                    '--metafile=app.meta.json'], cwd=out, check=True)
    inputs = json.loads((out / 'app.meta.json').read_text(encoding='utf-8'))['inputs']
    (out / 'app.meta.json').unlink()
    for name in inputs:
        path = (out / name).resolve()
        if out.resolve() not in path.parents:
            sys.exit(f'make_site.py: the page imports {name}, which is not in the site')
        path.unlink()
    (out / 'app.bundle.js').rename(out / 'app.js')


def main():
    root, build, out = (Path(arg) for arg in sys.argv[1:4])
    if out.exists():
        shutil.rmtree(out)
    shutil.copytree(root / 'src/web/site', out)
    for name in ('calculator.mjs', 'calculator.wasm'):
        shutil.copy2(build / 'src/web' / name, out / name)
    for name in ('Image1.svg', 'Image2.svg', 'extra_dart.svg', 'icon.svg'):
        shutil.copy2(root / 'resources' / name, out / name)
    shutil.copytree(root / 'resources/help', out / 'help')
    for language in ('de', 'fr', 'es'):
        ts_file = root / f'src/platform/languages/translations/hxr4c_{language}.ts'
        (out / 'i18n' / f'{language}.json').write_text(
            json.dumps(translations(ts_file), ensure_ascii=False, sort_keys=True), encoding='utf-8')

    bundle(out)

    # The service worker caches every file; its version changes with any of them, so a new build
    # replaces what a browser keeps.
    files = sorted(str(path.relative_to(out)) for path in out.rglob('*')
                   if path.is_file() and path.name not in ('sw.js', 'files.json'))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    (out / 'files.json').write_text(json.dumps(files, indent=0) + '\n', encoding='utf-8')
    worker = out / 'sw.js'
    worker.write_text(worker.read_text(encoding='utf-8').replace('@SITE_VERSION@', digest.hexdigest()[:16]),
                      encoding='utf-8')


if __name__ == '__main__':
    main()
