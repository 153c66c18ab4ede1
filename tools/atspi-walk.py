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
With --tab the active window is then tabbed round, as a keyboard user does, and what a screen
reader hears at each stop is listed, with whether Tab came back to the first stop.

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
ITEMS = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM,
         pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_ROW_HEADER}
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
            press_escape()  # back to the menu bar
    press_escape()  # out of it
    return menus


def give_keyboard_to(window):
    """Without a window manager no window is active and keys go nowhere: the X window with the
    window's place and size is raised and given the input focus (libX11 through ctypes)."""
    import ctypes
    import ctypes.util

    class Attributes(ctypes.Structure):
        _fields_ = [(n, ctypes.c_int) for n in ("x", "y", "width", "height", "border", "depth")] + [
            ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong)] + [
            (n, ctypes.c_int) for n in ("cls", "bit_gravity", "win_gravity", "backing_store")] + [
            ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
            ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
            ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int)] + [
            (n, ctypes.c_long) for n in ("all_masks", "own_mask", "kept_mask")] + [
            ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    ulong_p = ctypes.POINTER(ctypes.c_ulong)
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ulong_p, ulong_p,
                               ctypes.POINTER(ulong_p), ctypes.POINTER(ctypes.c_uint)]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(Attributes)]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x, y, width, height = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    display = x11.XOpenDisplay(None)
    if not display:
        return False
    root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
    children = ulong_p()
    x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root),
                   ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
    chosen = None
    for i in range(count.value):
        attributes = Attributes()
        x11.XGetWindowAttributes(display, children[i], ctypes.byref(attributes))
        if attributes.map_state == 2 and (attributes.width, attributes.height) == (width, height):
            chosen = children[i]
            if (attributes.x, attributes.y) == (x, y):
                break
    if chosen is not None:
        x11.XRaiseWindow(display, chosen)
        x11.XSetInputFocus(display, chosen, 2, 0)  # RevertToParent, CurrentTime
        x11.XFlush(display)
    return chosen is not None


def focused_objects(node, path="", found=None):
    found = {} if found is None else found
    try:
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            found[path] = node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and showing(child):
                focused_objects(child, path + "/%d" % i, found)
    except Exception:
        pass
    return found


def tab_round(app, limit=80):
    """Presses Tab in the last window shown until the focus comes back to where the first
    press took it: what a screen reader says at each stop, and whether the round closed.
    The stop is the innermost object that took the focus with the press: a tab widget reads
    as focused with its tab bar and the current tab, and a list's current row may keep its
    focused state while the focus is elsewhere."""
    window = None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and showing(child):
            window = child
    if window is None:
        return None, [], False
    if not window.getState().contains(pyatspi.STATE_ACTIVE):
        give_keyboard_to(window)
        time.sleep(0.5)
    heard, first = [], None
    before = focused_objects(window)
    for _ in range(limit):
        pyatspi.Registry.generateKeyboardEvent(0xFF09, None, pyatspi.KEY_SYM)
        time.sleep(0.3)
        now = focused_objects(window)
        # The items of a list, table or tab bar read with it, not as stops of their own.
        new = sorted((p for p in now if p not in before and now[p].getRole() not in ITEMS),
                     key=lambda p: -p.count("/"))
        if not new:
            if first is None and now:  # the window's only stop
                node = now[min(now, key=lambda p: p.count("/"))]
                heard.append("%s \"%s\"" % (node.getRoleName(), (node.name or "").strip()))
                return window.name, heard, True
            heard.append("(the focus stays)")
            return window.name, heard, False
        before = now
        node = now[new[0]]
        if new[0] == first:
            return window.name, heard, True
        if first is None:
            first = new[0]
        heard.append("%s \"%s\"" % (node.getRoleName(), (node.name or "").strip()))
    return window.name, heard, False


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
    parser.add_argument("--tab", action="store_true",
                        help="at the end, Tab round the active window and say what is heard")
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
    tabbed = None
    items = [None] + [text_of(name) for name in args.open]
    for index, item in enumerate(items):
        last = index == len(items) - 1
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
            # The last window is tabbed before its menus are read, which leave the menu bar
            # in keyboard mode.
            if args.tab and last and tabbed is None:
                tabbed = tab_round(app)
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
    if args.tab:
        title, heard, closed = tabbed if tabbed is not None else tab_round(app)
        unnamed = sum(1 for h in heard if h.endswith('""'))
        print("Tab in %s: %d stops, %s, %d without a name" % (
            title, len(heard), "round to the first" if closed else "no round", unnamed))
        for h in heard:
            print("   ", h)


if __name__ == "__main__":
    main()
