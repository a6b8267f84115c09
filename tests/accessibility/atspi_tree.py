"""What a screen reader reads of Make Sorvane's window, through AT-SPI.

Started by atspi-tree.sh inside a D-Bus session of its own on a virtual X
display: starts the program with Qt's Linux accessibility on, listens to the
events Orca listens to, drives the window with xdotool as a user would and
reads the accessibility tree. Checks, for the calendar, its table and the
focus events of each move; for the write notice, one announcement per write;
for the spinners, their values and value events; names without access keys;
for the preview, its window and the structure of its page.

Usage: atspi_tree.py PROGRAM WORK_FOLDER
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = 20  # seconds for anything that should come at once; a loaded machine is slow

program, work = sys.argv[1], sys.argv[2]
events = []  # (type, role, name, detail1) as they came
started = None


def fail(message):
    print(f"AT-SPI: {message}", file=sys.stderr)
    if started is not None:
        started.kill()
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, check, timeout=WAIT):
    """Pumps AT-SPI's events until check() gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"no {what} within {timeout} s")
        time.sleep(0.02)


def keep(event):
    # The names now: a cell's name changes with the month it shows.
    try:
        events.append((event.type, event.source.getRole(), event.source.name, event.detail1))
    except Exception:  # an object already gone
        pass


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, stdout=subprocess.DEVNULL)


def find(root, role, name=None, pattern=None):
    def matches(node):
        if node is None or node.getRole() != role:
            return False
        if name is not None:
            return node.name == name
        return pattern is None or re.fullmatch(pattern, node.name) is not None

    return pyatspi.findDescendant(root, matches)


def focused_cells_after(mark):
    return [name for (kind, role, name, detail) in events[mark:]
            if kind == "object:state-changed:focused" and detail == 1
            and role == pyatspi.ROLE_TABLE_CELL]


def expect_focus(mark, name):
    """After events[mark:], the cell `name` got the focus, and no other cell."""
    cells = wait_for(f"focus on the cell {name!r}",
                     lambda: focused_cells_after(mark) if name in focused_cells_after(mark)
                     else None)
    if cells != [name]:
        fail(f"the cells focused were {cells}, not only {name!r}")


def press(key, name):
    mark = len(events)
    xdotool("key", "--window", window_id, key)
    expect_focus(mark, name)


# Listening before the program starts: Qt sends only the events that a listener has
# registered for, and reads the registry's list as it starts.
for event_type in ("object:state-changed:focused", "object:state-changed:showing",
                   "object:property-change:accessible-value"):
    pyatspi.Registry.registerEventListener(keep, event_type)

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LANG="ja_JP.UTF-8", LC_CTYPE="C.UTF-8")
environment.pop("LC_ALL", None)  # the weekday names come from LANG's Japanese
started = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                           stderr=open(os.path.join(work, "program.log"), "w"))

desktop = pyatspi.Registry.getDesktop(0)
app = wait_for("application on the accessibility bus", lambda: next(
    (a for a in desktop if a is not None and a.get_process_id() == started.pid), None))
frame = wait_for("main window", lambda: find(app, pyatspi.ROLE_FRAME, "Make Sorvane"))
window_id = wait_for("X window", lambda: subprocess.run(
    ["xdotool", "search", "--onlyvisible", "--pid", str(started.pid), "--name", "^Make Sorvane$"],
    capture_output=True, text=True).stdout.split())[0]
xdotool("windowfocus", "--sync", window_id)

# ---- the calendar: a table whose cells get the focus as the day moves ----
table = find(frame, pyatspi.ROLE_TABLE, pattern=r"カレンダー \d+年\d+月")
if table is None:
    fail("no table named カレンダー and its month")
find(frame, pyatspi.ROLE_TEXT, "年").queryComponent().grabFocus()  # entered from the box
mark = len(events)
table.queryComponent().grabFocus()
today = wait_for("a focused day cell", lambda: focused_cells_after(mark))[-1]
if not re.fullmatch(r"\d+月1日 .*", today):  # on the 1st Home would not move
    press("Home", wait_for("the 1st's cell", lambda: next(
        (c.name for c in table if c.name and re.fullmatch(r"\d+月1日 .*", c.name)), None)))

# May 2024 through the boxes, as a screen reader's user may type it in.
for box_name, text in (("年", "2024"), ("月", "5")):
    box = find(frame, pyatspi.ROLE_TEXT, box_name)
    if box is None:
        fail(f"no box {box_name}")
    box.queryEditableText().setTextContents(text)
wait_for("the table named with May 2024", lambda: table.name == "カレンダー 2024年5月")

press("End", "5月31日 金曜日")
press("Home", "5月1日 水曜日")
press("Right", "5月2日 木曜日")
press("Down", "5月9日 木曜日")
press("Left", "5月8日 水曜日")
press("Up", "5月1日 水曜日")

grid = table.queryTable()
if (grid.nRows, grid.nColumns) != (6, 7):
    fail(f"the table has {grid.nRows} x {grid.nColumns} cells, not 6 x 7")
sixth = grid.getAccessibleAt(1, 1)
if sixth.name != "5月6日 月曜日 振替休日":
    fail(f"row 1, column 1 is {sixth.name!r}")
index = grid.getIndexAt(1, 1)
if (grid.getRowAtIndex(index), grid.getColumnAtIndex(index)) != (1, 1):
    fail("the 6th's index does not give its row and column")
headers = [grid.getColumnHeader(column).name for column in range(7)]
if headers != ["日", "月", "火", "水", "木", "金", "土"]:
    fail(f"the column headers are {headers}")

# A click on the 6th.
x, y, width, height = sixth.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
mark = len(events)
xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
expect_focus(mark, "5月6日 月曜日 振替休日")
print(f"calendar: {grid.nRows} x {grid.nColumns} cells, headers {''.join(headers)}, "
      "focus on each move")

# ---- the spinners: spin buttons with their box's value, told on each step ----
spinner = find(frame, pyatspi.ROLE_SPIN_BUTTON, "月の増減")
year_spinner = find(frame, pyatspi.ROLE_SPIN_BUTTON, "年の増減")
if spinner is None or year_spinner is None:
    fail("no spin buttons 年の増減 and 月の増減")
value = spinner.queryValue()
if value.currentValue != 5 or year_spinner.queryValue().currentValue != 2024:
    fail(f"the spinners' values are {year_spinner.queryValue().currentValue} and "
         f"{value.currentValue}, not 2024 and 5")
find(frame, pyatspi.ROLE_TEXT, "月").queryComponent().grabFocus()
for key, expected in (("Up", 6), ("Down", 5)):
    mark = len(events)
    xdotool("key", "--window", window_id, key)
    wait_for(f"the value event of 月の増減 after {key}", lambda: any(
        kind == "object:property-change:accessible-value" and name == "月の増減"
        for (kind, role, name, detail) in events[mark:]))
    if value.currentValue != expected:
        fail(f"月の増減 is {value.currentValue} after {key}, not {expected}")
print("spinners: values 2024 and 5, a value event on each step")

# ---- the write notice: a notification that becomes showing, once per write ----
def notices_after(mark):
    return [name for (kind, role, name, detail) in events[mark:]
            if kind == "object:state-changed:showing" and detail == 1
            and role == pyatspi.ROLE_NOTIFICATION]


mark = len(events)
for page in ("may.htm", "june.htm"):
    before = len(notices_after(mark))
    xdotool("key", "--window", window_id, "ctrl+s")
    dialog = wait_for("save dialog", lambda: find(app, pyatspi.ROLE_DIALOG))
    dialog_ids = wait_for("the save dialog's X window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(started.pid), "--name",
         "^" + re.escape(dialog.name) + "$"], capture_output=True, text=True).stdout.split())
    xdotool("windowfocus", "--sync", dialog_ids[-1])  # the last mapped, the dialog itself
    path = os.path.join(work, page)
    # The name goes in whole: typed key by key, the box's completer would take some.
    name_box = wait_for("the file name box", lambda: find(dialog, pyatspi.ROLE_TEXT,
                                                          pattern=r"ファイル名.*"))
    name_box.queryEditableText().setTextContents(path)
    xdotool("key", "Return")

    def written():
        # On a busy machine the key can come before the dialog takes keys: while the dialog
        # still shows and nothing was written, it is pressed again.
        if not os.path.exists(path) and time.monotonic() > retry_at[0]:
            try:
                showing = dialog.getState().contains(pyatspi.STATE_SHOWING)
            except Exception:  # the dialog's object is gone: it has closed
                showing = False
            if showing:
                xdotool("windowfocus", "--sync", dialog_ids[-1])
                xdotool("key", "Return")
            retry_at[0] = time.monotonic() + 3
        return os.path.exists(path) and len(notices_after(mark)) > before

    retry_at = [time.monotonic() + 3]
    wait_for(f"{path} written and its notice", written)
    xdotool("windowfocus", "--sync", window_id)
end = time.monotonic() + 1  # a second announcement of one write would come at once
while time.monotonic() < end:
    pump()
    time.sleep(0.02)
if notices_after(mark) != ["may.htm を書き出しました", "june.htm を書き出しました"]:
    fail(f"the notices announced were {notices_after(mark)}")
print("notice: one notification per write")

# ---- names without access keys, which come as key bindings ----
named = {}
for role, name in ((pyatspi.ROLE_PUSH_BUTTON, "書き出し"), (pyatspi.ROLE_MENU_ITEM, "書き出し..."),
                   (pyatspi.ROLE_MENU_ITEM, "プレビュー")):
    node = find(frame, role, name)
    if node is None:
        fail(f"no {role.value_nick} named {name!r}")
    named[name] = node.queryAction().getKeyBinding(0)
if named != {"書き出し": "Alt+W", "書き出し...": "W;;Ctrl+S", "プレビュー": "V"}:
    fail(f"the key bindings are {named}")
print("names: without access keys, which are key bindings")

# ---- the preview: a window whose page is headings and tables ----
preview_item = find(frame, pyatspi.ROLE_MENU_ITEM, "プレビュー")
preview_item.queryAction().doAction(0)  # not modal: the call returns at once
preview = wait_for("preview window", lambda: find(app, pyatspi.ROLE_FRAME,
                                                  "プレビュー - Make Sorvane"))
document = wait_for("preview's page", lambda: find(preview, pyatspi.ROLE_DOCUMENT_FRAME))
parts = [(child.getRole(), child.name) for child in document]
if parts[:2] != [(pyatspi.ROLE_HEADING, "2024年 5月"), (pyatspi.ROLE_TABLE, "2024年 5月")]:
    fail(f"the page's parts are {parts}")
month = document[1].queryTable()
headers = [month.getColumnHeader(column).name for column in range(7)]
first = month.getAccessibleAt(0, 3).name
if headers[0] != "日曜日" or first != "1日 水曜日" or (month.nRows, month.nColumns) != (6, 7):
    fail(f"the page's table reads {headers} and {first!r}")


def names(node):
    yield node.name
    for child in node:
        yield from names(child)


read = "|".join(names(document))
if re.search("[\ufdd0-\ufdef\u2028\u2029]", read):
    fail(f"the page reads with separators: {read!r}")
print(f"preview: a frame, {parts[0][1]!r} then a table of {headers[0]} … and {first!r}")

started.terminate()
started.wait(timeout=WAIT)
