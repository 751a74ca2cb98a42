#!/usr/bin/env python3
"""Carries translations over to where lupdate now puts their texts.

Run by `make translations` after lupdate has updated each translations/tavrel_<language>.ts
from the sources. A text lupdate finds in a window's context (or in "Tavrel") that has no
translation yet takes the translation the file already gives the same French text elsewhere:
first in the shared context "Tavrel", where every text used to be, then in any other context.
A text of several lines (a memo, a warning, a hint, looked up as one sentence whose lines are
joined with "\\n") that has none takes, in this order, the translation of the same sentence
written on one line, or the translations of its lines joined into one sentence; a joined
sentence is left "unfinished" for a translator to read again. An entry lupdate marked as
vanished or obsolete whose French text lives on elsewhere, or is a line of a text now looked
up whole, is removed; the others stay, as the translator's memory of a text that changed. A count
("%n mesures", numerus) takes the translation of its "%1" form; a text built as a prefix and
a number ("Nombre de mesures = %1") takes the prefix's; both are left "unfinished".

The step is idempotent: run again, it changes nothing. It writes plain XML; lupdate, run
after it, writes the file again in its own layout.

Usage: carry-over-translations.py FILE.ts...
"""

import re
import sys
import xml.etree.ElementTree as ET

SHARED = "Tavrel"
GONE = ("vanished", "obsolete")


def translation_of(message):
    """The translation's text (numerus forms joined by a NUL), or None when empty."""
    translation = message.find("translation")
    if translation is None:
        return None
    forms = translation.findall("numerusform")
    if forms:
        text = "\0".join(form.text or "" for form in forms)
        return text if text.strip("\0") else None
    return translation.text or None


def is_gone(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") in GONE


def simplified(text):
    """Runs of plain spaces as one, none at the ends; non-breaking spaces are kept."""
    return re.sub(" +", " ", text).strip(" ")


def joined_lines(french, known, used):
    """The translations of a multi-line text's lines as one sentence, or None.

    A line that starts a list item ("* "), or the line after one that ends with a colon,
    begins a paragraph of its own, and a blank line stays: those breaks are the text's, not
    the layout's.
    """
    lines = french.split("\n")
    out, current = [], None
    for n, line in enumerate(lines):
        stripped = line.strip()
        if not stripped:
            if current is not None:
                out.append(current)
            out.append("")
            current = None
            continue
        piece = line if line in known else stripped
        translated = known.get(piece)
        if translated is None or "\0" in translated:
            return None
        used.add(piece)
        previous = lines[n - 1].strip() if n else ""
        if current is None or stripped.startswith("* ") or previous.endswith(":"):
            if current is not None:
                out.append(current)
            current = simplified(translated)
        else:
            current = simplified(current + " " + translated)
    if current is not None:
        out.append(current)
    return "\n".join(out)


def set_translation(message, text, finished):
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    forms = translation.findall("numerusform")
    if forms:
        values = text.split("\0")
        for n, form in enumerate(forms):
            form.text = values[min(n, len(values) - 1)]
    else:
        translation.text = text
    if finished:
        translation.attrib.pop("type", None)
    else:
        translation.set("type", "unfinished")


def carry_over(path):
    tree = ET.parse(path)
    root = tree.getroot()
    shared, elsewhere, finished = {}, {}, {}
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source")
            text = translation_of(message)
            if source is None or text is None:
                continue
            done = message.find("translation").get("type") != "unfinished"
            if name == SHARED:
                shared.setdefault(source, text)
            else:
                elsewhere.setdefault(source, text)
            finished[(source, text)] = finished.get((source, text), False) or done
    known = dict(elsewhere)
    known.update(shared)
    one_line = {" ".join(source.split()): source for source in known}

    alive, used = set(), set()
    for context in root.findall("context"):
        for message in context.findall("message"):
            if is_gone(message):
                continue
            source = message.findtext("source")
            alive.add(source)
            if translation_of(message) is not None or source is None:
                continue
            if source in known:
                text = known[source]
                set_translation(message, text, finished.get((source, text), False))
            elif message.get("numerus") == "yes" and source.replace("%n", "%1") in known:
                # A count that was written "%1 …": each form from it, for a translator to
                # give the singular its own.
                text = known[source.replace("%n", "%1")].replace("%1", "%n")
                set_translation(message, text, False)
                used.add(source.replace("%n", "%1"))
            elif "%1" in source and source.split("%1")[0] in known and \
                    not re.search("[^\\W\\d_]{3}", source.split("%1", 1)[1]):
                # A text that was its number's prefix ("Nombre de mesures = " + number), now
                # one text with "%1" in it: the prefix's translation, then the number and
                # what follows it (a unit).
                before, after = source.split("%1", 1)
                set_translation(message, known[before] + "%1" + after, False)
                used.add(before)
            elif "\n" in source:
                whole = one_line.get(" ".join(source.split()))
                if whole is not None:
                    text = known[whole]
                    set_translation(message, text, finished.get((whole, text), False))
                    used.add(whole)
                else:
                    pieces = set()
                    text = joined_lines(source, known, pieces)
                    if text is not None:
                        set_translation(message, text, False)
                        used |= pieces

    # The lines of a text now looked up whole are its old fragments: their entries go.
    fragments = {piece for source in alive if source and "\n" in source
                 for line in source.split("\n") for piece in (line, line.strip())}
    for context in root.findall("context"):
        for message in context.findall("message"):
            if is_gone(message) and message.findtext("source") in alive | used | fragments:
                context.remove(message)
        if not context.findall("message"):
            root.remove(context)
    tree.write(path, encoding="utf-8", xml_declaration=True)


def main(paths):
    for path in paths:
        carry_over(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
