#!/usr/bin/python3
"""Reads Vantrel as a screen reader does, over the desktop's accessibility bus (AT-SPI).

Walks the tree of the running program's windows and counts the interactive objects (buttons,
check and radio boxes, edits, spin boxes, combo boxes, sliders, lists, trees, tables, tabs, menu
items), those without a name of their own and those whose name is the title of the group box
around them. With --open it first opens the given dialogs through their menu items, as a user
of the keyboard would (the item's default action), and reads each.

Run it inside the session of the program, for instance:

    dbus-run-session -- sh -c 'Xvfb :7 & export DISPLAY=:7 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;
        build/test/bin/vantrel --no-splash & sleep 4;
        python3 tools/atspi-walk.py --open "Preferences..." --open "Add Profile"'

--open also presses a button ("Best Fit", the tool bar's "Calculator"), and --open tab:NAME
chooses a tab page of an open window ("--open ICQ --open tab:Search", the ICQ search page).
A name of the form Text.KEY is the program's text KEY in the language of --texts FILE (the
language's lang.ini), so that one command line serves every language:

    --texts data/Text/Deutsch/lang.ini --open Text.Preferences

Each window's menu bar is read with its menus open: every menu is opened in turn, as F10 and
the arrow keys open it, its items (and those of its submenus, opened likewise) are read and
counted, and it is closed with Escape. A line per menu gives its items with and without a name.

Debian: at-spi2-core, python3-pyatspi. Not part of the tests.
"""
import argparse
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU,
}
GROUPS = {pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING, pyatspi.ROLE_FILLER}


def labelled(node):
    try:
        return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for r in node.getRelationSet())
    except Exception:
        return False


def walk(node, groups, counts, path):
    try:
        role, name = node.getRole(), (node.name or "").strip()
        states = node.getState()
    except Exception:
        return
    if not states.contains(pyatspi.STATE_SHOWING) and role not in (pyatspi.ROLE_MENU_ITEM,
                                                                    pyatspi.ROLE_MENU):
        return
    here = path + "/" + (name or node.getRoleName()) + "#%d" % node.getIndexInParent()
    focusable_blank = (role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_UNKNOWN)
                       and states.contains(pyatspi.STATE_FOCUSABLE) and not name
                       and node.childCount <= 1)
    if (role in INTERACTIVE and states.contains(pyatspi.STATE_ENABLED)) or focusable_blank:
        if here in counts["seen"]:
            return
        counts["seen"].add(here)
        counts["interactive"] += 1
        value_named = role == pyatspi.ROLE_COMBO_BOX and not labelled(node)
        if not name or focusable_blank or value_named:
            counts["unnamed"].append(here)
        elif name in groups and role not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
            counts["borrowing"].append(here)
    inner = groups + [name] if role in GROUPS and name else groups
    # The items of a closed menu are read as when it opens; its submenus likewise.
    for i in range(min(node.childCount, 2000)):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, inner, counts, here)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and (app.name or "").lower().startswith("vantrel"):
            return app
    return None


def find(node, name, roles):
    try:
        if (node.name or "").replace("&", "").startswith(name) and node.getRole() in roles:
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), name, roles)
            if found:
                return found
    except Exception:
        pass
    return None


def find_role(node, roles):
    try:
        if node.getRole() in roles:
            return node
        for i in range(node.childCount):
            found = find_role(node.getChildAtIndex(i), roles)
            if found:
                return found
    except Exception:
        pass
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def popup_of(item):
    for i in range(item.childCount):
        child = item.getChildAtIndex(i)
        if child is not None and child.getRole() in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU):
            return child
    return None


def press_escape():
    pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)
    time.sleep(0.3)


def read_menu(item, counts, path, menus):
    """Opens the menu of a menu bar item or submenu item, reads it and closes it again."""
    title = path + "/" + (item.name or "?")
    if not item.getState().contains(pyatspi.STATE_ENABLED):
        menus.append((title, "disabled", None))
        return
    pyatspi.setTimeout(800, 800)
    try:
        item.queryAction().doAction(0)
    except Exception:
        pass
    pyatspi.setTimeout(25000, 25000)
    time.sleep(0.5)
    popup = popup_of(item)
    if popup is None or not showing(popup):
        menus.append((title, None, None))
        return
    walk(popup, [], counts, title)
    named = unnamed = 0
    for i in range(popup.childCount):
        child = popup.getChildAtIndex(i)
        if child is None or child.getRole() == pyatspi.ROLE_SEPARATOR:
            continue
        if (child.name or "").strip():
            named += 1
        else:
            unnamed += 1
    menus.append((title, named, unnamed))
    for i in range(popup.childCount):
        child = popup.getChildAtIndex(i)
        if child is not None and popup_of(child) is not None:
            read_menu(child, counts, title, menus)
            if not showing(popup):  # Escape closed more than the submenu
                break
    if showing(popup):
        press_escape()


def read_menus(window, counts):
    bar = find_role(window, {pyatspi.ROLE_MENU_BAR})
    menus = []
    if bar is None:
        return menus
    for i in range(bar.childCount):
        item = bar.getChildAtIndex(i)
        if item is not None and showing(item):
            read_menu(item, counts, "", menus)
            press_escape()  # out of the menu bar
    return menus


def report(title, counts):
    print("%s: %d interactive, %d without a name, %d borrowing a name" % (
        title, counts["interactive"], len(counts["unnamed"]), len(counts["borrowing"])))
    for p in counts["unnamed"]:
        print("   no name:", p)
    for p in counts["borrowing"]:
        print("   borrowed:", p)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--open", action="append", default=[],
                        help="the text of a menu item (or a button) that opens a dialog; "
                             "tab:NAME chooses a tab page; Text.KEY is a text of --texts")
    parser.add_argument("--texts", help="the lang.ini of the program's language")
    args = parser.parse_args()
    texts = {}
    if args.texts:
        with open(args.texts, encoding="utf-8-sig") as table:
            for line in table:
                key, _, text = line.rstrip("\r\n").partition("=")
                texts[key.strip()] = text.replace("&", "")

    def text_of(name):
        if name.startswith("Text."):
            return texts.get(name, name)
        if name.startswith("tab:Text."):
            return "tab:" + texts.get(name[4:], name[4:])
        return name

    app = None
    for _ in range(40):
        app = program()
        if app is not None and app.childCount:
            break
        time.sleep(0.5)
    if app is None:
        sys.exit("the program is not on the accessibility bus")
    total = {"interactive": 0, "unnamed": [], "borrowing": []}
    seen = set()
    for item in [None] + [text_of(name) for name in args.open]:
        if item is not None:
            # A menu item, else a button of a window (Best Fit, a tool button); "tab:NAME"
            # chooses the tab page NAME of an open window, which is then read again.
            if item.startswith("tab:"):
                item = item[4:]
                entry = find(app, item, {pyatspi.ROLE_PAGE_TAB})
                seen.clear()
            else:
                entry = find(app, item, {pyatspi.ROLE_MENU_ITEM})
                if entry is None:
                    entry = find(app, item, {pyatspi.ROLE_PUSH_BUTTON})
            if entry is None:
                print("no menu item or button", item)
                continue
            # A dialog runs its own loop inside the action: the call's answer waits for it to
            # close, so it is not awaited; the tree is read meanwhile.
            pyatspi.setTimeout(800, 800)
            try:
                entry.queryAction().doAction(0)
            except Exception:
                pass
            pyatspi.setTimeout(25000, 25000)
            time.sleep(2)
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            title = window.name or "window"
            if title in seen or not window.getState().contains(pyatspi.STATE_SHOWING):
                continue
            seen.add(title)
            counts = {"interactive": 0, "unnamed": [], "borrowing": [], "seen": set()}
            walk(window, [], counts, "")
            # A page tree (Preferences): each page is chosen in turn and read.
            tree = find_role(window, {pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE})
            if tree is not None:
                # As the keyboard does it: the focus in the tree, then Down from page to page.
                tree.queryComponent().grabFocus()
                time.sleep(0.3)
                for _ in range(12):
                    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)
                    time.sleep(0.4)
                    walk(window, [], counts, "")
            menus = read_menus(window, counts)
            report(title, counts)
            for menu, named, unnamed in menus:
                if named == "disabled":
                    print("   menu %s: disabled" % menu)
                elif named is None:
                    print("   menu %s: did not open" % menu)
                else:
                    print("   menu %s: %d items, %d without a name" % (menu, named + unnamed,
                                                                      unnamed))
            total["interactive"] += counts["interactive"]
            total["unnamed"] += counts["unnamed"]
            total["borrowing"] += counts["borrowing"]
    print("all: %d interactive, %d without a name, %d borrowing a name" % (
        total["interactive"], len(total["unnamed"]), len(total["borrowing"])))


if __name__ == "__main__":
    main()
