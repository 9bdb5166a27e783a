#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
"""A desktop portal back end for the tests, for xdg-desktop-portal to use.

It implements org.freedesktop.impl.portal.Screenshot (PickColor, and a
Screenshot that always fails) and org.freedesktop.impl.portal.Access, which
the service also requires. What PickColor answers is set beforehand through
org.huevane.PortalTest.Answer; with hold set, the answer waits until Release,
so a test can act while the pick is under way. Requests lists the parent
windows of the picks asked for so far, Handles their request objects.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = 'org.freedesktop.impl.portal.desktop.huevanetest'
PATH = '/org/freedesktop/portal/desktop'
SCREENSHOT = 'org.freedesktop.impl.portal.Screenshot'
ACCESS = 'org.freedesktop.impl.portal.Access'
CONTROL = 'org.huevane.PortalTest'
REQUEST = 'org.freedesktop.impl.portal.Request'


class Request(dbus.service.Object):
    """A pick under way; closing it drops its answer unsent."""

    def __init__(self, bus, handle, on_close):
        super().__init__(bus, handle)
        self.on_close = on_close

    @dbus.service.method(REQUEST)
    def Close(self):
        self.on_close()
        self.remove_from_connection()


class Backend(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.answer = (dbus.UInt32(1), {})
        self.hold = False
        self.held = []
        self.requests = []
        self.handles = []

    @dbus.service.method(SCREENSHOT, in_signature='ossa{sv}', out_signature='ua{sv}',
                         async_callbacks=('reply', 'error'))
    def PickColor(self, handle, app_id, parent_window, options, reply, error):
        self.requests.append(str(parent_window))
        self.handles.append(str(handle))
        if self.hold:
            self.held.append(reply)
            Request(self.bus, handle, lambda: self.held.remove(reply))
        else:
            reply(*self.answer)

    @dbus.service.method(SCREENSHOT, in_signature='ossa{sv}', out_signature='ua{sv}')
    def Screenshot(self, handle, app_id, parent_window, options):
        return dbus.UInt32(2), {}

    @dbus.service.method(ACCESS, in_signature='osssssa{sv}', out_signature='ua{sv}')
    def AccessDialog(self, handle, app_id, parent_window, title, subtitle, body, options):
        return dbus.UInt32(0), {}

    @dbus.service.method(CONTROL, in_signature='uadb')
    def Answer(self, response, colour, hold):
        results = {}
        if len(colour) == 3:
            results['color'] = dbus.Struct([dbus.Double(c) for c in colour], signature='ddd')
        self.answer = (dbus.UInt32(response), dbus.Dictionary(results, signature='sv'))
        self.hold = bool(hold)

    @dbus.service.method(CONTROL)
    def Release(self):
        held, self.held = self.held, []
        for reply in held:
            reply(*self.answer)

    @dbus.service.method(CONTROL, out_signature='as')
    def Requests(self):
        return self.requests

    @dbus.service.method(CONTROL, out_signature='as')
    def Handles(self):
        return self.handles


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    backend = Backend(bus)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    print('ready', flush=True)
    GLib.MainLoop().run()
    del backend, name


if __name__ == '__main__':
    sys.exit(main())
