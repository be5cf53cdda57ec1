#!/usr/bin/python3
"""The preview page as a screen reader reads it, through AT-SPI.

Run inside a session bus and an X server (dbus-run-session, tests/with-display): starts the
AT-SPI bus and Lumetrix with Qt's accessibility bridge on (and nothing else: the program
itself must ask the web engine for the page's accessibility), shows the preview page through
its tab's own action, and looks under the main window for a frame named "预览" holding the web
document with the page's text box, button and links. Exits 0 when found, 1 otherwise.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "main"))
import atspi_tree  # noqa: E402  (the bus, the program and the walk, shared)

PREVIEW_TAB = 4


def find_all(node, accept, depth=0, found=None):
    found = [] if found is None else found
    if depth > 40:
        return found
    try:
        count = node.childCount
    except Exception:
        return found
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if accept(child):
                found.append(child)
        except Exception:
            continue
        find_all(child, accept, depth + 1, found)
    return found


def main():
    # The program itself must ask the web engine for the page's accessibility.
    with atspi_tree.running(sys.argv[1], drop=("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY",)) \
            as (pyatspi, app):
        tabs = atspi_tree.wait_for("six page tabs", lambda: (lambda t: t if len(t) == 6 else None)(
            atspi_tree.page_tabs(app, pyatspi)))
        try:
            tabs[PREVIEW_TAB].queryAction().doAction(0)
        except Exception:
            pass  # answers late while the web view starts

        main_window = app.getChildAtIndex(0)

        def document():
            frames = find_all(main_window, lambda n: n.getRole() == pyatspi.ROLE_FRAME
                              and n.name == "预览")
            for frame in frames:
                docs = find_all(frame, lambda n: n.getRole() == pyatspi.ROLE_DOCUMENT_WEB)
                if docs:
                    return docs[0]
            return None

        wanted = [
            (pyatspi.ROLE_TEXT, "单行文本框预览."),
            (pyatspi.ROLE_TEXT, "多行文本框预览."),
            (pyatspi.ROLE_PUSH_BUTTON, "Button"),
            (pyatspi.ROLE_LINK, "关于 Lumetrix"),
        ]

        def missing(doc):
            return [f"no {pyatspi.Role(role)} named {name!r} in the page" for role, name in wanted
                    if not find_all(doc, lambda n, r=role, m=name: n.getRole() == r
                                    and n.name == m)]

        # The document is there before the page has loaded into it: its content is waited
        # for too, and what is still missing at the end is the fault.
        last = {"doc": None, "faults": ["no web document under a frame named 预览"]}

        def whole_page():
            doc = document()
            if doc is None:
                return None
            last["doc"], last["faults"] = doc, missing(doc)
            return doc if not last["faults"] else None

        try:
            atspi_tree.wait_for("the page's boxes, button and link", whole_page, timeout=60)
        except TimeoutError:
            pass
        faults = last["faults"]
        if last["doc"] is not None:
            print(f"document {last['doc'].name!r}: {last['doc'].childCount} children")
        for fault in faults:
            print("FAULT:", fault)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
