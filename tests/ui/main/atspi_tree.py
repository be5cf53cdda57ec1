#!/usr/bin/python3
"""Lumetrix as a screen reader sees it, through AT-SPI.

Run inside a session bus and an X server (dbus-run-session, tests/with-display): starts the AT-SPI bus,
starts Lumetrix with Qt's accessibility bridge on, then shows each page through the page
tabs' own action and checks the controls shown: every push button, edit box, spin box, check
box and radio button has a name, no two share one, and some fields are described by their
hints; the page tabs are named by their captions without leading blanks; the credit marquee ticks without announcing itself. Exits 0 when all hold, 1 with the faults listed otherwise.
"""

import contextlib
import os
import subprocess
import sys
import time

TIMEOUT = 60  # seconds for the bus and the program to come up

NAMED_ROLES = None  # filled after pyatspi is loaded

# (page, accessible name of a control, its description)
DESCRIBED = [
    (0, "滚动条亮边框颜色", "设置指定滚动条亮边框颜色。"),
    (0, "从屏幕取色：滚动条基准颜色", "单击可以全屏捕获颜色。"),
    (1, "字体大小", "设置字体大小（单位pt）。"),
    (1, "背景颜色", "设置所用背景颜色，双击可以设置为透明颜色。"),
    (2, "字体大小", "设置字体大小值（单位pt）。"),
    (2, "字体粗细", "设置字体的粗细方式。"),
    (3, "选择颜色：超级链接未被访问前样式", "单击可以选择颜色。"),
    (3, "鼠标悬停时样式：字体装饰", "设置字体修饰方式。"),
    (4, "背景颜色", "设置预览时的背景颜色。"),
    (5, "复制", "复制代码到系统剪贴板。"),
]

TAB_NAMES = ["滚动条", "按钮", "文本框", "超级链接", "预览", "全部代码"]


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    raise TimeoutError(what)


def find_app(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Lumetrix":
            return app
    return None


@contextlib.contextmanager
def running(program, drop=()):
    """Starts the AT-SPI bus and then the program with Qt's accessibility bridge on (without
    the environment variables in drop); yields pyatspi and the program's application node,
    and stops both on leaving."""
    processes = []
    try:
        processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        for name in drop:
            env.pop(name, None)
        # The bus must answer before the program and this script connect to it.
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0)

        import pyatspi
        processes.append(subprocess.Popen([program], env=env))
        yield pyatspi, wait_for("Lumetrix on the accessibility bus", lambda: find_app(pyatspi))
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def walk(node, visit, pyatspi, depth=0):
    """Visits the nodes shown below node; web documents (the preview's own page) are not the
    program's controls and are left out. A node that does not answer in time (the web view
    starting) is passed over; the checks then miss its controls and say so."""
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if child.getRole() in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME):
                continue
            visit(child)
        except Exception:
            continue
        if depth < 40:
            walk(child, visit, pyatspi, depth + 1)


def page_tabs(app, pyatspi):
    tabs = []
    walk(app, lambda n: tabs.append(n) if n.getRole() == pyatspi.ROLE_PAGE_TAB else None,
         pyatspi)
    return tabs


def shown_places(app, pyatspi):
    places = set()

    def add(node):
        if node.getRole() in NAMED_ROLES:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            places.add((node.getRole(), box.x, box.y))
    walk(app, add, pyatspi)
    return frozenset(places)


def check_page(app, page, pyatspi, faults):
    controls = []
    walk(app, lambda n: controls.append(n) if n.getRole() in NAMED_ROLES else None, pyatspi)
    if not controls:
        faults.append(f"page {page + 1}: no controls found")
    seen = {}
    for control in controls:
        role = control.getRoleName()
        name = control.name
        if not name.strip():
            faults.append(f"page {page + 1}: a {role} without a name")
            continue
        if name in seen:
            faults.append(f"page {page + 1}: two controls named {name!r}")
        seen[name] = control
    for want_page, name, description in DESCRIBED:
        if want_page != page:
            continue
        control = seen.get(name)
        if control is None:
            faults.append(f"page {page + 1}: no control named {name!r}")
        elif control.description != description:
            faults.append(f"page {page + 1}: {name!r} is described as "
                          f"{control.description!r}, not {description!r}")
    return len(controls)


def repeated_name_changes(pyatspi, app, seconds):
    """The objects of the program that change their name again and again while the marquee
    ticks (five times a second): each change would be read out. A status text that comes
    once (the preview's "完毕") is news, not noise."""
    from gi.repository import GLib
    sources = []  # [object, changes, last name]

    def on_change(event):
        try:
            if event.source.getApplication() != app:
                return
            for entry in sources:
                if entry[0] == event.source:
                    entry[1] += 1
                    entry[2] = event.source.name
                    return
            sources.append([event.source, 1, event.source.name])
        except Exception:  # an object gone meanwhile
            pass

    kind = "object:property-change:accessible-name"
    pyatspi.Registry.registerEventListener(on_change, kind)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_change, kind)
    return [(changes, name) for _, changes, name in sources if changes >= 3]


def main():
    with running(sys.argv[1]) as (pyatspi, app):
        global NAMED_ROLES
        NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TEXT,
                       pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_CHECK_BOX,
                       pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PASSWORD_TEXT}
        tabs = wait_for("six page tabs", lambda: (lambda t: t if len(t) == 6 else None)(
            page_tabs(app, pyatspi)))

        faults = []
        # The tabs are spoken by their captions without the blanks that place two of them.
        names = [tab.name for tab in tabs]
        if names != TAB_NAMES:
            faults.append(f"page tabs named {names!r}, not {TAB_NAMES!r}")
        last = None
        for page, tab in enumerate(tabs):
            try:
                tab.queryAction().doAction(0)
            except Exception:
                pass  # the preview page answers late while its web view starts
            # The page is shown when the controls shown are other than the last page's
            # (by place: names may be what is missing).
            snapshot = wait_for(f"page {page + 1} shown",
                                lambda: (lambda now: now if now and now != last else None)(
                                    shown_places(app, pyatspi)), timeout=60)
            last = snapshot
            count = check_page(app, page, pyatspi, faults)
            print(f"page {page + 1} {tab.name!r}: {count} controls")
        for changes, name in repeated_name_changes(pyatspi, app, 2.0):
            faults.append(f"{changes} name changes in 2 s, the last {name!r}")
        for fault in faults:
            print("FAULT:", fault)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
