#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Sends a running Quorvane the out-of-range requests any client on the
accessibility bus may send to its tables and texts, and checks that each is
answered or refused while the program keeps running and its inputs keep
their text.

Usage: atspi_requests.py PID
"""
import os
import sys
import time

import dbus

INT_MAX = 2**31 - 1
ACCESSIBLE = "org.a11y.atspi.Accessible"
TABLE = "org.a11y.atspi.Table"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
# An answer that takes longer than this is a hang; a plain one takes
# milliseconds.
PATIENCE = 20


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = launcher.GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def program_name(bus, pid, deadline):
    """The program's name on the bus, once it has registered there."""
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    while time.time() < deadline:
        for name in daemon.ListNames(dbus_interface="org.freedesktop.DBus"):
            if not name.startswith(":"):
                continue
            try:
                if daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus") == pid:
                    root = bus.get_object(name, ROOT, introspect=False)
                    if root.GetChildCount(dbus_interface=ACCESSIBLE, timeout=5) > 0:
                        return name
            except dbus.DBusException:
                pass
        time.sleep(0.2)
    return None


def find_parts(bus, name):
    """Paths of the objects with a table and with an editable text."""
    tables, texts = [], []
    pending = [ROOT]
    seen = set()
    while pending:
        path = pending.pop()
        if path in seen:
            continue
        seen.add(path)
        obj = bus.get_object(name, path, introspect=False)
        interfaces = obj.GetInterfaces(dbus_interface=ACCESSIBLE, timeout=5)
        if TABLE in interfaces:
            tables.append(path)
            continue  # its cells are not searched
        if EDITABLE in interfaces:
            texts.append(path)
        for child_name, child_path in obj.GetChildren(dbus_interface=ACCESSIBLE, timeout=5):
            if child_name == name:
                pending.append(str(child_path))
    return tables, texts


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    return True


class Probe:
    def __init__(self, bus, name, pid):
        self.bus, self.name, self.pid = bus, name, pid
        self.faults = []

    def send(self, path, interface, method, signature, *args):
        what = "%s %s.%s%s" % (path, interface.rsplit(".", 1)[1], method, tuple(args))
        if self.faults and not alive(self.pid):
            return None
        obj = self.bus.get_object(self.name, path, introspect=False)
        started = time.time()
        answer = None
        try:
            answer = obj.get_dbus_method(method, interface)(*args, signature=signature, timeout=PATIENCE)
        except dbus.DBusException as error:
            # A refusal is an answer; no answer at all is not.
            if "NoReply" in (error.get_dbus_name() or "") or not alive(self.pid):
                self.faults.append("%s: %s" % (what, error.get_dbus_name()))
        if not alive(self.pid):
            self.faults.append("%s: the program ended" % what)
            return None
        if time.time() - started > PATIENCE / 2:
            self.faults.append("%s: answered after %.0f s" % (what, time.time() - started))
        return answer

    def text_of(self, path):
        return self.send(path, TEXT, "GetText", "ii", 0, -1)

    def expect(self, what, answer, wanted):
        if alive(self.pid) and not wanted(answer):
            self.faults.append("%s: unexpected answer %r" % (what, answer))

    def tables(self, path):
        i = dbus.Int32
        # What the guard passes on still reaches the table.
        self.expect("%s first cell's extent" % path,
                    self.send(path, TABLE, "GetRowExtentAt", "ii", i(0), i(0)), lambda a: a == 1)
        self.expect("%s first cell" % path, self.send(path, TABLE, "GetAccessibleAt", "ii", i(0), i(0)),
                    lambda a: a is not None and str(a[1]) != "/org/a11y/atspi/null")
        for method, signature, args in [
            ("GetRowExtentAt", "ii", (INT_MAX, INT_MAX)),
            ("GetColumnExtentAt", "ii", (INT_MAX, INT_MAX)),
            ("GetRowExtentAt", "ii", (-1, -1)),
            ("IsSelected", "ii", (INT_MAX, INT_MAX)),
            ("IsSelected", "ii", (-1, 0)),
            ("GetRowColumnExtentsAtIndex", "i", (INT_MAX,)),
            ("GetRowColumnExtentsAtIndex", "i", (-1,)),
            ("GetAccessibleAt", "ii", (INT_MAX, INT_MAX)),
            ("GetIndexAt", "ii", (INT_MAX, -1)),
            ("GetRowAtIndex", "i", (INT_MAX,)),
            ("GetColumnAtIndex", "i", (INT_MAX,)),
            ("GetRowHeader", "i", (INT_MAX,)),
            ("GetColumnHeader", "i", (INT_MAX,)),
            ("GetRowDescription", "i", (INT_MAX,)),
            ("GetColumnDescription", "i", (-1,)),
            ("IsRowSelected", "i", (INT_MAX,)),
            ("IsColumnSelected", "i", (-1,)),
            ("AddRowSelection", "i", (INT_MAX,)),
            ("RemoveColumnSelection", "i", (-1,)),
        ]:
            self.send(path, TABLE, method, signature, *map(i, args))
        # Just past the last cell: the index a client computes from the
        # row and column counts.
        rows = self.send(path, PROPERTIES, "Get", "ss", TABLE, "NRows")
        columns = self.send(path, PROPERTIES, "Get", "ss", TABLE, "NColumns")
        if rows is not None and columns is not None:
            self.send(path, TABLE, "GetRowColumnExtentsAtIndex", "i", i(int(rows) * int(columns)))
            self.send(path, TABLE, "IsSelected", "ii", i(int(rows)), i(int(columns)))

    def texts(self, path):
        i = dbus.Int32
        before = self.text_of(path)
        if before:
            self.expect("%s extents of its first character" % path,
                        self.send(path, TEXT, "GetRangeExtents", "iiu", i(0), i(1), dbus.UInt32(0)),
                        lambda a: a is not None and a[2] > 0 and a[3] > 0)
        for interface, method, signature, args in [
            (EDITABLE, "InsertText", "isi", (i(INT_MAX), "9", i(1))),
            (EDITABLE, "InsertText", "isi", (i(-1), "9", i(1))),
            (EDITABLE, "DeleteText", "ii", (i(-5), i(INT_MAX))),
            (EDITABLE, "DeleteText", "ii", (i(INT_MAX), i(0))),
            (EDITABLE, "CopyText", "ii", (i(-5), i(INT_MAX))),
            (EDITABLE, "CutText", "ii", (i(INT_MAX), i(INT_MAX))),
            (EDITABLE, "PasteText", "i", (i(INT_MAX),)),
            (TEXT, "GetRangeExtents", "iiu", (i(0), i(INT_MAX), dbus.UInt32(0))),
            (TEXT, "GetRangeExtents", "iiu", (i(-INT_MAX), i(INT_MAX), dbus.UInt32(1))),
            (TEXT, "GetCharacterExtents", "iu", (i(INT_MAX), dbus.UInt32(0))),
            (TEXT, "GetText", "ii", (i(INT_MAX), i(-INT_MAX))),
            (TEXT, "GetTextAtOffset", "iu", (i(INT_MAX), dbus.UInt32(0))),
            (TEXT, "GetTextBeforeOffset", "iu", (i(-INT_MAX), dbus.UInt32(3))),
            (TEXT, "GetTextAfterOffset", "iu", (i(INT_MAX), dbus.UInt32(2))),
            (TEXT, "GetStringAtOffset", "iu", (i(INT_MAX), dbus.UInt32(1))),
            (TEXT, "GetCharacterAtOffset", "i", (i(INT_MAX),)),
            (TEXT, "GetAttributeRun", "ib", (i(INT_MAX), True)),
            (TEXT, "GetAttributes", "i", (i(-1),)),
            (TEXT, "SetCaretOffset", "i", (i(INT_MAX),)),
            (TEXT, "SetSelection", "iii", (i(INT_MAX), i(-5), i(INT_MAX))),
            (TEXT, "AddSelection", "ii", (i(INT_MAX), i(-INT_MAX))),
            (TEXT, "GetSelection", "i", (i(INT_MAX),)),
            (TEXT, "RemoveSelection", "i", (i(INT_MAX),)),
            (TEXT, "ScrollSubstringTo", "iiu", (i(-5), i(INT_MAX), dbus.UInt32(0))),
        ]:
            self.send(path, interface, method, signature, *args)
        after = self.text_of(path)
        if alive(self.pid) and before != after:
            self.faults.append("%s: its text changed from %r to %r" % (path, before, after))


def main():
    pid = int(sys.argv[1])
    bus = a11y_bus()
    name = program_name(bus, pid, time.time() + 30)
    if not name:
        print("the program did not appear on the accessibility bus")
        return 1
    tables, texts = find_parts(bus, name)
    probe = Probe(bus, name, pid)
    if not any(probe.text_of(path) for path in texts):
        print("no text of the window has any text to read")
        return 1
    if not tables or not texts:
        print("found %d tables and %d editable texts; expected both" % (len(tables), len(texts)))
        return 1
    for path in tables:
        probe.tables(path)
    for path in texts:
        probe.texts(path)
    if probe.faults:
        print("\n".join(probe.faults))
        return 1
    print("%d tables and %d texts answered every request" % (len(tables), len(texts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
